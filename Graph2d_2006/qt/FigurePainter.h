#pragma once

#include <cstdint>

#include "Graph2d_2006/FigureParity.h"
#include "Graph2d_2006/PlaneDrawing.h"
#include "ui/Canvas.h"

// The plane's figures on a canvas, with the canvas's own pen width and mode.
// What is painted over the pixels is painted at once; inverting figures are
// painted at once too, or, while deferring, only counted, and those drawn an
// odd number of times are drawn when the counted figures are flushed. A run
// draws its wheel twice in each place and the fixed circle once a step, so a
// long run deferred costs little more than its trace; the pixels after a
// flush are those of every figure drawn as it came. The file renders and the
// windows' Finish share it.
class FigurePainter {
public:
    explicit FigurePainter(ui::Canvas& canvas) : m_canvas(canvas) {}
    FigurePainter(const FigurePainter&) = delete;
    FigurePainter& operator=(const FigurePainter&) = delete;

    void setPenWidth(int width) { m_canvas.setPenWidth(width); }
    void setRasterMode(RasterMode mode);
    // On, inverting figures are counted; off, the counted ones are drawn and
    // every figure is drawn as it comes.
    void setDeferring(bool on);
    bool deferring() const { return m_deferring; }
    // Draws the counted figures; deferring goes on.
    void flush();
    // The canvas was painted anew (cleared, resized): what was counted lies
    // under it.
    void forget();

    // A line covering its start pixel and not its end pixel.
    void line(int x1, int y1, int x2, int y2, TRgb colour);
    // The same line painted over the pixels, whatever the mode.
    void lineOver(int x1, int y1, int x2, int y2, TRgb colour);
    // The ellipse inscribed in the box with these opposite corners.
    void ellipse(int x1, int y1, int x2, int y2, TRgb colour);

private:
    Figure figure(Figure::Kind kind, int x1, int y1, int x2, int y2, TRgb colour) const;
    // An inverting figure is counted now rather than drawn.
    bool counting() const { return m_deferring && m_canvas.mode() == ui::Canvas::Mode::NotXor; }
    // A line laid over counted figures, in a layer of its own.
    void lay(const Figure& line);
    void paint(const Figure& figure, ui::Canvas::Mode mode);
    // A counted figure whose drawings fall in layers with lines laid between
    // them: each pixel it covers gets the drawings made after the pixel was
    // last laid over.
    void paintByLayer(const FigureParity::Drawn& drawn);
    std::uint32_t layerOf(int x, int y) const;
    void forgetLayers();

    ui::Canvas& m_canvas;
    FigureParity m_parity;
    bool m_deferring = false;
    // Lines laid over counted figures since they were last drawn, and where:
    // each pixel holds the layer it was last laid over in, as its colour
    // (white: none). Made at the first such line; once the layers are
    // forgotten, the area laid over is whitened again when the next line
    // needs it, not at the end of every picture.
    std::uint32_t m_layer = 0;
    ui::Canvas m_laid;
    QRect m_laidArea;
    bool m_laidStale = false;
};
