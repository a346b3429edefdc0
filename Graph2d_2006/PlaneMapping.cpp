/*
 * Derives a scale and an offset per axis, then applies them to single coordinates.
 */
#include "Graph2d_2006/PlaneMapping.h"

#include "Graph2d_2006/FloatCheck.h"

void PlaneMapping::SetWindow(int width, int height, double X1, double X2, double Y1, double Y2) {
    ScaleX = store(checkedDiv(width, Ext(X2) - Ext(X1)));
    ScaleY = store(checkedDiv(height, Ext(Y2) - Ext(Y1)));
    // Needs the scale already stored: width 200 over -1 to 3 gives scale 50, offset 50.
    OffsetX = store(-Ext(X1) * Ext(ScaleX));
    OffsetY = store(Ext(Y2) * Ext(ScaleY));
}

std::int32_t PlaneMapping::ScreenX(double x) const {
    return roundToPixel(Ext(ScaleX) * Ext(x) + Ext(OffsetX));
}

std::int32_t PlaneMapping::ScreenY(double y) const {
    return roundToPixel(Ext(OffsetY) - Ext(ScaleY) * Ext(y));
}
