#include "ControlPanel/PanelActions.h"

#include "ControlPanel/ControlPanel.h"
#include "ui/ActionRegistry.h"

ui::ActionRegistry& panelActions(TControl_Panel& panel) {
    return ui::ActionRegistry::of(&panel, panel.Draw2D.get());
}
