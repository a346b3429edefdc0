#pragma once

#include "Graph2d_2006/PlaneDrawing.h"

// A plane of a given size that converts every figure to pixels, and so fails
// where the windows would, but keeps no pixels: for checks and counts that
// need a run's arithmetic and not its picture.
class BlindPlane : public PlaneDrawing {
public:
    BlindPlane(int width = 0, int height = 0) : m_width(width), m_height(height) {}

    void ClearPlane(std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void setPenWidth(int) override {}
    void setRasterMode(RasterMode) override {}

protected:
    int planeWidth() const override { return m_width; }
    int planeHeight() const override { return m_height; }
    void paintLine(int, int, int, int, TRgb) override {}
    void paintLineOver(int, int, int, int, TRgb) override {}
    void paintEllipse(int, int, int, int, TRgb) override {}

private:
    int m_width;
    int m_height;
};
