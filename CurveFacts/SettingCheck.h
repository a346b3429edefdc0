#pragma once

// Whether "Setting" would get through with these fields: the same reads,
// mapping and pixel conversions as the set-up picture, without drawing.

#include <string>

#include "Settings/PanelSettings.h"

// Empty when "Setting" succeeds; otherwise the field or stage and the error
// box's message, as a sentence.
std::string settingFailure(const PanelSettings& settings);
