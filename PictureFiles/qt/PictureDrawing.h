#pragma once

#include <QRectF>

#include "PictureFiles/PictureGeometry.h"

class QPainter;

// The picture as geometry, drawn with a painter: the fixed circle, the trace
// and the wheel, in world coordinates mapped onto a rectangle as the plane
// maps its window onto its pixels (y upward; a window given right to left or
// top to bottom mirrored). One drawing for every vector output: the SVG file
// and the printed page.
class PictureDrawing {
public:
    // The painter draws into target, nothing outside it if clipped there by
    // the caller, who also saves and restores the painter if it goes on
    // drawing: its transform, pen and brush are left as the drawing set them
    // (a restored state would be one more, empty group in an SVG).
    static void draw(QPainter& painter, const PictureGeometry& geometry, const QRectF& target);
};
