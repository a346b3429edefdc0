/*
 * Maps world coordinates to pixels and passes them to the subclass's paint functions; until
 * SetWindow succeeds, the zero scales and offsets send every finite point to pixel (0, 0).
 */
#include "Graph2d_2006/PlaneDrawing.h"

#include "Graph2d_2006/FloatCheck.h"

void PlaneDrawing::SetWindow(double X1, double X2, double Y1, double Y2) {
    // The parameters hide the members of the same names, which keep their values.
    PlaneMapping::SetWindow(planeWidth(), planeHeight(), X1, X2, Y1, Y2);
}

void PlaneDrawing::DrawLine(TVector P1, TVector P2, std::uint8_t R, std::uint8_t G,
                            std::uint8_t B) {
    const int x1 = ScreenX(P1.x);
    const int y1 = ScreenY(P1.y);
    const int x2 = ScreenX(P2.x);
    const int y2 = ScreenY(P2.y);
    paintLine(x1, y1, x2, y2, TRgb{R, G, B});
}

void PlaneDrawing::DrawLineOver(TVector P1, TVector P2, TRgb c) {
    const int x1 = ScreenX(P1.x);
    const int y1 = ScreenY(P1.y);
    const int x2 = ScreenX(P2.x);
    const int y2 = ScreenY(P2.y);
    paintLineOver(x1, y1, x2, y2, c);
}

void PlaneDrawing::DrawCircle(TVector S, double Radius, std::uint8_t R, std::uint8_t G,
                              std::uint8_t B) {
    // Each axis has its own scale, so unequal scales give an ellipse. With ScaleX 2, OffsetX 0,
    // S.x 5 and Radius 3, right is 16 and left 4.
    const int right = ScreenX(store(Ext(S.x) + Ext(Radius)));
    const int top = ScreenY(store(Ext(S.y) + Ext(Radius)));
    const int left = ScreenX(store(Ext(S.x) - Ext(Radius)));
    const int bottom = ScreenY(store(Ext(S.y) - Ext(Radius)));
    paintEllipse(right, top, left, bottom, TRgb{R, G, B});
}
