/*
 * Paints lines and ellipses onto a square canvas, either at once or, while deferring in NotXor
 * mode, by handing them to m_parity until flush paints what takeOdd returns. Both paint methods go
 * through take, which makes that choice. Reading the image, changing the deferring and switching
 * to Copy mode flush first, so that held figures reach the canvas before it is read or painted
 * over.
 */
#include "PictureFiles/RenderPlane.h"

RenderPlane::RenderPlane(int size) {
    m_canvas.resize(size, size);
}

void RenderPlane::ClearPlane(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    // Whatever was counted lies under the new paint.
    m_parity.clear();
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
    // The pen width and colour travel with the figure, as both may have changed by the time a held
    // figure is painted.
    take(Figure{Figure::Kind::Line, std::uint8_t(m_penWidth), colour, x1, y1, x2, y2});
}

void RenderPlane::paintEllipse(int x1, int y1, int x2, int y2, TRgb colour) {
    take(Figure{Figure::Kind::Ellipse, std::uint8_t(m_penWidth), colour, x1, y1, x2, y2});
}

void RenderPlane::take(const Figure& figure) {
    if (m_deferring && m_mode == RasterMode::NotXor) {
        m_parity.toggle(figure);
    } else {
        paint(figure);
    }
}

void RenderPlane::paint(const Figure& f) {
    m_canvas.setMode(m_mode == RasterMode::Copy ? ui::Canvas::Mode::Copy
                                                : ui::Canvas::Mode::NotXor);
    m_canvas.setPenWidth(f.penWidth);
    m_canvas.setPenColor(QColor(f.colour.r, f.colour.g, f.colour.b));
    if (f.kind == Figure::Kind::Line) {
        m_canvas.moveTo(f.x1, f.y1);
        m_canvas.lineTo(f.x2, f.y2);
    } else {
        m_canvas.ellipse(f.x1, f.y1, f.x2, f.y2);
    }
}

void RenderPlane::flush() {
    if (m_parity.empty()) {
        return;
    }
    // Figures are held only in NotXor mode, and paint takes the mode from m_mode, so it is set for
    // the loop and put back after.
    const RasterMode mode = m_mode;
    m_mode = RasterMode::NotXor;
    for (const Figure& f : m_parity.takeOdd()) {
        paint(f);
    }
    m_mode = mode;
}
