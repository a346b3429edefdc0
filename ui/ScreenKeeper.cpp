#include "ui/ScreenKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "ui/ScreenFit.h"

namespace ui {

ScreenKeeper::ScreenKeeper(QList<QWidget*> placed, QObject* parent) : QObject(parent) {
    for (QWidget* w : placed) {
        m_placed << w;
    }
    qApp->installEventFilter(this);
}

ScreenKeeper::~ScreenKeeper() {
    qApp->removeEventFilter(this);
}

// The show event that counts is the one of the widget's native window: it
// comes after the widget's own (in which a dialog centres itself and its
// layout is settled) and before the window is handed to the window system.
// The window's size and place are final then, but not yet on the screen.
// The window system's own show events (a window restored) are left alone.
bool ScreenKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWindowType()) {
        return false;
    }
    const auto* native = static_cast<QWindow*>(watched);
    // Menus, tool tips and the like keep themselves on the screen.
    const Qt::WindowType type = native->type();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool) {
        return false;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto window = std::find_if(windows.begin(), windows.end(),
                                     [native](QWidget* w) { return w->windowHandle() == native; });
    if (window == windows.end() ||
        std::find(m_placed.begin(), m_placed.end(), *window) != m_placed.end()) {
        return false;
    }
    ScreenFit::fitLaidOut(*window);
    return false;
}

} // namespace ui
