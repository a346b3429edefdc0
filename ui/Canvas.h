#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>

namespace ui {

// A 24-bit pixel image (bytes B, G, R) with a pen, drawn on through QPainter.
// Lines cover their start pixel and not their end pixel; ellipses are filled
// with the white brush under the current raster mode.
class Canvas {
public:
    enum class Mode { Copy, NotXor };

    Canvas();

    void resize(int width, int height);
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    void setPenColor(QColor color) { m_color = color; }
    QColor penColor() const { return m_color; }
    void setPenWidth(int width) { m_width = width; }
    int penWidth() const { return m_width; }
    void setMode(Mode mode) { m_mode = mode; }
    Mode mode() const { return m_mode; }

    void moveTo(int x, int y) { m_pos = QPoint(x, y); }
    QPoint position() const { return m_pos; }
    void lineTo(int x, int y);
    // The ellipse inscribed in the box with the two opposite corners, given
    // in any order.
    void ellipse(int x1, int y1, int x2, int y2);

    // Direct access to the bytes of a row; nothing is marked for repainting.
    uchar* scanLine(int row) { return m_image.scanLine(row); }
    const QImage& image() const { return m_image; }

    // Called with the area every line or ellipse touched.
    void setChangedHandler(std::function<void(const QRect&)> handler) {
        m_changed = std::move(handler);
    }

private:
    template <typename Paint> void paint(const QRect& area, Paint&& draw);
    QRect touched(qint64 x1, qint64 y1, qint64 x2, qint64 y2) const;

    QImage m_image;
    QColor m_color = Qt::black;
    int m_width = 1;
    Mode m_mode = Mode::Copy;
    QPoint m_pos;
    std::function<void(const QRect&)> m_changed;
};

} // namespace ui
