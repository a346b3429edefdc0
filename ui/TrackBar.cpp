/*
 * Puts the slider's minimum at the top and replays Left and Right as Up and Down.
 */
#include "ui/TrackBar.h"

#include <QKeyEvent>

namespace ui {

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Vertical, parent) {
    setInvertedAppearance(true);
    // Without this, Up would raise the value and so move the handle down.
    setInvertedControls(true);
}

void TrackBar::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        QKeyEvent asVertical(event->type(), key == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down,
                             event->modifiers(), event->text(), event->isAutoRepeat(),
                             ushort(event->count()));
        QSlider::keyPressEvent(&asVertical);
        // The base class saw only the copy, so its verdict is carried back.
        event->setAccepted(asVertical.isAccepted());
        return;
    }
    QSlider::keyPressEvent(event);
}

} // namespace ui
