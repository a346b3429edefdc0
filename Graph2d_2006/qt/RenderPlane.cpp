/*
 * Keeps a square picture in memory and settles the counted inverting figures only when the picture
 * is read.
 */
#include "Graph2d_2006/qt/RenderPlane.h"

RenderPlane::RenderPlane(int size) {
    m_canvas.resize(size, size);
    m_figures.setDeferring(true);
}

void RenderPlane::ClearPlane(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    // Whatever was counted lies under the new paint.
    m_figures.forget();
    for (int i = 0; i < m_canvas.height(); ++i) {
        // Pixels are three bytes, blue first; each row is fetched anew because rows may be padded.
        uchar* px = m_canvas.scanLine(i);
        for (int j = 0; j < m_canvas.width(); ++j) {
            *px++ = B;
            *px++ = G;
            *px++ = R;
        }
    }
}

const QImage& RenderPlane::image() {
    m_figures.flush();
    return m_canvas.image();
}
