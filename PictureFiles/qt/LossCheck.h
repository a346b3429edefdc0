#pragma once

#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/DrawingLoss.h"
#include "Settings/PanelSettings.h"

// What the picture of "Setting" and "Start" loses to the inverted drawing,
// found by drawing that run off screen exactly as the program does (the
// render's plane): once as the settings say and once with every line kept,
// then comparing the trace's pixels, and the fixed circle's pixels against
// the circle drawn alone. The curve facts phrase what it finds.
class LossCheck {
public:
    // For a run that ends within CurveFacts::kDrawnSteps steps; a run whose
    // arithmetic fails, or that does not end where the facts say, is not
    // drawn (DrawingLoss::Check::NotMade).
    static DrawingLoss run(const PanelSettings& settings, const CurveFacts& facts);
    // The facts with the drawing's findings.
    static CurveFacts facts(const PanelSettings& settings);
};
