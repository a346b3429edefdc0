#pragma once

#include <QPushButton>

namespace ui {

// A push button that Enter and Return press as Space does, so that a keyboard
// user following the Tab order can press whichever button has the focus. It
// never becomes a default button: its look stays that of a plain button.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui
