#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>

#include "Graph2d_2006/Raster.h"

namespace ui {

// The plane's raster as Qt sees it: a QImage (Format_BGR888) over the
// raster's own buffer, not a copy, and the pen and figures in Qt's types. The
// pixels are drawn by the raster.
class Canvas {
public:
    using Mode = Raster::Mode;

    Canvas();
    // The image refers to this canvas's own buffer.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void resize(int width, int height);
    int width() const { return m_raster.width(); }
    int height() const { return m_raster.height(); }

    void setPenColor(QColor color) {
        m_raster.setPenColor(TRgb{std::uint8_t(color.red()), std::uint8_t(color.green()),
                                  std::uint8_t(color.blue())});
    }
    void setPenWidth(int width) { m_raster.setPenWidth(width); }
    int penWidth() const { return m_raster.penWidth(); }
    void setMode(Mode mode) { m_raster.setMode(mode); }
    Mode mode() const { return m_raster.mode(); }

    void moveTo(int x, int y) { m_raster.moveTo(x, y); }
    QPoint position() const { return QPoint(m_raster.positionX(), m_raster.positionY()); }
    void lineTo(int x, int y) {
        unshare();
        m_raster.lineTo(x, y);
    }
    // The ellipse inscribed in the box with the two opposite corners, given
    // in any order.
    void ellipse(int x1, int y1, int x2, int y2) {
        unshare();
        m_raster.ellipse(x1, y1, x2, y2);
    }

    // Direct access to the bytes of a row; nothing is marked for repainting.
    uchar* scanLine(int row) {
        unshare();
        return m_raster.scanLine(row);
    }
    // The pixels, over the raster's buffer. A copy of it kept elsewhere (a
    // picture taken before a change, the clipboard's) keeps the pixels it
    // was taken with, as a QImage does.
    const QImage& image() const { return m_image; }
    // The raster itself, for drawing on it as the canvas does.
    Raster& raster() {
        unshare();
        return m_raster;
    }

    // Called, for every line or ellipse, with areas that together cover every
    // pixel it may have changed.
    void setChangedHandler(std::function<void(const QRect&)> handler);

private:
    void wrap();
    // Before the pixels change: if a copy of the image is held elsewhere, it
    // keeps the buffer as it is and the raster goes on with a copy.
    void unshare() {
        if (!m_image.isDetached() && !m_image.isNull()) {
            m_raster.detach();
            wrap();
        }
    }

    Raster m_raster;
    QImage m_image;
};

} // namespace ui
