#include "ControlPanel/ExplainGeometry.h"

#include <cmath>
#include <cstdio>

#include "ControlPanel/RollMath.h"
#include "Graph2d_2006/FloatCheck.h"

namespace {
// 2 pi rounded to the extended format, as the rolling step has it.
constexpr Ext kTwoPi = ext::fromBits(0x4001, 0xC90FDAA22168C235);
// What the turns may fall short of a tenth by and still count it: the arc
// rolled is summed step by step in 64-bit reals, which leaves a run meant to
// close at 5 turns a few units in the last place below.
constexpr double kTenthSlack = 1e-6;
} // namespace

ExplainGeometry ExplainGeometry::of(const PlaneShown& shown, bool rolling) {
    ExplainGeometry g;
    const Ext R = shown.bigR;
    const Ext r = shown.smallR;
    g.fixedCenter = shown.fixedCenter;
    g.fixedRadius = store(ext::abs(R));
    g.wheelCenter = shown.wheelCenter;
    const Ext between = shown.inside ? R - r : R + r;
    g.pathRadius = store(ext::abs(between));
    if (between != 0) {
        // The contact point divides the way from the fixed centre to the
        // wheel's in the ratio R to (R +- r); inside with r > R both are
        // negative and the contact lies beyond the fixed centre from the
        // wheel's, where it is.
        const Ext share = checkedDiv(R, between);
        const TVector F = shown.fixedCenter;
        const TVector C = shown.wheelCenter;
        g.contact = TVector{store(Ext(F.x) + (Ext(C.x) - Ext(F.x)) * share),
                            store(Ext(F.y) + (Ext(C.y) - Ext(F.y)) * share), 1};
    }
    g.penTip.w = 1;
    penTipOf(shown.wheelCenter, shown.rimPoint, shown.penFactor, g.penTip);
    if (rolling && R != 0 && r != 0) {
        // The centre goes round by the arc over R, and the wheel turns about
        // it by the arc over r, forward outside and backward inside: the
        // rolling step's two rotations.
        const Ext perArc = checkedDiv(shown.inside ? r - R : r + R, R * r);
        g.wheelTurns = store(ext::abs(checkedMul(Ext(shown.rolled), perArc)) / kTwoPi);
    }
    return g;
}

std::string wheelTurnsNumber(double turns) {
    const double tenths = std::floor(std::fabs(turns) * 10 + kTenthSlack);
    char number[48];
    std::snprintf(number, sizeof number, "%.1f", tenths / 10);
    return number;
}

std::string wheelTurnsSentence(double turns) {
    return "the wheel has turned " + wheelTurnsNumber(turns) + " times about its centre";
}
