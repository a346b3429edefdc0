/*
 * Gathers the plane's window, the fixed circle, the trace and the wheel into world-coordinate
 * geometry, and tells whether that window can be drawn in.
 */
#include "PictureFiles/PictureGeometry.h"

#include <cmath>

#include "ControlPanel/RollMath.h"
#include "Graph2d_2006/FloatCheck.h"

bool PictureGeometry::hasWindow() const {
    // The differences are tested as well as the ends: -1e308 and 1e308 are both finite, but their
    // distance overflows to infinity.
    return std::isfinite(X1) && std::isfinite(X2) && std::isfinite(Y1) && std::isfinite(Y2) &&
           X1 != X2 && Y1 != Y2 && std::isfinite(X2 - X1) && std::isfinite(Y2 - Y1) &&
           std::isfinite(pixel) && pixel > 0;
}

PictureGeometry PictureGeometry::of(const PlaneShown& shown, int width, const TraceRecord& record) {
    PictureGeometry g;
    g.X1 = shown.x1;
    g.X2 = shown.x2;
    g.Y1 = shown.y1;
    g.Y2 = shown.y2;
    // A window from 20 to -20 on 400 pixels gives 0.1, the same as one from -20 to 20.
    g.pixel = std::fabs((g.X2 - g.X1) / width);
    g.fixedCenter = shown.fixedCenter;
    g.fixedRadius = std::fabs(shown.bigR);
    g.trace = record.points();
    if (g.trace.empty()) {
        return g;
    }
    // The same construction as the panel's wheel figure, which succeeded
    // when it was drawn; a failure now only leaves the wheel out.
    try {
        Wheel w;
        w.center = shown.wheelCenter;
        w.radius = std::fabs(shown.smallR);
        w.colour = record.wheelColour();
        TVector Q1;
        TVector Q2;
        TVector Q3;
        wheelQuarterPoints(shown.wheelCenter, shown.rimPoint, Q1, Q2, Q3);
        TVector tip{0, 0, 1};
        penTipOf(shown.wheelCenter, shown.rimPoint, shown.penFactor, tip);
        w.longSpoke = {tip, Q2};
        w.crossSpoke = {Q1, Q3};
        // Assigned only when complete, so an error above leaves no half-built wheel.
        g.wheel = w;
    } catch (const FloatError&) {
    }
    return g;
}
