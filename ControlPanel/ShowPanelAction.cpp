#include "ControlPanel/ShowPanelAction.h"

#include <QKeySequence>

#include "ControlPanel/ControlPanel.h"
#include "ui/Application.h"

ShowPanelAction::ShowPanelAction(TControl_Panel& panel)
    : QAction(QStringLiteral("Show control panel"), &panel), m_panel(panel) {
    // F1 and F2 open the help and the facts; F3 keeps the windows' keys
    // together, and no field or button of the plane takes it.
    setShortcut(QKeySequence(Qt::Key_F3));
    setShortcutContext(Qt::WindowShortcut);
    ui::Application::connectHandler(this, &QAction::triggered, this, [this] { showPanel(); });
}

ShowPanelAction* ShowPanelAction::attach(TControl_Panel& panel) {
    auto* action = new ShowPanelAction(panel);
    QWidget* plane = panel.Draw2D.get();
    auto* separator = new QAction(action);
    separator->setSeparator(true);
    plane->addAction(separator);
    plane->addAction(action);
    plane->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

void ShowPanelAction::showPanel() {
    // A panel minimised rather than closed comes back too.
    m_panel.setWindowState(m_panel.windowState() & ~Qt::WindowMinimized);
    m_panel.show();
    m_panel.raise();
    m_panel.activateWindow();
}
