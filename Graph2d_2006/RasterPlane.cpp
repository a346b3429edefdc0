/*
 * Draws the plane's figures on a Raster it owns. Each paint call sets the pen colour itself, while
 * pen width and mode stay in the raster from one call to the next.
 */
#include "Graph2d_2006/RasterPlane.h"

RasterPlane::RasterPlane(int width, int height) {
    m_raster.resize(width, height);
}

void RasterPlane::ClearPlane(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    m_raster.clear(TRgb{R, G, B});
}

void RasterPlane::setRasterMode(RasterMode mode) {
    m_raster.setMode(mode == RasterMode::Copy ? Raster::Mode::Copy : Raster::Mode::NotXor);
}

void RasterPlane::paintLine(int x1, int y1, int x2, int y2, TRgb colour) {
    m_raster.setPenColor(colour);
    m_raster.moveTo(x1, y1);
    m_raster.lineTo(x2, y2);
}

void RasterPlane::paintLineOver(int x1, int y1, int x2, int y2, TRgb colour) {
    // Lays the line down under Copy even while NotXor is set, then restores the mode.
    const Raster::Mode mode = m_raster.mode();
    m_raster.setMode(Raster::Mode::Copy);
    paintLine(x1, y1, x2, y2, colour);
    m_raster.setMode(mode);
}

void RasterPlane::paintEllipse(int x1, int y1, int x2, int y2, TRgb colour) {
    m_raster.setPenColor(colour);
    m_raster.ellipse(x1, y1, x2, y2);
}
