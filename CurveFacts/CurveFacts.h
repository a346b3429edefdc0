#pragma once

// What the curve will be, read from the panel's fields as typed.
//
// The mathematics. Let R be the fixed radius, r the rolling radius and p the
// pen factor, and write R / r = a / b in lowest terms (a, b > 0). The point
// of contact covers 2 pi R per turn round the fixed circle, and the wheel
// turns once, relative to the line of centres, for every 2 pi r rolled. Both
// are back where they began first when b turns have been rolled: then
// 2 pi R b = 2 pi r a, the wheel has turned a times relative to the line of
// centres, and the pen is back at its start. Each of those a turns brings the
// pen once to its nearest approach to the fixed circle, so the closed curve
// has a lobes, outside and inside alike (outside: R = r the cardioid's one
// cusp, R = 2r the nephroid's two; inside: R = 3r the deltoid's three,
// R = 4r the astroid's four). At that approach the pen moves backwards
// (|p| > 1: a loop), stops (|p| = 1: a cusp) or only slows (0 < |p| < 1: a
// smooth wave); p = 0 is the wheel's centre, which draws a circle.
//
// Everything is exact: the field texts are decimal numbers (digits and a
// power of ten), so R / r is a ratio of integers however many digits they
// have. The run's step counts, on the other hand, follow the run's own 64-bit
// arithmetic, since that is what "Start" will do.

#include <cstdint>
#include <string>
#include <vector>

#include "CurveFacts/RunSteps.h"
#include "Settings/PanelSettings.h"

struct CurveFacts {
    enum class Kind { Loops, Cusps, Waves, Circle };
    // How "No of Turn" compares with the turns one closed curve takes.
    enum class Coverage {
        // Not known: the curve has no shape facts or does not close.
        Unknown,
        Closes,
        FallsShort,
        MoreThanOnce,
        // No of Turn is 0 or negative: the run makes one step.
        NoTurns,
    };

    // Plain sentences about fields that are not what they seem (malformed,
    // too small to read), in field order.
    std::vector<std::string> notes;

    // Empty when the shape is known; otherwise why not, in a sentence.
    std::string shapeProblem;
    std::string ratio;   // "a/b"
    std::string lobes;   // a, in decimal digits
    bool closes = false; // b is within the bound below
    std::uint64_t turnsToClose = 0;
    Kind kind = Kind::Circle;
    std::string name;         // the special curve's name, empty for none
    std::string nameSentence; // what is special about it

    // The next "Start", from the starting position.
    std::string runProblem; // "Setting" itself fails on a field
    RunSteps run;
    bool hasStepsToClose = false;
    std::uint64_t stepsToClose = 0;
    Coverage coverage = Coverage::Unknown;
    std::string timesDrawn; // No of Turn / turnsToClose, as a short decimal

    bool hasShape() const { return shapeProblem.empty(); }
    bool hasRun() const { return runProblem.empty(); }

    // Past this many turns the curve is said not to close.
    static constexpr std::uint64_t kTurnsBound = 1'000'000'000;
};

CurveFacts computeCurveFacts(const PanelSettings& settings);
