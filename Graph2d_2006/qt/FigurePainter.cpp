#include "Graph2d_2006/qt/FigurePainter.h"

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

ui::Canvas::Mode canvasMode(RasterMode mode) {
    return mode == RasterMode::Copy ? ui::Canvas::Mode::Copy : ui::Canvas::Mode::NotXor;
}

} // namespace

void FigurePainter::setRasterMode(RasterMode mode) {
    // Painting over counted figures needs them drawn first.
    if (mode == RasterMode::Copy) {
        flush();
    }
    m_canvas.setMode(canvasMode(mode));
}

void FigurePainter::setDeferring(bool on) {
    if (!on) {
        flush();
    }
    m_deferring = on;
}

void FigurePainter::forget() {
    m_parity.clear();
    forgetLayers();
}

Figure FigurePainter::figure(Figure::Kind kind, int x1, int y1, int x2, int y2, TRgb colour) const {
    return Figure{kind, std::uint8_t(m_canvas.penWidth()), colour, x1, y1, x2, y2};
}

void FigurePainter::line(int x1, int y1, int x2, int y2, TRgb colour) {
    if (counting()) {
        m_parity.toggle(figure(Figure::Kind::Line, x1, y1, x2, y2, colour), m_layer);
        return;
    }
    m_canvas.setPenColor(QColor(colour.r, colour.g, colour.b));
    m_canvas.moveTo(x1, y1);
    m_canvas.lineTo(x2, y2);
}

void FigurePainter::ellipse(int x1, int y1, int x2, int y2, TRgb colour) {
    if (counting()) {
        m_parity.toggle(figure(Figure::Kind::Ellipse, x1, y1, x2, y2, colour), m_layer);
        return;
    }
    m_canvas.setPenColor(QColor(colour.r, colour.g, colour.b));
    m_canvas.ellipse(x1, y1, x2, y2);
}

void FigurePainter::lineOver(int x1, int y1, int x2, int y2, TRgb colour) {
    // With nothing counted, every later figure comes after the line
    // everywhere; a line from a pixel to itself lays nothing.
    if (m_deferring && !m_parity.empty() && (x1 != x2 || y1 != y2)) {
        if (m_layer < kLastLayer) {
            lay(figure(Figure::Kind::Line, x1, y1, x2, y2, colour));
            return;
        }
        flush();
    }
    const ui::Canvas::Mode mode = m_canvas.mode();
    m_canvas.setMode(ui::Canvas::Mode::Copy);
    line(x1, y1, x2, y2, colour);
    m_canvas.setMode(mode);
}

void FigurePainter::lay(const Figure& line) {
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
    const auto within = [](std::int64_t v, int size) {
        return int(std::clamp<std::int64_t>(v, 0, size - 1));
    };
    const int w = m_laid.width();
    const int h = m_laid.height();
    const QRect reach(QPoint(within(std::min(line.x1, line.x2) - pad, w),
                             within(std::min(line.y1, line.y2) - pad, h)),
                      QPoint(within(std::max(line.x1, line.x2) + pad, w),
                             within(std::max(line.y1, line.y2) + pad, h)));
    m_laidArea |= reach;
    // The same line on the layer canvas covers the same pixels.
    m_laid.setMode(ui::Canvas::Mode::Copy);
    m_laid.setPenWidth(line.penWidth);
    m_laid.setPenColor(QColor(int(m_layer >> 16), int(m_layer >> 8 & 0xFF), int(m_layer & 0xFF)));
    m_laid.moveTo(line.x1, line.y1);
    m_laid.lineTo(line.x2, line.y2);
    paint(line, ui::Canvas::Mode::Copy);
}

void FigurePainter::paint(const Figure& f, ui::Canvas::Mode mode) {
    // The canvas keeps its own mode and pen for the figures that follow.
    const ui::Canvas::Mode keptMode = m_canvas.mode();
    const int keptWidth = m_canvas.penWidth();
    m_canvas.setMode(mode);
    m_canvas.setPenWidth(f.penWidth);
    m_canvas.setPenColor(QColor(f.colour.r, f.colour.g, f.colour.b));
    if (f.kind == Figure::Kind::Line) {
        m_canvas.moveTo(f.x1, f.y1);
        m_canvas.lineTo(f.x2, f.y2);
    } else {
        m_canvas.ellipse(f.x1, f.y1, f.x2, f.y2);
    }
    m_canvas.setMode(keptMode);
    m_canvas.setPenWidth(keptWidth);
}

std::uint32_t FigurePainter::layerOf(int x, int y) const {
    const uchar* px = m_laid.image().constScanLine(y) + 3 * x;
    const std::uint32_t layer = std::uint32_t(px[2]) << 16 | std::uint32_t(px[1]) << 8 | px[0];
    return layer == kNoLayer ? 0 : layer;
}

void FigurePainter::paintByLayer(const FigureParity::Drawn& drawn) {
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

void FigurePainter::flush() {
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

void FigurePainter::forgetLayers() {
    if (m_layer != 0) {
        m_laidStale = true;
        m_layer = 0;
    }
}
