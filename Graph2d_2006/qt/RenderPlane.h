#pragma once

#include <cstdint>

#include "Graph2d_2006/PlaneDrawing.h"
#include "Graph2d_2006/qt/FigurePainter.h"
#include "ui/Canvas.h"

// A plane for a picture wanted only as it stands at the end: what is painted
// over the pixels is painted at once, as in the windows, but inverting
// figures are deferred (FigurePainter) until the picture is asked for, so a
// long run costs little more than its trace. The pixels are those of the
// windows' plane.
class RenderPlane : public PlaneDrawing {
public:
    explicit RenderPlane(int size);

    void ClearPlane(std::uint8_t R, std::uint8_t G, std::uint8_t B) override;
    void setPenWidth(int width) override { m_figures.setPenWidth(width); }
    void setRasterMode(RasterMode mode) override { m_figures.setRasterMode(mode); }

    // On from the start. Off, every figure is drawn as it comes, as the
    // windows draw it.
    void setDeferring(bool on) override { m_figures.setDeferring(on); }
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
    void paintLine(int x1, int y1, int x2, int y2, TRgb colour) override {
        m_figures.line(x1, y1, x2, y2, colour);
    }
    void paintLineOver(int x1, int y1, int x2, int y2, TRgb colour) override {
        m_figures.lineOver(x1, y1, x2, y2, colour);
    }
    void paintEllipse(int x1, int y1, int x2, int y2, TRgb colour) override {
        m_figures.ellipse(x1, y1, x2, y2, colour);
    }

private:
    ui::Canvas m_canvas;
    FigurePainter m_figures{m_canvas};
};
