#pragma once

// Moves settings between a panel and a PanelSettings value through the
// panel's model, so that the panel ends up as if the user had typed the texts
// and clicked the switches.

#include "Settings/PanelSettings.h"

class TControl_Panel;

namespace PanelSettingsIO {

// The fields' texts as they stand and the two switches.
PanelSettings read(const TControl_Panel& panel);

// Sets every field's text (the upper bound included, as given) and clicks a
// switch through its own handler only where it differs, so the captions
// follow. Runs no other handler: the fields are read at the next "Setting" as
// ever.
void apply(TControl_Panel& panel, const PanelSettings& settings);

} // namespace PanelSettingsIO
