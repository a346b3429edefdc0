#include "ui/WindowHost.h"

#include <QAction>
#include <QCloseEvent>

#include <algorithm>

#include "ui/Form.h"

namespace ui {

WindowHost::WindowHost(Form* left, Form* right, int offset)
    : QWidget(nullptr), m_left(left), m_right(right) {
    setWindowTitle(right->windowTitle());
    // Reparenting drops the focus; the left form's control that had it gets
    // it back (the host opens active, as the left window did).
    QWidget* focus = left->focusWidget();
    left->setParent(this);
    right->setParent(this);
    left->move(0, 0);
    right->move(offset, 0);
    resize(std::max(left->width(), offset + right->width()),
           std::max(left->height(), right->height()));
    left->show();
    right->show();
    settleShortcuts();
    show();
    activateWindow();
    if (focus) {
        focus->setFocus(Qt::OtherFocusReason);
    }
}

WindowHost::~WindowHost() {
    for (Form* form : {m_left, m_right}) {
        form->hide();
        form->setParent(nullptr, Qt::Window);
    }
}

// A window's shortcut is found among the actions of every widget in the
// window: once the two forms share one, an action on each with the same key
// would make the key ambiguous, and Qt would run neither. Such an action of
// the right form keeps its key in its menu but gives way to the left form's,
// which does the same there (help, for one, is on both forms).
void WindowHost::settleShortcuts() {
    const QList<QAction*> leftActions = m_left->actions();
    for (QAction* action : m_right->actions()) {
        if (action->shortcut().isEmpty() || action->shortcutContext() != Qt::WindowShortcut ||
            leftActions.contains(action)) {
            continue;
        }
        const bool taken =
            std::any_of(leftActions.begin(), leftActions.end(),
                        [action](QAction* a) { return a->shortcut() == action->shortcut(); });
        if (taken) {
            // Only while the right form itself has the focus, which it never
            // takes: the key is the left form's.
            action->setShortcutContext(Qt::WidgetShortcut);
        }
    }
}

void WindowHost::closeEvent(QCloseEvent* event) {
    // The right form decides what a close means (the plane's ends the
    // program); the rest stays on the screen until that happens, as the
    // left window did when it was a window of its own.
    m_right->close();
    event->ignore();
}

} // namespace ui
