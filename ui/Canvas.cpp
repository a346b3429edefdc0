#include "ui/Canvas.h"

#include <QPainter>
#include <QPen>
#include <QRegion>

#include <QVarLengthArray>

#include <algorithm>

namespace {
// Outlines are kept for the few sizes a session draws over and over; boxes
// larger than this are left to the painter each time.
constexpr qint64 kMaxKeptOutline = 2048;
constexpr int kMaxKeptOutlines = 64;
constexpr int kTile = 16;
} // namespace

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
template <typename Paint> void Canvas::paint(const QRegion& area, Paint&& draw) {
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
    paint(QRegion(touched(from.x(), from.y(), to.x(), to.y())), [&](QPainter& p) {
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
    const bool copy = m_mode == Mode::Copy;
    if (right - left > kMaxKeptOutline || bottom - top > kMaxKeptOutline) {
        paint(QRegion(touched(left, top, right, bottom)), [&](QPainter& p) {
            // A white fill under not-xor leaves every pixel as it was.
            p.setBrush(copy ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
            p.drawEllipse(box);
        });
        return;
    }

    // The wheel and the fixed circle are drawn at a few sizes, again and
    // again. Each size's outline is rasterised once and kept as runs of
    // pixels: they tell which tiles of the image a repaint needs and, for wide
    // pens, whose stroking is slow, they are laid down as one-pixel lines,
    // each pixel once, so that not-xor stays exact. Thin outlines are drawn
    // directly, which is faster still; the tiles then take a pixel's margin.
    const bool thin = m_width <= 1;
    const Outline& runs = outline(int(right - left), int(bottom - top));
    QVarLengthArray<QLine, 1024> lines;
    for (const Run& r : runs) {
        const qint64 y = top + r.y;
        const qint64 x0 = std::max<qint64>(left + r.x0, 0);
        const qint64 x1 = std::min<qint64>(left + r.x1, m_image.width() - 1);
        if (y >= 0 && y < m_image.height() && x0 <= x1) {
            lines.append(QLine(int(x0), int(y), int(x1) + 1, int(y)));
        }
    }
    const QRegion area =
        copy ? QRegion(touched(left, top, right, bottom)) : tilesCovering(lines, thin ? 1 : 0);
    paint(area, [&](QPainter& p) {
        if (thin) {
            p.setBrush(copy ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
            p.drawEllipse(box);
            return;
        }
        if (copy) {
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(box);
            p.restore();
        }
        p.setPen(QPen(m_color, 1, Qt::SolidLine, Qt::FlatCap));
        p.drawLines(lines.constData(), int(lines.size()));
    });
}

const Canvas::Outline& Canvas::outline(int width, int height) {
    const quint64 key = quint64(width) | quint64(height) << 16 | quint64(m_width) << 32;
    if (auto it = m_outlines.constFind(key); it != m_outlines.cend()) {
        return *it;
    }
    if (m_outlines.size() >= kMaxKeptOutlines) {
        m_outlines.clear();
    }
    const int pad = m_width + 2;
    QImage mask(width + 2 * pad + 1, height + 2 * pad + 1, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::white, m_width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(pad, pad, width, height));
    }
    Outline runs;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < mask.width();) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int x0 = x;
            while (x < mask.width() && row[x]) {
                ++x;
            }
            runs.push_back({y - pad, x0 - pad, x - 1 - pad});
        }
    }
    return *m_outlines.insert(key, std::move(runs));
}

// The tiles of the image within the margin of one-pixel horizontal lines, as
// a region of merged rows, so that a repaint covers a ring and not its box.
QRegion Canvas::tilesCovering(const QVarLengthArray<QLine, 1024>& lines, int margin) const {
    const int cols = (m_image.width() + kTile - 1) / kTile;
    const int rows = (m_image.height() + kTile - 1) / kTile;
    std::vector<bool> marked(std::size_t(cols) * rows, false);
    const auto tile = [](int v, int last) { return std::clamp(v / kTile, 0, last); };
    for (const QLine& l : lines) {
        const int rowEnd = tile(l.y1() + margin, rows - 1);
        const int colEnd = tile(l.x2() - 1 + margin, cols - 1);
        for (int row = tile(std::max(l.y1() - margin, 0), rows - 1); row <= rowEnd; ++row) {
            for (int col = tile(std::max(l.x1() - margin, 0), cols - 1); col <= colEnd; ++col) {
                marked[std::size_t(row) * cols + col] = true;
            }
        }
    }
    QVarLengthArray<QRect, 256> rects;
    for (int row = 0; row < rows; ++row) {
        const int y = row * kTile;
        const int h = std::min(kTile, m_image.height() - y);
        for (int col = 0; col < cols;) {
            if (!marked[std::size_t(row) * cols + col]) {
                ++col;
                continue;
            }
            const int first = col;
            while (col < cols && marked[std::size_t(row) * cols + col]) {
                ++col;
            }
            const int x = first * kTile;
            rects.append(QRect(x, y, std::min(col * kTile, m_image.width()) - x, h));
        }
    }
    QRegion region;
    region.setRects(rects.constData(), int(rects.size()));
    return region;
}

} // namespace ui
