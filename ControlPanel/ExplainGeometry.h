#pragma once

#include <optional>
#include <string>

#include "ControlPanel/PlaneShown.h"
#include "Graph2d_2006/Vector.h"

// What the explaining layer over the plane shows, worked out from what the
// plane shows: where the two circles touch, the wheel's centre and the circle
// it travels on, the arm from the centre to the pen, and how often the wheel
// has turned about its own centre. World coordinates; the layer maps them.
struct ExplainGeometry {
    TVector fixedCenter;
    double fixedRadius = 0;
    TVector wheelCenter;
    // The circle the centre travels on, about the fixed centre: R + r
    // outside, |R - r| inside.
    double pathRadius = 0;
    // On the fixed circle, on the line through both centres. Absent when the
    // centres coincide (inside with r = R, or no Setting yet): every point of
    // the rim touches then, and none is the one.
    std::optional<TVector> contact;
    // The arm's far end: the pen.
    TVector penTip;
    // Whole turns of the wheel about its own centre since the run began, as
    // seen on the plane (rolling and going round at once): for a run once
    // round outside, 1 + R / r; inside, |R / r - 1|.
    double wheelTurns = 0;

    // rolling: a run has made steps since the last Setting; without, the
    // wheel stands where Setting put it and has not turned, whatever arc an
    // earlier run left behind. Throws FloatError where the values overflow.
    static ExplainGeometry of(const PlaneShown& shown, bool rolling);
};

// The counter's words: "the wheel has turned 2.3 times about its centre".
// The turns in tenths, cut, not rounded: it says what the wheel has done, and
// a wheel a step short of its fifth turn has not turned 5 times yet.
std::string wheelTurnsSentence(double turns);
// The number in it alone ("2.3"), for the sentence in another language.
std::string wheelTurnsNumber(double turns);
