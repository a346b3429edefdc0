#pragma once

// The closed curve as a polyline, for a small drawing of it: the pen's path
// over the turns it takes to close, with the fixed circle, in the plane's
// world coordinates (the fixed centre at the origin, y upwards). Doubles
// throughout: only the look matters, the exact facts say the rest.
//
// The points follow z(t) = d e^(it) + h e^(ikt) (see CurveFacts.h) from the
// wheel's starting place, t from 0 to 2 pi b, at an even step in t chosen so
// that no chord strays from the curve by more than kTolerance of the curve's
// outer radius: a chord over a step D of an arm of length L turning w times as
// fast as t strays by about L (w D)^2 / 8, and the two arms' strays add up.
// Which way the wheel turns does not matter: the closed curve is its own
// mirror image in the x axis, z(-t) being the conjugate of z(t).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CurveFacts/CurveFacts.h"
#include "Settings/PanelSettings.h"

struct CurveOutline {
    struct Point {
        double x = 0;
        double y = 0;
    };

    // Empty when there is nothing to draw (see word). A whole closed curve
    // ends on its first point; a point alone is one.
    std::vector<Point> points;
    // The fixed circle's radius (about the origin); 0 when there is none.
    double fixedRadius = 0;
    // What the points and the fixed circle cover.
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
    // Why nothing is drawn or what part of the curve is: empty when the
    // whole closed curve is drawn. In English; the phrase words it in the
    // reader's language for the facts window.
    std::string word;
    FactsLanguage::Phrase wordPhrase;
    // The turns round the fixed circle the points cover, of those the curve
    // takes to close.
    double turnsShown = 0;
    std::uint64_t turnsToClose = 0;

    bool whole() const { return !points.empty() && word.empty(); }

    // The drawing's largest stray from the true curve, relative to the
    // curve's outer radius: under a tenth of a pixel in a preview 250 pixels
    // across.
    static constexpr double kTolerance = 1e-3;
    // A curve that needs more points is drawn for as many turns as these
    // points cover, and the word says so: painting them stays well under a
    // frame.
    static constexpr std::size_t kMaxPoints = 20'000;
};

CurveOutline outlineOfCurve(const PanelSettings& settings, const CurveFacts& facts);
