#pragma once

#include <cstdint>

#include "Graph2d_2006/PlaneMapping.h"
#include "Graph2d_2006/Vector.h"

// How a figure meets the pixels under it: painted over them, or combined so
// that the same figure drawn twice leaves them as they were.
enum class RasterMode { Copy, NotXor };

// The drawing plane apart from any window: the map from the world window onto
// the pixel image, the values its driver keeps on it, and drawing in world
// coordinates. The pixels go wherever the subclass puts them: a window's
// image, a file's, or nowhere when only the conversions matter. A conversion
// that fails does so before any pixel changes.
class PlaneDrawing : public PlaneMapping {
public:
    virtual ~PlaneDrawing() = default;

    // Kept for the driver; none of the operations read them.
    double X1 = 0;
    double X2 = 0;
    double Y1 = 0;
    double Y2 = 0;
    double Turns = 0;
    TRgb CurColor;
    TMatrix Motion;

    virtual void ClearPlane(std::uint8_t R, std::uint8_t G, std::uint8_t B) = 0;
    void ClearPlane(TRgb c) { ClearPlane(c.r, c.g, c.b); }
    // Maps the world window onto the whole image.
    void SetWindow(double X1, double X2, double Y1, double Y2);
    void DrawLine(TVector P1, TVector P2, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void DrawCircle(TVector S, double Radius, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void DrawLine(TVector P1, TVector P2, TRgb c) { DrawLine(P1, P2, c.r, c.g, c.b); }
    void DrawCircle(TVector S, double Radius, TRgb c) { DrawCircle(S, Radius, c.r, c.g, c.b); }
    // A line painted over the pixels, whatever the raster mode: what the
    // pixels held under it is gone, and the mode is left as it was.
    void DrawLineOver(TVector P1, TVector P2, TRgb c);

    virtual void setPenWidth(int width) = 0;
    virtual void setRasterMode(RasterMode mode) = 0;
    // On, a plane may hold inverting figures back, only counting them, for a
    // picture wanted as it stands at the end rather than at every figure;
    // turned off, it draws what they leave, and its pixels are those of every
    // figure drawn as it came. A plane that draws each figure at once
    // ignores it.
    virtual void setDeferring(bool /*on*/) {}

protected:
    virtual int planeWidth() const = 0;
    virtual int planeHeight() const = 0;
    // A line covering its start pixel and not its end pixel.
    virtual void paintLine(int x1, int y1, int x2, int y2, TRgb colour) = 0;
    // The same line painted over the pixels.
    virtual void paintLineOver(int x1, int y1, int x2, int y2, TRgb colour) = 0;
    // The ellipse inscribed in the box with these opposite corners.
    virtual void paintEllipse(int x1, int y1, int x2, int y2, TRgb colour) = 0;
};
