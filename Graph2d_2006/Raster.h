#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Graph2d_2006/Vector.h"

// The plane's pixels apart from any window system: a 24-bit image (bytes B,
// G, R, rows 4-byte aligned) that owns its buffer, with a pen, a raster mode
// and the two figures the plane draws. Lines cover their start pixel and not
// their end pixel; ellipses are filled with the white brush under Copy. The
// pixels are those the windows have always shown: thin ellipses and fills
// follow the integer midpoint rasteriser of Qt's raster paint engine, lines
// reaching far past the image its clipped one-pixel lines, and outlines with
// a pen 2 or more wide its stroker and scan converter (WideOutline), ported
// here. Ellipses past those lengths (more than 2048 pixels across with a wide
// pen, 2^23 - 1 or more with a thin one) are drawn straight on the image and
// clipped to it, as the painter drew them: the fill of the ellipse's path and
// of its stroke, or its cosmetic stroker's one-pixel lines.
class Raster {
public:
    enum class Mode { Copy, NotXor };

    // A rectangle of pixels.
    struct Box {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool isEmpty() const { return width <= 0 || height <= 0; }
        int right() const { return x + width - 1; }
        int bottom() const { return y + height - 1; }
        friend bool operator==(const Box&, const Box&) = default;
    };

    // A horizontal run of pixels relative to the top-left corner of an
    // ellipse's box: its row, first and last column.
    struct Run {
        int y;
        int x0;
        int x1;
    };
    using Outline = std::vector<Run>;

    Raster() = default;
    // One raster, one buffer.
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

    // White, every pixel.
    void resize(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Bytes from one row to the next.
    std::ptrdiff_t stride() const { return m_stride; }
    std::uint8_t* bits() { return m_pixels.get(); }
    const std::uint8_t* bits() const { return m_pixels.get(); }
    // Direct access to the bytes of a row; nothing is reported as changed.
    std::uint8_t* scanLine(int row) { return m_pixels.get() + row * m_stride; }
    const std::uint8_t* scanLine(int row) const { return m_pixels.get() + row * m_stride; }
    // The buffer, for whatever shows it (an image over it) to hold, so that
    // it outlives the raster's use of it.
    std::shared_ptr<std::uint8_t[]> buffer() const { return m_pixels; }
    // Moves on to a copy of the buffer, leaving the pixels as they are now to
    // whoever else holds the buffer.
    void detach();
    // Every pixel in one colour; nothing is reported as changed.
    void clear(TRgb colour);

    void setPenColor(TRgb colour) { m_colour = colour; }
    TRgb penColor() const { return m_colour; }
    void setPenWidth(int width) { m_penWidth = width; }
    int penWidth() const { return m_penWidth; }
    void setMode(Mode mode) { m_mode = mode; }
    Mode mode() const { return m_mode; }

    void moveTo(int x, int y) {
        m_x = x;
        m_y = y;
    }
    int positionX() const { return m_x; }
    int positionY() const { return m_y; }
    void lineTo(int x, int y);
    // The ellipse inscribed in the box with the two opposite corners, given
    // in any order.
    void ellipse(int x1, int y1, int x2, int y2);

    // Called, for every line or ellipse, with areas that together cover every
    // pixel it may have changed.
    void setChangedHandler(std::function<void(const Box&)> handler) {
        m_changed = std::move(handler);
    }

private:
    // Horizontal runs of pixels, each a box one pixel high, in image
    // coordinates.
    using Runs = std::vector<Box>;
    using Areas = std::vector<Box>;

    Areas coverRuns(const Runs& runs) const;
    void fillRuns(const Runs& runs, TRgb colour);
    void paintRun(const Box& run, TRgb colour);
    void report(const Areas& areas) const;
    Box touched(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) const;
    const Outline& outline(int width, int height);
    void addLineRuns(int shiftX, int shiftY, std::int64_t fromX, std::int64_t fromY,
                     std::int64_t toX, std::int64_t toY, Runs& runs) const;
    void farLine(std::int64_t fromX, std::int64_t fromY, std::int64_t toX, std::int64_t toY,
                 int acrossX, int acrossY);
    void midpointEllipse(int left, int top, int width, int height, bool pen, bool brush,
                         Runs& drawn);

    std::shared_ptr<std::uint8_t[]> m_pixels;
    int m_width = 0;
    int m_height = 0;
    std::ptrdiff_t m_stride = 0;
    TRgb m_colour;
    int m_penWidth = 1;
    Mode m_mode = Mode::Copy;
    int m_x = 0;
    int m_y = 0;
    std::function<void(const Box&)> m_changed;
    std::unordered_map<std::uint64_t, Outline> m_outlines;
};
