#include "PictureFiles/qt/PictureDrawing.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

QColor colourOf(TRgb c) {
    return QColor(c.r, c.g, c.b);
}

QPen penOf(TRgb c, double width) {
    QPen pen(colourOf(c), width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace

void PictureDrawing::draw(QPainter& p, const PictureGeometry& g, const QRectF& target) {
    // Coordinates are measured from the window's centre: a writer that keeps
    // a few significant digits (the SVG's six) is then as fine as the
    // window wherever it lies; a window far from the origin would otherwise
    // draw a jagged trace.
    const double cx = g.X1 / 2 + g.X2 / 2;
    const double cy = g.Y1 / 2 + g.Y2 / 2;
    const auto at = [cx, cy](TVector v) { return QPointF(v.x - cx, v.y - cy); };
    const double width = std::fabs(g.X2 - g.X1);
    const double height = std::fabs(g.Y2 - g.Y1);

    // World to target: y upward; a window given right to left or top to
    // bottom is mirrored, as the plane's mapping mirrors it.
    p.translate(target.center());
    p.scale((g.X2 > g.X1 ? 1 : -1) * target.width() / width,
            (g.Y2 > g.Y1 ? -1 : 1) * target.height() / height);
    p.setBrush(Qt::NoBrush);

    // The widths of the plane's lines: two pixels for the circles and the
    // spokes, one for the trace.
    const double wide = 2 * g.pixel;
    p.setPen(penOf(g.fixedColour, wide));
    p.drawEllipse(at(g.fixedCenter), g.fixedRadius, g.fixedRadius);

    if (g.trace.size() > 1) {
        QPainterPath path;
        path.moveTo(at(g.trace.front()));
        for (std::size_t i = 1; i < g.trace.size(); ++i) {
            path.lineTo(at(g.trace[i]));
        }
        p.setPen(penOf(g.traceColour, g.pixel));
        p.drawPath(path);
    }

    if (g.wheel) {
        const PictureGeometry::Wheel& w = *g.wheel;
        p.setPen(penOf(w.colour, wide));
        p.drawEllipse(at(w.center), w.radius, w.radius);
        for (const PictureGeometry::Segment& s : {w.longSpoke, w.crossSpoke}) {
            p.drawLine(at(s.from), at(s.to));
        }
    }
}
