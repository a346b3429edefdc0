/*
 * Turns a left press and release inside the label into one clicked signal, with m_pressed carrying
 * the gesture between the mouse handlers.
 */
#include "ui/ClickLabel.h"

#include <QMouseEvent>

namespace ui {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setFocusPolicy(Qt::NoFocus);
}

void ClickLabel::setFill(const QColor& background) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    // Black on anything lighter than mid-grey (by the eye's weighting).
    pal.setColor(QPalette::WindowText, qGray(background.rgb()) >= 128 ? Qt::black : Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent*) {
    // Cleared so that the release ending a double-click emits nothing; the first release has
    // already reported.
    m_pressed = false;
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the label cancels the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click) {
        emit clicked();
    }
}

} // namespace ui
