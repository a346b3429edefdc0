#pragma once

// What the run's own picture loses, as found by drawing the run off screen:
// once as it draws (the trace inverting the pixels under it) and once with
// every line kept, compared pixel by pixel. The arithmetic of the passes sees
// the retraced passes; the drawing also sees what one pass does to itself and
// what the figures drawn over the trace and the fixed circle do to them.

#include <cstdint>
#include <functional>

struct CurveFacts;
struct PanelSettings;

struct DrawingLoss {
    enum class Check {
        // Nobody drew the run: the facts are the arithmetic's alone.
        NotMade,
        Made,
        // The run has more steps than the facts draw (CurveFacts::kDrawnSteps).
        TooLong,
    };
    Check check = Check::NotMade;

    // Pixels of the trace's colour with every line kept, and of those the
    // ones the inverted picture does not have.
    int tracePixels = 0;
    int lostPixels = 0;
    // Of the lost ones: those within kNearCircle pixels of the fixed circle,
    // in groups of at least kCuspPixels (a cusp whose tip is gone), and the
    // number of such groups.
    int lostAtCusps = 0;
    int shortCusps = 0;
    // Of the lost ones elsewhere: those in unbroken stretches of at least
    // kStretchPixels, not the odd pixel where the curve crosses itself.
    int lostInStretches = 0;
    // The fixed circle as "Setting" draws it, and of its pixels those left
    // white in the picture.
    int circlePixels = 0;
    int circleHidden = 0;

    // How near the fixed circle a lost pixel counts as at a cusp: a cusp
    // comes in and goes out along the same line, and the two ways share
    // pixels for a few steps before the tip.
    static constexpr int kNearCircle = 12;
    static constexpr int kCuspPixels = 3;
    static constexpr int kStretchPixels = 8;
};

// Draws the run of the settings off screen and says what its picture loses;
// given the facts already worked out (the run's steps, the kind of lobe).
using DrawingCheck = std::function<DrawingLoss(const PanelSettings&, const CurveFacts&)>;
