#pragma once

#include <QWidget>

#include <memory>

#include "Graph2d_2006/PlaneDrawing.h"
#include "Graph2d_2006/Transforms.h"
#include "Graph2d_2006/Vector.h"
#include "ui/Form.h"
#include "ui/ImageView.h"

class FigurePainter;

// The drawing plane: a window holding a 24-bit image on which everything is
// drawn in world coordinates (PlaneDrawing), through the image's canvas.
class TDraw2D : public ui::Form, public PlaneDrawing {
    Q_OBJECT
public:
    TDraw2D();
    ~TDraw2D() override;

    QWidget* Panel1 = nullptr;
    ui::ImageView* Image1 = nullptr;

    ui::Canvas& canvas() { return Image1->canvas(); }

    void SetPlaneSize(int Width, int Height);
    using PlaneDrawing::ClearPlane;
    void ClearPlane(std::uint8_t R, std::uint8_t G, std::uint8_t B) override;
    void setPenWidth(int width) override;
    void setRasterMode(RasterMode mode) override;
    // Off unless a run is finishing (PanelCore turns it on and off): the
    // inverting figures then wait, counted, until it is turned off again, and
    // only the picture as it stands then is ever shown.
    void setDeferring(bool on) override;

    // The transforms touch no state of the plane.
    static void VecTimesMat(TVector V, TMatrix M, TVector& Res) { ::VecTimesMat(V, M, Res); }
    static void TranslationMat(TVector T, TMatrix& M) { ::TranslationMat(T, M); }
    static void RotationMat(TMatrix& M, double Angle) { ::RotationMat(M, Angle); }
    static void MatTimesMat(TMatrix A, TMatrix B, TMatrix& C) { ::MatTimesMat(A, B, C); }
    static void RotationAbout(TVector S, TMatrix& M, double Angle) { ::RotationAbout(S, M, Angle); }
    static void RollStepMat(TVector S0, TVector S1, double BigR, double SmallR, double Step,
                            bool Inside, TMatrix& M) {
        ::RollStepMat(S0, S1, BigR, SmallR, Step, Inside, M);
    }

protected:
    int planeWidth() const override { return Image1->width(); }
    int planeHeight() const override { return Image1->height(); }
    void paintLine(int x1, int y1, int x2, int y2, TRgb colour) override;
    void paintLineOver(int x1, int y1, int x2, int y2, TRgb colour) override;
    void paintEllipse(int x1, int y1, int x2, int y2, TRgb colour) override;

private:
    // On the image's canvas, as the file renders draw.
    std::unique_ptr<FigurePainter> m_figures;
};
