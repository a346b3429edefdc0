#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QVarLengthArray>

#include <functional>
#include <vector>

namespace reference {

// The plane's canvas as it was before the core raster: a 24-bit QImage (bytes
// B, G, R) drawn on through QPainter, its thin ellipses and fills by the
// painter, its wide outlines read from masks the painter draws. Kept,
// unchanged but for its name, as the reference the raster's pixels are held
// to. Lines cover their start pixel and not their end pixel; ellipses are
// filled with the white brush under the current raster mode.
class PainterCanvas {
public:
    enum class Mode { Copy, NotXor };

    PainterCanvas();

    void resize(int width, int height);
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    void setPenColor(QColor color) { m_color = color; }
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

    // Called, for every line or ellipse, with areas that together cover every
    // pixel it may have changed.
    void setChangedHandler(std::function<void(const QRect&)> handler) {
        m_changed = std::move(handler);
    }

private:
    // An ellipse's outline as horizontal runs of pixels, relative to the
    // top-left corner of its box: y, first and last x of each run.
    struct Run {
        int y;
        int x0;
        int x1;
    };
    using Outline = std::vector<Run>;
    // An outline as kept: its runs, the box they span (relative to the
    // ellipse's box) and whether the mask it was read from held all of it.
    struct KeptOutline {
        Outline runs;
        QRect bounds;
        bool whole = true;
    };

    // Horizontal runs of pixels, each a rectangle one pixel high.
    using Runs = QVarLengthArray<QRect, 1024>;

    using Areas = QVarLengthArray<QRect, 64>;

    template <typename Paint> void paint(const Areas& areas, Paint&& draw);
    Areas coverRuns(const Runs& runs) const;
    void fillRuns(const Runs& runs);
    void report(const Areas& areas) const;
    QRect touched(qint64 x1, qint64 y1, qint64 x2, qint64 y2, int spread = 1) const;
    const KeptOutline& outline(int width, int height);
    void addLineRuns(QPoint shift, QPoint from, QPoint to, Runs& runs) const;

    QImage m_image;
    QColor m_color = Qt::black;
    int m_width = 1;
    Mode m_mode = Mode::Copy;
    QPoint m_pos;
    std::function<void(const QRect&)> m_changed;
    QHash<quint64, KeptOutline> m_outlines;
};

} // namespace reference
