#include "Present/qt/PresentDrawing.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ControlPanel/RollMath.h"
#include "Graph2d_2006/FloatCheck.h"

namespace {

// The plane is this many pixels across; its rings are two of them wide.
constexpr double kPlaneSide = 600;
constexpr double kPlaneRing = 2;

// Screen coordinates are kept inside what the painter's stroker handles; a
// point farther out only moves a line that lies off the screen anyway.
constexpr double kFar = 1 << 22;

double clampFar(double v) {
    return std::isfinite(v) ? std::clamp(v, -kFar, kFar) : (v > 0 ? kFar : -kFar);
}

// The boxes a line's repaint is made of are this long at most, and a ring
// is cut into so many of them at most (a larger one repaints its square).
constexpr double kPiece = 32;
constexpr int kMostPieces = 512;

void addStroke(PresentDrawing::Areas& areas, QPointF a, QPointF b, double margin) {
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    const int n = std::clamp(int(std::ceil(length / kPiece)), 1, kMostPieces);
    QPointF p = a;
    for (int i = 1; i <= n; ++i) {
        const QPointF q = a + (b - a) * (double(i) / n);
        areas.append(
            QRectF(p, q).normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect());
        p = q;
    }
}

QPen penOf(const QColor& colour, double width, Qt::PenCapStyle cap) {
    QPen pen(colour, width);
    pen.setCapStyle(cap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace

PresentDrawing::PresentDrawing(const PlaneShown& w, QSize size, PresentStyle style)
    : m_style(style) {
    const double side = std::min(size.width(), size.height());
    m_square = QRectF((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    const double width = std::fabs(w.x2 - w.x1);
    const double height = std::fabs(w.y2 - w.y1);
    m_cx = w.x1 / 2 + w.x2 / 2;
    m_cy = w.y1 / 2 + w.y2 / 2;
    m_sx = (w.x2 > w.x1 ? 1 : -1) * side / width;
    m_sy = (w.y2 > w.y1 ? -1 : 1) * side / height;
    m_valid = side > 0 && std::isfinite(m_cx) && std::isfinite(m_cy) && std::isfinite(m_sx) &&
              std::isfinite(m_sy) && width > 0 && height > 0;
}

QPointF PresentDrawing::at(TVector v) const {
    const QPointF c = m_square.center();
    return {clampFar(c.x() + (v.x - m_cx) * m_sx), clampFar(c.y() + (v.y - m_cy) * m_sy)};
}

double PresentDrawing::ringWidth() const {
    return std::max(kPlaneRing, kPlaneRing * m_square.width() / kPlaneSide);
}

void PresentDrawing::drawFixedCircle(QPainter& p, TVector centre, double radius) const {
    if (!m_valid) {
        return;
    }
    p.setPen(penOf(m_style.fixedCircle(), ringWidth(), Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(at(centre), clampFar(radius * std::fabs(m_sx)),
                  clampFar(radius * std::fabs(m_sy)));
}

void PresentDrawing::drawTrace(QPainter& p, const std::vector<TVector>& points) const {
    if (!m_valid || points.size() < 2) {
        return;
    }
    QPainterPath path;
    path.moveTo(at(points.front()));
    for (std::size_t i = 1; i < points.size(); ++i) {
        path.lineTo(at(points[i]));
    }
    p.setPen(penOf(m_style.trace(), m_style.traceWidth, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void PresentDrawing::drawTrace(QPainter& p, const std::vector<TVector>& points, double top,
                               double bottom) const {
    if (!m_valid || points.size() < 2) {
        return;
    }
    // A segment farther from the rows than half the width and the
    // antialiased edge touches none of them, nor do the round joins and
    // ends where the pieces are cut, which lie on such segments.
    const double reach = m_style.traceWidth / 2.0 + 2;
    top -= reach;
    bottom += reach;
    QPainterPath path;
    bool inPiece = false;
    QPointF from = at(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF to = at(points[i]);
        const bool near = std::max(from.y(), to.y()) >= top && std::min(from.y(), to.y()) <= bottom;
        if (near) {
            if (!inPiece) {
                path.moveTo(from);
            }
            path.lineTo(to);
        }
        inPiece = near;
        from = to;
    }
    if (path.isEmpty()) {
        return;
    }
    p.setPen(penOf(m_style.trace(), m_style.traceWidth, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void PresentDrawing::drawSegment(QPainter& p, TVector from, TVector to) const {
    if (!m_valid) {
        return;
    }
    p.setPen(penOf(m_style.trace(), m_style.traceWidth, Qt::RoundCap));
    p.drawLine(at(from), at(to));
}

void PresentDrawing::drawWheel(QPainter& p, const Wheel& w) const {
    if (!m_valid) {
        return;
    }
    p.setPen(penOf(m_style.wheel(w.colour), ringWidth(), Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(at(w.center), clampFar(w.radius * std::fabs(m_sx)),
                  clampFar(w.radius * std::fabs(m_sy)));
    for (const PictureGeometry::Segment& s : {w.longSpoke, w.crossSpoke}) {
        p.drawLine(at(s.from), at(s.to));
    }
}

void PresentDrawing::addSegmentAreas(TVector from, TVector to, Areas& areas) const {
    if (m_valid) {
        // Half the width each side, and a pixel for the antialiased edge.
        addStroke(areas, at(from), at(to), m_style.traceWidth / 2.0 + 2);
    }
}

void PresentDrawing::addWheelAreas(const Wheel& w, Areas& areas) const {
    if (!m_valid) {
        return;
    }
    const double margin = ringWidth() / 2 + 2;
    const QPointF c = at(w.center);
    const double rx = clampFar(w.radius * std::fabs(m_sx));
    const double ry = clampFar(w.radius * std::fabs(m_sy));
    const double r = std::max(rx, ry);
    const int sides = int(std::ceil(2 * std::numbers::pi * r / kPiece));
    if (sides > kMostPieces) {
        // A ring larger than the screen: all of it that shows.
        areas.append(
            QRectF(c.x() - rx - margin, c.y() - ry - margin, 2 * (rx + margin), 2 * (ry + margin))
                .toAlignedRect()
                .intersected(m_square.toAlignedRect().adjusted(-kPiece, -kPiece, kPiece, kPiece)));
    } else {
        // The ring as a polygon: its sides lie inside the ring by at most
        // the sagitta, which the margin takes in.
        const int n = std::max(8, sides);
        const double sagitta = r * (1 - std::cos(std::numbers::pi / n));
        QPointF last(c.x() + rx, c.y());
        for (int i = 1; i <= n; ++i) {
            const double a = 2 * std::numbers::pi * i / n;
            const QPointF next(c.x() + rx * std::cos(a), c.y() + ry * std::sin(a));
            addStroke(areas, last, next, margin + sagitta);
            last = next;
        }
    }
    for (const PictureGeometry::Segment& s : {w.longSpoke, w.crossSpoke}) {
        addStroke(areas, at(s.from), at(s.to), margin);
    }
}

std::optional<PresentDrawing::Wheel> PresentDrawing::wheelOf(const PlaneShown& shown, TRgb colour) {
    try {
        Wheel w;
        w.center = shown.wheelCenter;
        w.radius = std::fabs(shown.smallR);
        w.colour = colour;
        TVector Q1;
        TVector Q2;
        TVector Q3;
        wheelQuarterPoints(shown.wheelCenter, shown.rimPoint, Q1, Q2, Q3);
        TVector tip{0, 0, 1};
        penTipOf(shown.wheelCenter, shown.rimPoint, shown.penFactor, tip);
        w.longSpoke = {tip, Q2};
        w.crossSpoke = {Q1, Q3};
        return w;
    } catch (const FloatError&) {
        return std::nullopt;
    }
}
