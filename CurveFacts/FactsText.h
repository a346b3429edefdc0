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

// The shape in one sentence or two (lobes, closing, a special name), for the
// plane's description read by screen readers.
std::string curveFactsSummary(const CurveFacts& facts, const PanelSettings& settings);
