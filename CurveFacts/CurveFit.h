#pragma once

// The world window fitted to the curve: x1, x2 and y1 chosen so that the
// whole closed curve, the fixed circle and the wheel in every position lie
// inside with a margin, and y2 following them by the scale link, as the
// panel derives it. The curve's extent comes from its outline
// (CurveOutline), or from the circle its two arms reach when there is no
// whole outline; the wheel's from the circle its centre runs on. The bounds
// are written with two decimals, as the panel writes y2, on a grid of two
// significant digits, so that they read back as they were chosen.

#include <string>

#include "CurveFacts/FactsLanguage.h"
#include "Settings/PanelSettings.h"

struct WindowFit {
    // Empty when the window fits; otherwise why there is none, in a sentence,
    // and the same in its parts, for the command line to word in the
    // reader's language.
    std::string problem;
    FactsLanguage::Phrase problemPhrase;
    std::string x1;
    std::string x2;
    std::string y1;
    std::string y2;

    bool fits() const { return problem.empty(); }
    // The settings with the four bounds replaced.
    PanelSettings appliedTo(PanelSettings settings) const;

    // The part of the window's half-width left free on each side.
    static constexpr double kMargin = 0.05;
};

// For a plane of width x height pixels (the scale link's proportions).
WindowFit fitWindow(const PanelSettings& settings, int width, int height);

// Whether there is a curve to fit to (two positive radii and a pen that
// reads), without working the window out: cheap enough for every key typed.
bool hasCurveToFit(const PanelSettings& settings);
