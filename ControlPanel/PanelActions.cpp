/*
 * Hands out the panel model's action registry by reference, not a copy.
 */
#include "ControlPanel/PanelActions.h"

#include "ControlPanel/ControlPanel.h"
#include "ControlPanel/PanelModel.h"

ui::ActionRegistry& panelActions(TControl_Panel& panel) {
    return panel.model()->actions();
}
