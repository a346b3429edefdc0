#include "Graph2d_2006/qt/RenderPlane.h"

#include <algorithm>
#include <cstring>

namespace {

// The layers a pixel of the layer canvas can tell apart: its colour is the
// layer, white is none.
constexpr std::uint32_t kNoLayer = 0xFFFFFF;
constexpr std::uint32_t kLastLayer = kNoLayer - 1;

// How far a figure's pixels may reach past its box: the pen, and the pixels
// a thin outline sticks out at the ends of a flat ellipse. That overhang grows
// with the flatness (about 60 pixels for a 600 x 3 box, 208 for 2047 x 3);
// circles on a window of square pixels, which the scale link keeps, stay
// well within this reach.
constexpr int kReach = 40;

} // namespace

RenderPlane::RenderPlane(int size) {
    m_canvas.resize(size, size);
}

void RenderPlane::ClearPlane(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    // Whatever was counted lies under the new paint.
    m_parity.clear();
    forgetLayers();
    for (int i = 0; i < m_canvas.height(); ++i) {
        uchar* px = m_canvas.scanLine(i);
        for (int j = 0; j < m_canvas.width(); ++j) {
            *px++ = B;
            *px++ = G;
            *px++ = R;
        }
    }
}

void RenderPlane::setRasterMode(RasterMode mode) {
    // Painting over counted figures needs them drawn first.
    if (mode == RasterMode::Copy) {
        flush();
    }
    m_mode = mode;
}

void RenderPlane::setDeferring(bool on) {
    flush();
    m_deferring = on;
}

const QImage& RenderPlane::image() {
    flush();
    return m_canvas.image();
}

void RenderPlane::paintLine(int x1, int y1, int x2, int y2, TRgb colour) {
    take(Figure{Figure::Kind::Line, std::uint8_t(m_penWidth), colour, x1, y1, x2, y2});
}

void RenderPlane::paintEllipse(int x1, int y1, int x2, int y2, TRgb colour) {
    take(Figure{Figure::Kind::Ellipse, std::uint8_t(m_penWidth), colour, x1, y1, x2, y2});
}

void RenderPlane::paintLineOver(int x1, int y1, int x2, int y2, TRgb colour) {
    const Figure line{Figure::Kind::Line, std::uint8_t(m_penWidth), colour, x1, y1, x2, y2};
    // With nothing counted, every later figure comes after the line
    // everywhere; a line from a pixel to itself lays nothing.
    if (!m_deferring || m_parity.empty() || (x1 == x2 && y1 == y2)) {
        paint(line, ui::Canvas::Mode::Copy);
        return;
    }
    if (m_layer == kLastLayer) {
        flush();
        paint(line, ui::Canvas::Mode::Copy);
        return;
    }
    ++m_layer;
    if (m_laid.width() != m_canvas.width() || m_laid.height() != m_canvas.height()) {
        m_laid.resize(m_canvas.width(), m_canvas.height());
        m_laidStale = false;
        m_laidArea = {};
    } else if (m_laidStale) {
        for (int y = m_laidArea.top(); y <= m_laidArea.bottom(); ++y) {
            std::memset(m_laid.scanLine(y) + 3 * m_laidArea.left(), 0xFF,
                        3 * std::size_t(m_laidArea.width()));
        }
        m_laidStale = false;
        m_laidArea = {};
    }
    // Where it may reach, as the canvas reports its changes.
    const std::int64_t pad = std::int64_t(line.penWidth) + 1;
    const QRect reach = QRect(
        QPoint(int(std::clamp<std::int64_t>(std::min(x1, x2) - pad, 0, m_laid.width() - 1)),
               int(std::clamp<std::int64_t>(std::min(y1, y2) - pad, 0, m_laid.height() - 1))),
        QPoint(int(std::clamp<std::int64_t>(std::max(x1, x2) + pad, 0, m_laid.width() - 1)),
               int(std::clamp<std::int64_t>(std::max(y1, y2) + pad, 0, m_laid.height() - 1))));
    m_laidArea |= reach;
    // The same line on the layer canvas covers the same pixels.
    m_laid.setMode(ui::Canvas::Mode::Copy);
    m_laid.setPenWidth(line.penWidth);
    m_laid.setPenColor(QColor(int(m_layer >> 16), int(m_layer >> 8 & 0xFF), int(m_layer & 0xFF)));
    m_laid.moveTo(x1, y1);
    m_laid.lineTo(x2, y2);
    paint(line, ui::Canvas::Mode::Copy);
}

void RenderPlane::take(const Figure& figure) {
    if (m_deferring && m_mode == RasterMode::NotXor) {
        m_parity.toggle(figure, m_layer);
    } else {
        paint(figure,
              m_mode == RasterMode::Copy ? ui::Canvas::Mode::Copy : ui::Canvas::Mode::NotXor);
    }
}

void RenderPlane::paint(const Figure& f, ui::Canvas::Mode mode) {
    m_canvas.setMode(mode);
    m_canvas.setPenWidth(f.penWidth);
    m_canvas.setPenColor(QColor(f.colour.r, f.colour.g, f.colour.b));
    if (f.kind == Figure::Kind::Line) {
        m_canvas.moveTo(f.x1, f.y1);
        m_canvas.lineTo(f.x2, f.y2);
    } else {
        m_canvas.ellipse(f.x1, f.y1, f.x2, f.y2);
    }
}

std::uint32_t RenderPlane::layerOf(int x, int y) const {
    const uchar* px = m_laid.image().constScanLine(y) + 3 * x;
    const std::uint32_t layer = std::uint32_t(px[2]) << 16 | std::uint32_t(px[1]) << 8 | px[0];
    return layer == kNoLayer ? 0 : layer;
}

void RenderPlane::paintByLayer(const FigureParity::Drawn& drawn) {
    const Figure& f = drawn.figure;
    // A white pen inverts nothing.
    if (f.colour.r == 255 && f.colour.g == 255 && f.colour.b == 255) {
        return;
    }
    // The figure inverts every pixel it covers and only those, so the pixels
    // that change when it is drawn once are the ones it covers; where the
    // drawings after the pixel was laid over are even, it is put back.
    const auto clamp = [](std::int64_t v, int high) {
        return int(std::clamp<std::int64_t>(v, 0, high));
    };
    const int w = m_canvas.width();
    const int h = m_canvas.height();
    const int left = clamp(std::int64_t(std::min(f.x1, f.x2)) - kReach, w);
    const int right = clamp(std::int64_t(std::max(f.x1, f.x2)) + kReach + 1, w);
    const int top = clamp(std::int64_t(std::min(f.y1, f.y2)) - kReach, h);
    const int bottom = clamp(std::int64_t(std::max(f.y1, f.y2)) + kReach + 1, h);
    if (left >= right || top >= bottom) {
        return;
    }
    const QImage before = m_canvas.image().copy(left, top, right - left, bottom - top);
    paint(f, ui::Canvas::Mode::NotXor);
    std::vector<std::uint32_t> layers = drawn.earlier;
    layers.push_back(drawn.last);
    for (int y = top; y < bottom; ++y) {
        uchar* row = m_canvas.scanLine(y) + 3 * left;
        const uchar* old = before.constScanLine(y - top);
        for (int x = left; x < right; ++x, row += 3, old += 3) {
            if (std::memcmp(row, old, 3) == 0) {
                continue;
            }
            const auto after = std::lower_bound(layers.begin(), layers.end(), layerOf(x, y));
            if ((layers.end() - after) % 2 == 0) {
                std::memcpy(row, old, 3);
            }
        }
    }
}

void RenderPlane::flush() {
    if (!m_parity.empty()) {
        for (const FigureParity::Drawn& drawn : m_parity.take()) {
            // Drawn once, after every line laid: as without layers.
            if (drawn.earlier.empty() && drawn.last == m_layer) {
                paint(drawn.figure, ui::Canvas::Mode::NotXor);
            } else {
                paintByLayer(drawn);
            }
        }
    }
    forgetLayers();
}

void RenderPlane::forgetLayers() {
    if (m_layer != 0) {
        m_laidStale = true;
        m_layer = 0;
    }
}
