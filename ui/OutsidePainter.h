#pragma once

#include "Graph2d_2006/Raster.h"

namespace ui {

// What the raster leaves to Qt: QPainter draws it on the raster's own buffer,
// under the raster's pen and mode, as the plane has always drawn it.
class OutsidePainter : public Raster::Outside {
public:
    void farEllipse(Raster& raster, int left, int top, int right, int bottom) override;
};

} // namespace ui
