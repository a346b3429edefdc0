#pragma once

// The linear map from the world window onto the pixel image: X1 to column 0,
// X2 to column W, Y2 to row 0 and Y1 to row H (world y grows upward).

#include <cstdint>

struct PlaneMapping {
    double ScaleX = 0;
    double ScaleY = 0;
    double OffsetX = 0;
    double OffsetY = 0;

    // Computes and stores the four values one after the other, so a failure
    // keeps those stored before it.
    void SetWindow(int width, int height, double X1, double X2, double Y1, double Y2);
    std::int32_t ScreenX(double x) const;
    std::int32_t ScreenY(double y) const;
};
