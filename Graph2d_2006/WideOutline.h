#pragma once

#include <cstdint>
#include <functional>

#include "Graph2d_2006/Raster.h"

// The pixels the outline of the ellipse inscribed in a box of this size
// covers with a pen this wide (2 or more), unantialiased, with flat caps and
// mitred joins, as runs relative to the box's top-left corner: the pixels
// Qt's raster paint engine gives for that outline, stroked in a mask with
// room for the pen all round (see WideOutline.cpp).
Raster::Outline wideEllipseOutline(int width, int height, int penWidth);

// An ellipse more than 2048 pixels across with a pen 2 or more wide, as the
// painter draws it straight on an image of the given size, clipped to it:
// the runs of the white fill (when asked for), then those of the outline, in
// image coordinates.
struct FarEllipse {
    Raster::Outline brush;
    Raster::Outline pen;
};
FarEllipse farWideEllipse(std::int64_t left, std::int64_t top, std::int64_t width,
                          std::int64_t height, int penWidth, bool fill, int imageWidth,
                          int imageHeight);

// An ellipse 2^23 - 1 pixels or more across with a one-pixel pen, as the
// painter draws it straight on an image of the given size, clipped to it:
// returns the runs of the white fill (when asked for), in image coordinates,
// which come first; the outline's pixels, from its cosmetic stroker, are
// handed to `pixel(x, y)` as often as the painter blends them (under
// not-xor, a pixel given twice is left as it was).
Raster::Outline thinFarEllipse(std::int64_t left, std::int64_t top, std::int64_t width,
                               std::int64_t height, bool fill, int imageWidth, int imageHeight,
                               const std::function<void(int, int)>& pixel);
