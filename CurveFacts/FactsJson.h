#pragma once

// The facts as one line of JSON, for the command line.

#include <string>

#include "CurveFacts/CurveFacts.h"

// Keys, in this order: "lobes", "turnsToClose", "kind", "name", "steps",
// "stepsToClose", "ratio", "coverage", "timesDrawn", "neverEnds", "problem",
// "runProblem", "notes", "exactStepsToClose", "stepsPerLobe", "erased",
// "lobesText", "stepsText", "stepsToCloseText", "exactStepsToCloseText",
// "erasedWhere", "drawing", "wheelTurns", "equation", "teeth" (the
// README's facts section says what each holds). A fact that does not apply
// is null. The line is UTF-8 whatever bytes the fields hold.
std::string curveFactsJson(const CurveFacts& facts);
