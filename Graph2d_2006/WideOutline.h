#pragma once

#include "Graph2d_2006/Raster.h"

// The pixels the outline of the ellipse inscribed in a box of this size
// covers with a pen this wide (2 or more), unantialiased, with flat caps and
// mitred joins, as runs relative to the box's top-left corner: the pixels
// Qt's raster paint engine gives for that outline, stroked in a mask with
// room for the pen all round (see WideOutline.cpp).
Raster::Outline wideEllipseOutline(int width, int height, int penWidth);
