/*
 * Works out where the wheel and pen stand and how far a run has to roll. Sums are formed in the
 * extended format and narrowed by store where a result is kept. placeAtStart gives the starting
 * points; a run then takes its step from stepArcOf, adds it up with rolledAfter and asks
 * courseGoesOn after each step.
 */
#include "ControlPanel/RollMath.h"

#include "Graph2d_2006/FloatCheck.h"
#include "Graph2d_2006/Transforms.h"

namespace {
// pi, 2 pi, 1/40 and 1/10 rounded to the extended format, as bit patterns so
// that every processor starts from the same constants.
constexpr Ext kPi = ext::fromBits(0x4000, 0xC90FDAA22168C235);
// The same significand as kPi with the exponent one higher, so exactly twice it.
constexpr Ext kTwoPi = ext::fromBits(0x4001, 0xC90FDAA22168C235);
constexpr Ext kOneFortieth = ext::fromBits(0x3FF9, 0xCCCCCCCCCCCCCCCD);
constexpr Ext kOneTenth = ext::fromBits(0x3FFB, 0xCCCCCCCCCCCCCCCD);
// pi / 2 as the nearest 64-bit real, the angle the spokes are turned by.
constexpr double kQuarterTurn = 1.5707963267948966;
} // namespace

void penTipOf(TVector C, TVector P, double PenFactor, TVector& tip) {
    // With C.x = 3, P.x = 2 and PenFactor 0.5 the tip is at 2.5; a factor of 1 gives the rim point
    // itself.
    tip.x = store((Ext(P.x) - Ext(C.x)) * Ext(PenFactor) + Ext(C.x));
    tip.y = store((Ext(P.y) - Ext(C.y)) * Ext(PenFactor) + Ext(C.y));
}

void wheelQuarterPoints(TVector C, TVector P, TVector& Q1, TVector& Q2, TVector& Q3) {
    TMatrix M;
    RotationAbout(C, M, kQuarterTurn);
    VecTimesMat(P, M, Q1);
    VecTimesMat(Q1, M, Q2);
    VecTimesMat(Q2, M, Q3);
}

double stepArcOf(const Real48& Speed, bool PlusDir) {
    const double arc = store(-Speed.toExtended() * 2 * kPi * kOneFortieth);
    // The sign is changed after rounding, so both directions step by the same magnitude.
    return PlusDir ? -arc : arc;
}

double rolledAfter(double Rolled, double StepArc) {
    return store(Ext(Rolled) + Ext(StepArc));
}

Ext courseLeftSide(double BigR, double Turns, double StepArc) {
    // In the plus direction with BigR 1, Turns 1 and Speed 1, the step is about 0.157 and this
    // about 6.268. After 39 steps the arc is 6.126 and the run goes on; after 40 it is 6.283 and
    // it ends, even if summing left it slightly short.
    return ((kTwoPi * Ext(BigR)) * Ext(Turns)) - (kOneTenth * Ext(StepArc));
}

bool courseGoesOn(double BigR, double Turns, double StepArc, double Rolled) {
    return courseLeftSide(BigR, Turns, StepArc) >= ext::abs(Ext(Rolled));
}

void placeAtStart(TVector FixedCenter, double BigR, double SmallR, bool Inside,
                  TVector& WheelCenter, TVector& RimPoint) {
    // With the fixed centre at the origin, BigR 5 and SmallR 2, the circles touch at x = 5.
    // Inside, the centre is at 3 and the rim point at 1; outside, they are at 7 and 9.
    if (Inside) {
        WheelCenter = {store(Ext(FixedCenter.x) + Ext(BigR) - Ext(SmallR)), FixedCenter.y, 1};
        RimPoint = {store(Ext(BigR) - 2 * Ext(SmallR)), FixedCenter.y, 1};
    } else {
        WheelCenter = {store(Ext(FixedCenter.x) + Ext(BigR) + Ext(SmallR)), FixedCenter.y, 1};
        RimPoint = {store(Ext(BigR) + 2 * Ext(SmallR)), 0, 1};
    }
}
