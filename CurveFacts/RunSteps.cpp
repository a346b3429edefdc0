#include "CurveFacts/RunSteps.h"

#include <cmath>

#include "ControlPanel/RollMath.h"
#include "ControlPanel/RollRun.h"
#include "Extended/Ext.h"

namespace {

// The largest whole number not above a non-negative x.
Ext wholePart(Ext x) {
    const Ext n = ext::nearbyint(x);
    return n > x ? n - 1 : n;
}

// The binade of a non-zero real: |x| lies in [2^(e-1), 2^e).
int binadeOf(double x) {
    int e = 0;
    std::frexp(x, &e);
    return e;
}

} // namespace

RunSteps countRunSteps(double BigR, double SmallR, double Turns, double StepArc, bool Inside) {
    RunSteps result;
    // The first step fails where any would (a zero radius): the run's own
    // first step, from where "Setting" leaves the wheel.
    try {
        RollRun::firstStep(BigR, SmallR, Turns, StepArc, Inside);
    } catch (const FloatError& e) {
        result.end = RunSteps::End::Fails;
        result.failure = e.what();
        return result;
    }

    // The same left side as courseGoesOn, for the room left before the end.
    const Ext course = courseLeftSide(BigR, Turns, StepArc);

    // Within one binade the 64-bit sums lie on a grid of constant spacing, so
    // adding the same step moves by the same rounded amount every time (after
    // at most one step when the step is a tie on that grid). Two equal moves
    // inside one binade therefore repeat until the binade or the course ends;
    // the jump stops two moves short of either, and the ordinary steps go on.
    std::uint64_t k = 0;
    double rolled = 0;
    double lastMove = 0;
    int lastBinade = 0;
    bool lastInBinade = false;
    for (;;) {
        const double before = rolled;
        rolled = rolledAfter(rolled, StepArc);
        ++k;
        if (!courseGoesOn(BigR, Turns, StepArc, rolled)) {
            result.steps = k;
            return result;
        }
        if (rolled == before) {
            result.end = RunSteps::End::NeverEnds;
            return result;
        }
        const double move = rolled - before; // exact within one binade
        const bool sameBinade = before != 0 && binadeOf(before) == binadeOf(rolled);
        if (sameBinade && lastInBinade && move == lastMove && lastBinade == binadeOf(rolled)) {
            const Ext size = ext::abs(Ext(move));
            const Ext top = ext::ldexp(Ext(1), binadeOf(rolled));
            const Ext here = ext::abs(Ext(rolled));
            const Ext room = top - here < course - here ? top - here : course - here;
            const Ext fits = wholePart(room / size) - 2;
            if (fits >= 1) {
                const auto jump = static_cast<std::uint64_t>(fits);
                rolled = store(Ext(rolled) + Ext(jump) * Ext(move));
                k += jump;
            }
        }
        lastMove = move;
        lastInBinade = sameBinade;
        lastBinade = binadeOf(rolled);
    }
}
