#pragma once

// The facts as sentences, for people: the "Curve facts" window shows these.

#include <string>
#include <vector>

#include "CurveFacts/CurveFacts.h"

struct FactLine {
    // Names the fact, so that two sets of facts can be compared line by line
    // ("lobes", "steps", ...).
    std::string key;
    std::string text;
};

std::vector<FactLine> curveFactsLines(const CurveFacts& facts, const PanelSettings& settings);
