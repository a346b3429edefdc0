#pragma once

#include <cstdint>

#include "Graph2d_2006/PlaneDrawing.h"
#include "Graph2d_2006/Raster.h"

// The drawing plane on a raster of its own, without any window system: the
// core alone gives the picture.
class RasterPlane : public PlaneDrawing {
public:
    RasterPlane(int width, int height);

    Raster& raster() { return m_raster; }
    const Raster& raster() const { return m_raster; }

    using PlaneDrawing::ClearPlane;
    void ClearPlane(std::uint8_t R, std::uint8_t G, std::uint8_t B) override;
    void setPenWidth(int width) override { m_raster.setPenWidth(width); }
    void setRasterMode(RasterMode mode) override;

protected:
    int planeWidth() const override { return m_raster.width(); }
    int planeHeight() const override { return m_raster.height(); }
    void paintLine(int x1, int y1, int x2, int y2, TRgb colour) override;
    void paintLineOver(int x1, int y1, int x2, int y2, TRgb colour) override;
    void paintEllipse(int x1, int y1, int x2, int y2, TRgb colour) override;

private:
    Raster m_raster;
};
