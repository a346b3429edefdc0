/*
 * Provides the action that brings the panel back when it is hidden, minimised or behind other
 * windows.
 */
#include "ControlPanel/qt/ShowPanelAction.h"

#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelActions.h"
#include "ui/ActionRegistry.h"
#include "ui/Application.h"

ShowPanelAction::ShowPanelAction(TControl_Panel& panel) : QAction(&panel), m_panel(panel) {
    ui::Application::connectHandler(this, &QAction::triggered, this, [this] { showPanel(); });
}

ShowPanelAction* ShowPanelAction::attach(TControl_Panel& panel) {
    auto* action = new ShowPanelAction(panel);
    panelActions(panel).add("show-panel", action);
    return action;
}

void ShowPanelAction::showPanel() {
    // A panel minimised rather than closed comes back too.
    m_panel.setWindowState(m_panel.windowState() & ~Qt::WindowMinimized);
    // Only the minimised flag was cleared above, so a maximised panel comes back maximised.
    m_panel.show();
    // A panel already visible is not restacked by show(), nor given the keyboard, hence the two
    // further calls.
    m_panel.raise();
    m_panel.activateWindow();
}
