#pragma once

#include <QWidget>

#include "Graph2d_2006/PlaneMapping.h"
#include "Graph2d_2006/Transforms.h"
#include "Graph2d_2006/Vector.h"
#include "ui/Form.h"
#include "ui/ImageView.h"

// The drawing plane: a window holding a 24-bit image on which everything is
// drawn in world coordinates. It keeps the mapping and, for its driver, the
// window bounds, the number of turns, the current colour and the step motion;
// none of its operations read those.
class TDraw2D : public ui::Form, public PlaneMapping {
    Q_OBJECT
public:
    TDraw2D();

    QWidget* Panel1 = nullptr;
    ui::ImageView* Image1 = nullptr;

    double X1 = 0;
    double X2 = 0;
    double Y1 = 0;
    double Y2 = 0;
    double Turns = 0;
    TRgb CurColor;
    TMatrix Motion;

    ui::Canvas& canvas() { return Image1->canvas(); }

    void SetPlaneSize(int Width, int Height);
    void ClearPlane(std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void SetWindow(double X1, double X2, double Y1, double Y2);
    void DrawLine(TVector P1, TVector P2, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void DrawCircle(TVector S, double Radius, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void DrawLine(TVector P1, TVector P2, TRgb c) { DrawLine(P1, P2, c.r, c.g, c.b); }
    void DrawCircle(TVector S, double Radius, TRgb c) { DrawCircle(S, Radius, c.r, c.g, c.b); }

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
};
