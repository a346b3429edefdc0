#pragma once

#include <QWidget>

namespace ui {

class Form;

// One top-level window that shows two forms side by side, for window systems
// on which a program cannot place its windows (Wayland: the compositor
// places every top-level, and may lay one over the other). The forms keep
// their sizes, their controls, their Tab order and their handlers; the host
// takes the right-hand form's title, and closing it closes that form.
class WindowHost : public QWidget {
    Q_OBJECT
public:
    // The left form at the host's top-left corner, the right one `offset`
    // pixels further right. Both must be shown already; their actions must
    // all be attached (see the shortcut rule in the source).
    WindowHost(Form* left, Form* right, int offset);
    // Gives the forms back as windows of their own, hidden: they outlive the
    // host, which must not delete them as its children.
    ~WindowHost() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void settleShortcuts();

    Form* m_left;
    Form* m_right;
};

} // namespace ui
