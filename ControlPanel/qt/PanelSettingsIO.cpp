/*
 * Forwards both directions to the panel's model, which has to exist before either function is
 * called.
 */
#include "ControlPanel/qt/PanelSettingsIO.h"

#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelModel.h"

namespace PanelSettingsIO {

PanelSettings read(const TControl_Panel& panel) {
    return panel.model()->settings();
}

void apply(TControl_Panel& panel, const PanelSettings& settings) {
    panel.model()->apply(settings);
}

} // namespace PanelSettingsIO
