/*
 * Ties a checkable menu action to the model's solid option in both directions, so that either side
 * can change it.
 */
#include "ControlPanel/qt/KeepLinesAction.h"

#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelActions.h"
#include "ControlPanel/qt/PanelModel.h"
#include "ui/ActionRegistry.h"

KeepLinesAction::KeepLinesAction(TControl_Panel& panel) : QAction(&panel) {}

KeepLinesAction* KeepLinesAction::attach(TControl_Panel& panel) {
    auto* action = new KeepLinesAction(panel);
    // Checkable from here on.
    panelActions(panel).add("keep-every-line", action);
    PanelModel* model = panel.model();
    // Done before the connections, so taking over the model's state does not send it back through
    // setSolid.
    action->setChecked(model->solid());
    connect(action, &QAction::toggled, model, &PanelModel::setSolid);
    connect(model, &PanelModel::solidChanged, action, &QAction::setChecked);
    return action;
}
