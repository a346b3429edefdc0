#include "ControlPanel/RollMath.h"

#include <cmath>

#include "Graph2d_2006/FloatCheck.h"

namespace {
constexpr Ext kPi = 3.14159265358979323846264338327950288L;
constexpr Ext kTwoPi = 6.283185307179586477L;
} // namespace

void penTipOf(TVector C, TVector P, double PenFactor, TVector& tip) {
    tip.x = store((Ext(P.x) - Ext(C.x)) * Ext(PenFactor) + Ext(C.x));
    tip.y = store((Ext(P.y) - Ext(C.y)) * Ext(PenFactor) + Ext(C.y));
}

double stepArcOf(const Real48& Speed, bool PlusDir) {
    const double arc = store(-Speed.toExtended() * 2 * kPi * 0.025L);
    return PlusDir ? -arc : arc;
}

bool courseGoesOn(double BigR, double Turns, double StepArc, double Rolled) {
    const Ext course = ((kTwoPi * Ext(BigR)) * Ext(Turns)) - (0.1L * Ext(StepArc));
    return course >= std::fabs(Ext(Rolled));
}

void placeAtStart(TVector FixedCenter, double BigR, double SmallR, bool Inside,
                  TVector& WheelCenter, TVector& RimPoint) {
    if (Inside) {
        WheelCenter = {store(Ext(FixedCenter.x) + Ext(BigR) - Ext(SmallR)), FixedCenter.y, 1};
        RimPoint = {store(Ext(BigR) - 2 * Ext(SmallR)), FixedCenter.y, 1};
    } else {
        WheelCenter = {store(Ext(FixedCenter.x) + Ext(BigR) + Ext(SmallR)), FixedCenter.y, 1};
        RimPoint = {store(Ext(BigR) + 2 * Ext(SmallR)), 0, 1};
    }
}
