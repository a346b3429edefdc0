/*
 * Clicks on Enter or Return itself and leaves other keys to QPushButton.
 */
#include "ui/PushButton.h"

#include <QKeyEvent>

namespace ui {

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Repeats from a held key skip this branch, so it clicks here only once.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace ui
