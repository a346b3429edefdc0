#pragma once

#include "CurveFacts/PanelSettings.h"

class TControl_Panel;

// Reads the settings off the panel and puts them back, the toggles through
// their own handlers so that captions and state stay together.
namespace PanelBridge {
PanelSettings read(const TControl_Panel& panel);
void apply(TControl_Panel& panel, const PanelSettings& settings);
} // namespace PanelBridge
