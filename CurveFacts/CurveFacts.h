#pragma once

// What the curve will be, read from the panel's fields as typed.
//
// The mathematics. Let R be the fixed radius, r the rolling radius and p the
// pen factor, and write R / r = a / b in lowest terms (a, b > 0). The point
// of contact covers 2 pi R per turn round the fixed circle, and the wheel
// turns once, relative to the line of centres, for every 2 pi r rolled. Both
// are back where they began first when b turns have been rolled: then
// 2 pi R b = 2 pi r a, the wheel has turned a times relative to the line of
// centres, and the pen is back at its start. Each of those a turns makes one
// lobe, outside and inside alike.
//
// After t radians round the fixed circle the pen is at
//   z(t) = d e^(it) + h e^(ikt)
// with d = R + r, h = p r, k = (R + r) / r outside and d = R - r, h = -p r,
// k = (r - R) / r inside: two arms turning steadily, the first from the fixed
// centre to the wheel's centre, the second from there to the pen. Their
// velocities have the sizes |d| and |h k|, which is |p| |d| in both cases.
// Once a lobe the two point opposite ways and the pen is slowest: the lobe's
// tip. The arm that turns faster (|k| > 1: the pen's; |k| < 1: the centre's)
// decides what happens there. If its velocity is the larger, the pen runs
// through the tip against the way the slower arm carries it and the curve
// makes a loop; if they are equal the pen stops there, a cusp; if it is the
// smaller, the pen only slows and the lobe is a smooth wave. Outside, and
// inside with R > 2r, the pen's arm is the faster: loops for |p| > 1, waves
// for |p| < 1. Inside with R < 2r the centre's arm is the faster and it is
// the other way round: loops for 0 < |p| < 1, waves for |p| > 1 (the same
// shape as R, R - r, 1 / p). Inside with R = 2r both arms turn equally fast:
// an ellipse, a diameter for |p| = 1. p = 0 leaves only the first arm: a
// circle, closed after one turn. Inside with R = r neither arm moves: the pen
// stays at one point.
//
// Everything is exact: the field texts are decimal numbers (digits and a
// power of ten), so R / r and |p| are ratios of integers however many digits
// they have. The run's step counts, on the other hand, follow the run's own
// 64-bit arithmetic, since that is what "Start" will do.

#include <cstdint>
#include <string>
#include <vector>

#include "CurveFacts/DrawingLoss.h"
#include "CurveFacts/FactsLanguage.h"
#include "CurveFacts/RunSteps.h"
#include "Settings/PanelSettings.h"

struct CurveFacts {
    // What each lobe is; Circle and Point have no lobes.
    enum class Kind { Loops, Cusps, Waves, Circle, Point };
    // The way the wheel goes round, from the sign of the step the run takes.
    enum class Turning { CounterClockwise, Clockwise, Still };
    // What the run's inverted drawing leaves of the curve: a part drawn an
    // even number of times comes back to white.
    enum class Erased {
        // Nothing is drawn twice, or not known.
        None,
        // One closed curve is a whole number of steps, so each pass retraces
        // the same steps: those drawn an even number of times vanish.
        Part,
        All,
        // Not a whole number of steps: later passes cross the earlier ones'
        // steps without retracing them, and the pixels they share vanish.
        Broken,
    };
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
    // too small to read), in field order, then about what the picture
    // loses. notePhrases holds the same sentences in their parts, one for
    // one, for the facts window to word in the reader's language.
    std::vector<std::string> notes;
    std::vector<FactsLanguage::Phrase> notePhrases;

    // Empty when the shape is known; otherwise why not, in a sentence, and
    // the same in its parts.
    std::string shapeProblem;
    FactsLanguage::Phrase shapeProblemPhrase;
    std::string ratio;   // "a/b"
    std::string lobes;   // a in decimal digits; "0" for a circle or a point
    bool closes = false; // b is within the bound below (a circle: 1)
    std::uint64_t turnsToClose = 0;
    Kind kind = Kind::Circle;
    std::string kindReason;   // why the lobes are of that kind, a short clause
    std::string name;         // the special curve's name, empty for none
    std::string nameSentence; // what is special about it

    // The next "Start", from the starting position.
    std::string runProblem; // "Setting" itself fails on a field
    FactsLanguage::Phrase runProblemPhrase;
    // From the switch when the run is unknown.
    Turning turning = Turning::CounterClockwise;
    RunSteps run;
    bool hasStepsToClose = false;
    std::uint64_t stepsToClose = 0;
    Coverage coverage = Coverage::Unknown;
    std::string timesDrawn; // No of Turn / turnsToClose, as a short decimal
    // The steps one closed curve takes with exact sums, by the run's own end
    // test (decimal digits, empty when not known); stepsToClose is the run's
    // own count, which its rounded sums can make differ.
    std::string exactStepsToClose;
    // 40 r / |speed|, the steps each lobe gets, as a short decimal.
    std::string stepsPerLobe;
    Erased erased = Erased::None;
    // Where the picture loses something, in this order: "wholeCurve",
    // "stretches" (parts drawn an even number of times), "cusps" (their tips),
    // "fixedCircle" (hidden by the wheel drawn over it at "Setting").
    std::vector<std::string> erasedWhere;
    // What drawing the run found, when it was drawn.
    DrawingLoss drawing;

    // The wheel's own turns about its centre over the whole course: No of
    // Turn trips round the fixed circle, each turning it (R + r) / r times
    // outside and |R - r| / r inside. Exact, a whole number or a fraction
    // ("5", "7/2"); empty when not known (no shape, No of Turn unreadable,
    // 0 or negative).
    std::string wheelTurns;
    // The same for one trip round the fixed circle; empty without a shape.
    std::string wheelTurnsPerTrip;
    // The pen's path as parametric equations with the numbers filled in
    // (CurveEquation), plain and for LaTeX; empty without a shape.
    std::string equation;
    std::string equationLatex;
    // R and r as gears' teeth (CurveFacts/Gears.h): set where both are whole
    // numbers of teeth, the wheel fits the ring on its side and the curve
    // has lobes; 0 otherwise. sharedTeeth is their greatest common divisor.
    long long ringTeeth = 0;
    long long wheelTeeth = 0;
    long long sharedTeeth = 0;

    bool inTeeth() const { return sharedTeeth > 0; }

    bool hasShape() const { return shapeProblem.empty(); }
    bool hasRun() const { return runProblem.empty(); }

    // Past this many turns the curve is said not to close.
    static constexpr std::uint64_t kTurnsBound = 1'000'000'000;
    // A lobe drawn with fewer straight steps than this looks like a polygon:
    // the wheel turns once per lobe, so each step then turns it by more than
    // 30 degrees about its centre.
    static constexpr int kRoundLobeSteps = 12;
    // The longest run the facts draw to see what its picture loses: the
    // facts window works them out as the fields are typed.
    static constexpr std::uint64_t kDrawnSteps = 2'500;
};

// The facts from the fields alone, and with them what the picture loses when
// a drawing check is given (it is called only for a run of at most
// kDrawnSteps steps that ends).
CurveFacts computeCurveFacts(const PanelSettings& settings, const DrawingCheck& draw = {});

// The lobes' kind as the JSON and a guess spell it ("loops", "cusps",
// "waves"); null for a circle or a point, which have no lobes.
const char* lobeKindName(CurveFacts::Kind kind);
