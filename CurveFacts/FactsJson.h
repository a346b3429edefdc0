#pragma once

// The facts as one line of JSON, for the command line.

#include <string>

#include "CurveFacts/CurveFacts.h"

// Keys: "lobes", "turnsToClose", "kind", "name", "steps", "stepsToClose",
// "ratio", "coverage", "timesDrawn", "neverEnds", "problem", "runProblem",
// "notes". Whole numbers are JSON numbers with all their digits; a fact that
// does not apply is null.
std::string curveFactsJson(const CurveFacts& facts);
