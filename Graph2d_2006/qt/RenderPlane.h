#pragma once

#include <cstdint>

#include "Graph2d_2006/FigureParity.h"
#include "Graph2d_2006/PlaneDrawing.h"
#include "ui/Canvas.h"

// A plane for a picture wanted only as it stands at the end: what is painted
// over the pixels is painted at once, as in the windows, but inverting
// figures are only counted, and those drawn an odd number of times are drawn
// when the picture is asked for. A run draws its wheel twice in each place and
// the fixed circle once a step, so a long run costs little more than its
// trace. The pixels are those of the windows' plane.
class RenderPlane : public PlaneDrawing {
public:
    explicit RenderPlane(int size);

    void ClearPlane(std::uint8_t R, std::uint8_t G, std::uint8_t B) override;
    void setPenWidth(int width) override { m_penWidth = width; }
    void setRasterMode(RasterMode mode) override;

    // Off, every figure is drawn as it comes, as the windows draw it.
    void setDeferring(bool on);
    // Told of the areas each figure drawn from now on may have changed (not
    // of ClearPlane, which paints everything), while figures are drawn as
    // they come.
    void setChangedHandler(std::function<void(const QRect&)> handler) {
        m_canvas.setChangedHandler(std::move(handler));
    }
    // The picture with every counted figure drawn.
    const QImage& image();
    int width() const { return m_canvas.width(); }

protected:
    int planeWidth() const override { return m_canvas.width(); }
    int planeHeight() const override { return m_canvas.height(); }
    void paintLine(int x1, int y1, int x2, int y2, TRgb colour) override;
    void paintLineOver(int x1, int y1, int x2, int y2, TRgb colour) override;
    void paintEllipse(int x1, int y1, int x2, int y2, TRgb colour) override;

private:
    // Counted if it inverts and counting is on, else painted now.
    void take(const Figure& figure);
    void paint(const Figure& figure, ui::Canvas::Mode mode);
    // A counted figure whose drawings fall in layers with lines laid between
    // them: each pixel it covers gets the drawings made after the pixel was
    // last laid over.
    void paintByLayer(const FigureParity::Drawn& drawn);
    std::uint32_t layerOf(int x, int y) const;
    void flush();
    void forgetLayers();

    ui::Canvas m_canvas;
    FigureParity m_parity;
    int m_penWidth = 1;
    RasterMode m_mode = RasterMode::Copy;
    bool m_deferring = true;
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
