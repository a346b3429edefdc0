#include "PictureFiles/PictureGeometry.h"

#include <cmath>

#include "ControlPanel/RollMath.h"
#include "Graph2d_2006/FloatCheck.h"

bool PictureGeometry::hasWindow() const {
    return std::isfinite(X1) && std::isfinite(X2) && std::isfinite(Y1) && std::isfinite(Y2) &&
           X1 != X2 && Y1 != Y2 && std::isfinite(X2 - X1) && std::isfinite(Y2 - Y1) &&
           std::isfinite(pixel) && pixel > 0;
}

PictureGeometry PictureGeometry::of(const AnimationState& state, double X1, double X2, double Y1,
                                    double Y2, int width, const TraceRecord& record) {
    PictureGeometry g;
    g.X1 = X1;
    g.X2 = X2;
    g.Y1 = Y1;
    g.Y2 = Y2;
    g.pixel = std::fabs((X2 - X1) / width);
    g.fixedCenter = state.FixedCenter;
    g.fixedRadius = std::fabs(state.BigR);
    g.trace = record.points();
    if (g.trace.empty()) {
        return g;
    }
    // The same construction as the panel's wheel figure, which succeeded
    // when it was drawn; a failure now only leaves the wheel out.
    try {
        Wheel w;
        w.center = state.WheelCenter;
        w.radius = std::fabs(state.SmallR);
        w.colour = record.wheelColour();
        TVector Q1;
        TVector Q2;
        TVector Q3;
        wheelQuarterPoints(state.WheelCenter, state.RimPoint, Q1, Q2, Q3);
        TVector tip{0, 0, 1};
        penTipOf(state.WheelCenter, state.RimPoint, state.PenFactor, tip);
        w.longSpoke = {tip, Q2};
        w.crossSpoke = {Q1, Q3};
        g.wheel = w;
    } catch (const FloatError&) {
    }
    return g;
}
