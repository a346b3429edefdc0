/*
 * Draws coloured lines and circles, given in world coordinates, on a 24-bit image inside a window.
 * Each end point or corner goes through ScreenX and ScreenY of the inherited mapping, and the
 * resulting pixels go to the image's canvas. SetWindow sets that mapping from the image's size, so
 * it has to come before drawing.
 */
#include "Graph2d_2006/Draw2D.h"

#include <QColor>

#include <algorithm>

#include "Graph2d_2006/FloatCheck.h"

TDraw2D::TDraw2D() : ui::Form(QStringLiteral("2D Graphic Plane")) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(10);
    setFont(f);
    Panel1 = new QWidget(this);
    Panel1->setGeometry(0, 0, 500, 500);
    Image1 = new ui::ImageView(Panel1);
    Image1->setPictureSize(500, 500);
    place(363, 99);
    setClientSize(508, 527);
    show();
}

void TDraw2D::SetPlaneSize(int Width, int Height) {
    Panel1->resize(Width, Height);
    Image1->setPictureSize(Width, Height);
    show();
}

void TDraw2D::ClearPlane(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    ui::Canvas& c = canvas();
    // The control's size bounds the loops; it never exceeds the picture.
    const int rows = std::min(Image1->height(), c.height());
    const int cols = std::min(Image1->width(), c.width());
    for (int i = 0; i < rows; ++i) {
        // Three bytes a pixel, blue first. The pointer is fetched for each row, so rows need not
        // adjoin in memory.
        uchar* px = c.scanLine(i);
        for (int j = 0; j < cols; ++j) {
            *px++ = B;
            *px++ = G;
            *px++ = R;
        }
    }
    Image1->repaintNow();
}

void TDraw2D::SetWindow(double X1, double X2, double Y1, double Y2) {
    // Uses the control's size at this moment; SetPlaneSize leaves the mapping alone, so call this
    // again after it.
    PlaneMapping::SetWindow(Image1->width(), Image1->height(), X1, X2, Y1, Y2);
}

void TDraw2D::DrawLine(TVector P1, TVector P2, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    ui::Canvas& c = canvas();
    c.setPenColor(QColor(R, G, B));
    const int x1 = ScreenX(P1.x);
    const int y1 = ScreenY(P1.y);
    c.moveTo(x1, y1);
    const int x2 = ScreenX(P2.x);
    const int y2 = ScreenY(P2.y);
    c.lineTo(x2, y2);
}

void TDraw2D::DrawCircle(TVector S, double Radius, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    // The bounding box: centre (3, 2) with radius 1 gives corners (4, 3) and (2, 1), each mapped
    // separately.
    const int right = ScreenX(store(Ext(S.x) + Ext(Radius)));
    const int top = ScreenY(store(Ext(S.y) + Ext(Radius)));
    const int left = ScreenX(store(Ext(S.x) - Ext(Radius)));
    const int bottom = ScreenY(store(Ext(S.y) - Ext(Radius)));
    ui::Canvas& c = canvas();
    c.setPenColor(QColor(R, G, B));
    c.ellipse(right, top, left, bottom);
}
