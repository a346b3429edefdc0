/*
 * Draws a stored outline, the fixed circle and the curve's points, scaled to fit a rectangle.
 * setOutline keeps the outline and asks for a repaint; paintEvent then passes the widget's
 * rectangle to paintPreview, which sets the word first and has mapping fit the drawing into the
 * height left. The transform is worked out anew at each paint, so a resize leaves nothing stale.
 */
#include "CurveFacts/qt/CurvePreview.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

#include "ControlPanel/Palette.h"

namespace {

constexpr qreal kMargin = 4;

QColor colourOf(TRgb c) {
    return QColor(c.r, c.g, c.b);
}

} // namespace

CurvePreview::CurvePreview(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Preview of the closed curve"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CurvePreview::setOutline(CurveOutline outline) {
    m_outline = std::move(outline);
    setAccessibleDescription(m_outline.word.empty()
                                 ? QStringLiteral("The whole closed curve round the fixed circle.")
                                 : word());
    update();
}

// The last transform added acts first on a point: the outline's centre goes to the origin, is
// scaled and flipped, then moves to the area's centre. An outline 4 by 4 in an area 108 by 58
// leaves 100 by 50 inside the margins, so the scale is min(25, 12.5) = 12.5.
QTransform CurvePreview::mapping(const QRectF& area) const {
    const CurveOutline& o = m_outline;
    const QRectF inner = area.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const double width = o.right - o.left;
    const double height = o.top - o.bottom;
    double scale = 1;
    // Without width or height the scale stays 1, which avoids a division by zero.
    if (width > 0 && height > 0) {
        scale = std::min(inner.width() / width, inner.height() / height);
    }
    // World y goes up, the widget's down.
    QTransform t;
    t.translate(inner.center().x(), inner.center().y());
    t.scale(scale, -scale);
    t.translate(-(o.left + o.right) / 2, -(o.bottom + o.top) / 2);
    return t;
}

void CurvePreview::paintPreview(QPainter& painter, const QRectF& area) const {
    painter.save();
    painter.fillRect(area, colourOf(palette::kPaper));
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF drawing = area;
    if (!m_outline.word.empty()) {
        const int flags =
            Qt::TextWordWrap |
            (m_outline.points.empty() ? Qt::AlignCenter : Qt::AlignHCenter | Qt::AlignBottom);
        const QRectF textArea = area.adjusted(kMargin, kMargin, -kMargin, -kMargin);
        painter.setPen(palette().color(QPalette::Text));
        painter.setFont(font());
        QRectF used;
        painter.drawText(textArea, flags, word(), &used);
        // The curve gets only what lies above the laid-out text, however many lines it wrapped to.
        drawing.setBottom(used.top());
    }
    if (!m_outline.points.empty()) {
        const QTransform t = mapping(drawing);
        // m11 is the positive x scale; the y scale is negative, and would turn the radius
        // negative.
        const qreal scale = t.m11();
        const QPointF centre = t.map(QPointF(0, 0));
        QPen circle(colourOf(palette::kWheelGreen), 1);
        painter.setPen(circle);
        painter.setBrush(Qt::NoBrush);
        const qreal radius = m_outline.fixedRadius * scale;
        painter.drawEllipse(centre, radius, radius);

        QPen trace(colourOf(palette::kTrace), 1);
        painter.setPen(trace);
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(m_outline.points.size()));
        for (const CurveOutline::Point& p : m_outline.points) {
            line << t.map(QPointF(p.x, p.y));
        }
        if (line.size() == 1) {
            // The pen standing still: a dot.
            painter.setBrush(colourOf(palette::kTrace));
            painter.drawEllipse(line.front(), 1.5, 1.5);
        } else {
            painter.drawPolyline(line);
        }
    }
    painter.restore();
}

void CurvePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPreview(painter, rect());
}
