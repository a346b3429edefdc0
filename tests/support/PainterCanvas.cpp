#include "tests/support/PainterCanvas.h"

#include <QPainter>
#include <QPen>
#include <QRegion>

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace {
// Lines and wide outlines are rasterised here, as runs of pixels, up to this
// extent; beyond it, far past the image, the painter draws and clips them.
constexpr qint64 kMaxRasterised = 2048;
// Outlines are kept for the few sizes a session draws over and over.
constexpr int kMaxKeptOutlines = 64;
// Room around a thin outline's mask for what the painter draws past the box.
constexpr int kThinMargin = 32;
// Every changed area costs on its way to the screen, per rectangle (a
// request to the X server and its bookkeeping, more than a few hundred
// pixels' worth) and per pixel (converted, sent, copied twice). On a 2-core
// Xvfb machine a slack of 256 pixels beyond twice the pixels drawn cost least
// of 16 to 4096 (bench/screen_cost.sh).
constexpr qint64 kBoxSlack = 256;
// A run may join one of this many of the latest boxes.
constexpr qsizetype kRecentBoxes = 8;
} // namespace

namespace reference {

PainterCanvas::PainterCanvas() : m_image(1, 1, QImage::Format_BGR888) {
    m_image.fill(Qt::white);
}

void PainterCanvas::resize(int width, int height) {
    QImage resized(std::max(width, 0), std::max(height, 0), QImage::Format_BGR888);
    resized.fill(Qt::white);
    m_image = resized;
}

// The one place where the pen's raster mode reaches the painter.
template <typename Paint> void PainterCanvas::paint(const Areas& areas, Paint&& draw) {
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
    report(areas);
}

void PainterCanvas::report(const Areas& areas) const {
    if (m_changed) {
        for (const QRect& area : areas) {
            if (!area.isEmpty()) {
                m_changed(area);
            }
        }
    }
}

// Runs of pixels gathered into a few boxes that hold nothing else but some
// slack: a box takes a neighbouring run while it stays at most about twice
// the pixels it holds, so straight stretches make long thin boxes and slanted
// ones small squares. Every pixel is in some box.
PainterCanvas::Areas PainterCanvas::coverRuns(const Runs& runs) const {
    struct Box {
        QRect rect;
        qint64 pixels;
    };
    QVarLengthArray<Box, 64> boxes;
    for (const QRect& run : runs) {
        bool taken = false;
        // The runs of an outline or a line come row by row or along it: the
        // box a run belongs with is among the last few.
        for (qsizetype i = boxes.size() - 1; i >= 0 && i >= boxes.size() - kRecentBoxes; --i) {
            Box& box = boxes[i];
            if (!box.rect.adjusted(-1, -1, 1, 1).intersects(run)) {
                continue;
            }
            const QRect merged = box.rect.united(run);
            const qint64 pixels = box.pixels + run.width();
            if (qint64(merged.width()) * merged.height() <= 2 * pixels + kBoxSlack) {
                box = {merged, pixels};
                taken = true;
                break;
            }
        }
        if (!taken) {
            boxes.append({run, run.width()});
        }
    }
    Areas areas;
    for (const Box& box : boxes) {
        areas.append(box.rect);
    }
    return areas;
}

// The pixels a figure spanning the given corners can touch, within the image.
// Pixel coordinates may be anywhere in the int range: work in 64 bits.
QRect PainterCanvas::touched(qint64 x1, qint64 y1, qint64 x2, qint64 y2, int spread) const {
    const qint64 pad = m_width + spread;
    const qint64 left = std::max<qint64>(std::min(x1, x2) - pad, 0);
    const qint64 top = std::max<qint64>(std::min(y1, y2) - pad, 0);
    const qint64 right = std::min<qint64>(std::max(x1, x2) + pad, m_image.width() - 1);
    const qint64 bottom = std::min<qint64>(std::max(y1, y2) + pad, m_image.height() - 1);
    if (left > right || top > bottom) {
        return {};
    }
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

void PainterCanvas::lineTo(int x, int y) {
    const QPoint from = m_pos;
    const QPoint to(x, y);
    m_pos = to;
    if (from == to) {
        return;
    }
    // A line covers its start pixel and not its end pixel, so that a polyline
    // never touches a shared pixel twice. A wider line is that many thin ones
    // side by side, a pixel apart across the line's main direction.
    const qint64 dx = std::abs(qint64(to.x()) - from.x());
    const qint64 dy = std::abs(qint64(to.y()) - from.y());
    const QPoint across = dy > dx ? QPoint(1, 0) : QPoint(0, 1);
    const int first = -(m_width / 2);
    const int last = m_width - m_width / 2 - 1;
    if (std::max(dx, dy) <= kMaxRasterised) {
        Runs runs;
        for (int k = first; k <= last; ++k) {
            addLineRuns(QPoint(across.x() * k, across.y() * k), from, to, runs);
        }
        fillRuns(runs);
        report(coverRuns(runs));
        return;
    }

    // Far beyond the image: let the painter clip. Its thin lines cover the
    // pixels between the two ends in the same order whichever way they run,
    // leaving out the far end of that order, so both ends are drawn and the
    // end pixel clipped away.
    QVarLengthArray<QLineF, 4> lines;
    QRegion clip(m_image.rect());
    for (int k = first; k <= last; ++k) {
        const QPointF shift(across.x() * k, across.y() * k);
        lines.append(QLineF(QPointF(from) + shift, QPointF(to) + shift));
        const qint64 endX = qint64(to.x()) + across.x() * k;
        const qint64 endY = qint64(to.y()) + across.y() * k;
        if (endX >= 0 && endX < m_image.width() && endY >= 0 && endY < m_image.height()) {
            clip -= QRect(int(endX), int(endY), 1, 1);
        }
    }
    paint({touched(from.x(), from.y(), to.x(), to.y())}, [&](QPainter& p) {
        p.setPen(QPen(m_color, 1, Qt::SolidLine, Qt::SquareCap));
        p.setClipRegion(clip);
        p.drawLines(lines.constData(), int(lines.size()));
    });
}

// The pixels of the line from `from` to `to`, both moved by `shift`, start
// included and end left out, as horizontal runs within the image.
void PainterCanvas::addLineRuns(QPoint shift, QPoint from, QPoint to, Runs& runs) const {
    qint64 x = qint64(from.x()) + shift.x();
    qint64 y = qint64(from.y()) + shift.y();
    const qint64 endX = qint64(to.x()) + shift.x();
    const qint64 endY = qint64(to.y()) + shift.y();
    const qint64 dx = std::abs(endX - x);
    const qint64 dy = -std::abs(endY - y);
    const int sx = x < endX ? 1 : -1;
    const int sy = y < endY ? 1 : -1;
    qint64 err = dx + dy;
    bool open = false;
    qint64 runY = 0;
    qint64 runA = 0;
    qint64 runB = 0;
    const auto flush = [&] {
        if (open) {
            runs.append(QRect(int(runA), int(runY), int(runB - runA) + 1, 1));
            open = false;
        }
    };
    while (x != endX || y != endY) {
        if (x >= 0 && x < m_image.width() && y >= 0 && y < m_image.height()) {
            if (open && y == runY && (x == runB + 1 || x == runA - 1)) {
                runA = std::min(runA, x);
                runB = std::max(runB, x);
            } else {
                flush();
                open = true;
                runY = y;
                runA = runB = x;
            }
        }
        const qint64 e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    flush();
}

void PainterCanvas::ellipse(int x1, int y1, int x2, int y2) {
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
    if (right - left > kMaxRasterised || bottom - top > kMaxRasterised) {
        paint({touched(left, top, right, bottom)}, [&](QPainter& p) {
            // A white fill under not-xor leaves every pixel as it was.
            p.setBrush(copy ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
            p.drawEllipse(box);
        });
        return;
    }

    if (m_width <= 1 && !copy) {
        const KeptOutline& kept = outline(int(right - left), int(bottom - top));
        if (kept.whole && m_image.rect().contains(kept.bounds.translated(int(left), int(top)))) {
            Runs runs;
            for (const Run& r : kept.runs) {
                runs.append(QRect(int(left + r.x0), int(top + r.y), r.x1 - r.x0 + 1, 1));
            }
            report(coverRuns(runs));
            fillRuns(runs);
            return;
        }
    }
    if (m_width <= 1) {
        // The painter's thin outline may stick out of the box (see outline).
        paint({touched(left, top, right, bottom, kThinMargin)}, [&](QPainter& p) {
            p.setBrush(copy ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
            p.drawEllipse(box);
        });
        return;
    }
    // The wheel is drawn twice a step, always at the same size or nearly.
    // Qt strokes a wide outline slowly and hands the fill to worker threads,
    // so each size's outline is rasterised once, kept as runs of pixels and
    // laid down from them, each pixel once, so that not-xor stays exact.
    const Outline& outlineRuns = outline(int(right - left), int(bottom - top)).runs;
    Runs runs;
    for (const Run& r : outlineRuns) {
        const qint64 y = top + r.y;
        const qint64 x0 = std::max<qint64>(left + r.x0, 0);
        const qint64 x1 = std::min<qint64>(left + r.x1, m_image.width() - 1);
        if (y >= 0 && y < m_image.height() && x0 <= x1) {
            runs.append(QRect(int(x0), int(y), int(x1 - x0) + 1, 1));
        }
    }
    if (copy) {
        paint({touched(left, top, right, bottom)}, [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(box);
        });
    } else {
        report(coverRuns(runs));
    }
    fillRuns(runs);
}

const PainterCanvas::KeptOutline& PainterCanvas::outline(int width, int height) {
    const quint64 key = quint64(width) | quint64(height) << 16 | quint64(m_width) << 32;
    if (auto it = m_outlines.constFind(key); it != m_outlines.cend()) {
        return *it;
    }
    if (m_outlines.size() >= kMaxKeptOutlines) {
        m_outlines.clear();
    }
    // The painter's thin outline of a flat ellipse may stick out of its box
    // by several pixels at the sharp ends: its mask has room for that, and
    // an outline that reaches the mask's edge is left to the painter.
    const bool thin = m_width <= 1;
    const int pad = m_width + 2 + (thin ? kThinMargin : 0);
    // A thin outline is the painter's own, which may cover a pixel twice
    // where it turns sharply: under not-xor such a pixel is left as it was.
    // Its mask is therefore drawn under xor, keeping the pixels covered an
    // odd number of times, the ones not-xor changes.
    QImage mask(width + 2 * pad + 1, height + 2 * pad + 1,
                thin ? QImage::Format_RGB32 : QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        if (thin) {
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        }
        p.setPen(QPen(Qt::white, m_width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(pad, pad, width, height));
    }
    const auto set = [&](const uchar* row, int x) {
        return thin ? (reinterpret_cast<const quint32*>(row)[x] & 0xffffffu) != 0 : row[x] != 0;
    };
    Outline runs;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < mask.width();) {
            if (!set(row, x)) {
                ++x;
                continue;
            }
            const int x0 = x;
            while (x < mask.width() && set(row, x)) {
                ++x;
            }
            runs.push_back({y - pad, x0 - pad, x - 1 - pad});
        }
    }
    KeptOutline kept;
    for (const Run& r : runs) {
        kept.bounds |= QRect(QPoint(r.x0, r.y), QPoint(r.x1, r.y));
    }
    kept.whole = !kept.bounds.isValid() ||
                 mask.rect().contains(kept.bounds.translated(pad, pad).adjusted(-1, -1, 1, 1));
    kept.runs = std::move(runs);
    return *m_outlines.insert(key, std::move(kept));
}

// Runs are laid down byte by byte: each pixel once, so not-xor stays exact,
// where the painter would fetch every pixel into a 32-bit buffer, combine and
// store it back, and consult its thread pool for every fill.
void PainterCanvas::fillRuns(const Runs& runs) {
    if (runs.isEmpty() || m_image.isNull()) {
        return;
    }
    uchar* bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    const uchar b = uchar(m_color.blue());
    const uchar g = uchar(m_color.green());
    const uchar r = uchar(m_color.red());
    if (m_mode == Mode::NotXor) {
        // not (pen xor pixel) is (not pen) xor pixel.
        const uchar nb = uchar(~b);
        const uchar ng = uchar(~g);
        const uchar nr = uchar(~r);
        for (const QRect& run : runs) {
            uchar* px = bits + run.y() * stride + 3 * qsizetype(run.x());
            for (int n = run.width(); n > 0; --n, px += 3) {
                px[0] ^= nb;
                px[1] ^= ng;
                px[2] ^= nr;
            }
        }
        return;
    }
    for (const QRect& run : runs) {
        uchar* px = bits + run.y() * stride + 3 * qsizetype(run.x());
        for (int n = run.width(); n > 0; --n, px += 3) {
            px[0] = b;
            px[1] = g;
            px[2] = r;
        }
    }
}

} // namespace reference
