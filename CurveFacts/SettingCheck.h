#pragma once

// Whether "Setting" would get through with these fields: the same reads,
// mapping and pixel conversions as the set-up picture, without drawing.

#include <string>

#include "CurveFacts/FactsLanguage.h"
#include "Settings/PanelSettings.h"

// Empty when "Setting" succeeds; otherwise the field or stage and the error
// box's message, as a sentence.
std::string settingFailure(const PanelSettings& settings);
// The same in its parts, for the facts window to word in the reader's
// language; empty when "Setting" succeeds.
FactsLanguage::Phrase settingFailurePhrase(const PanelSettings& settings);
