#include "ui/Canvas.h"

#include <QPainter>
#include <QPen>
#include <QRegion>

#include <algorithm>

namespace ui {

Canvas::Canvas() : m_image(1, 1, QImage::Format_BGR888) {
    m_image.fill(Qt::white);
}

void Canvas::resize(int width, int height) {
    QImage resized(std::max(width, 0), std::max(height, 0), QImage::Format_BGR888);
    resized.fill(Qt::white);
    m_image = resized;
}

// The one place where the pen's raster mode reaches the painter.
template <typename Paint> void Canvas::paint(const QRect& area, Paint&& draw) {
    if (m_image.isNull()) {
        return;
    }
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(m_mode == Mode::NotXor ? QPainter::RasterOp_NotSourceXorDestination
                                                      : QPainter::CompositionMode_Source);
    painter.setPen(QPen(m_color, m_width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    draw(painter);
    painter.end();
    if (m_changed && !area.isEmpty()) {
        m_changed(area);
    }
}

// The pixels a figure spanning the given corners can touch, within the image.
// Pixel coordinates may be anywhere in the int range: work in 64 bits.
QRect Canvas::touched(qint64 x1, qint64 y1, qint64 x2, qint64 y2) const {
    const qint64 pad = m_width + 1;
    const qint64 left = std::max<qint64>(std::min(x1, x2) - pad, 0);
    const qint64 top = std::max<qint64>(std::min(y1, y2) - pad, 0);
    const qint64 right = std::min<qint64>(std::max(x1, x2) + pad, m_image.width() - 1);
    const qint64 bottom = std::min<qint64>(std::max(y1, y2) + pad, m_image.height() - 1);
    if (left > right || top > bottom) {
        return {};
    }
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

void Canvas::lineTo(int x, int y) {
    const QPoint from = m_pos;
    const QPoint to(x, y);
    m_pos = to;
    if (from == to) {
        return;
    }
    paint(touched(from.x(), from.y(), to.x(), to.y()), [&](QPainter& p) {
        if (m_width <= 1) {
            // Qt's thin lines cover the pixels between the two ends in the
            // same order whichever way they are drawn, leaving out the one at
            // the far end of that order: draw both ends, then clip away the
            // end pixel, so that a polyline never touches a shared pixel twice.
            QPen pen = p.pen();
            pen.setCapStyle(Qt::SquareCap);
            p.setPen(pen);
            p.setClipRegion(QRegion(m_image.rect()).subtracted(QRegion(to.x(), to.y(), 1, 1)));
        }
        p.drawLine(QLineF(from, to));
    });
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    // The outline runs along the edges of the box; a box with no area draws
    // nothing.
    const qint64 left = std::min(x1, x2);
    const qint64 top = std::min(y1, y2);
    const qint64 right = std::max(x1, x2);
    const qint64 bottom = std::max(y1, y2);
    if (right == left || bottom == top) {
        return;
    }
    const QRectF box(double(left), double(top), double(right - left), double(bottom - top));
    paint(touched(left, top, right, bottom), [&](QPainter& p) {
        // A white fill under not-xor leaves every pixel as it was: skip it.
        p.setBrush(m_mode == Mode::NotXor ? QBrush(Qt::NoBrush) : QBrush(Qt::white));
        p.drawEllipse(box);
    });
}

} // namespace ui
