/*
 * Reaches the registry through the panel's model, which names both windows.
 */
#include "ControlPanel/qt/PanelActions.h"

#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelModel.h"

ui::ActionRegistry& panelActions(TControl_Panel& panel) {
    return panel.model()->actions();
}
