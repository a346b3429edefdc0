#pragma once

#include <QColor>
#include <QLabel>

namespace ui {

// A caption that reports clicks and never takes the focus. A double-click
// counts as a single click, its second press being part of the gesture.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

    // A click that comes from elsewhere (a keyboard shortcut, an assistive
    // tool's press) takes the same path as one of the mouse.
    void click() { emit clicked(); }

    // Paints the caption on a colour of its own. The text then takes black or
    // white, whichever reads better on it: the palette's text colour belongs
    // to the palette's background, and a dark desktop would paint white text
    // on a white fill.
    void setFill(const QColor& background);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace ui
