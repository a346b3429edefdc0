#include "Graph2d_2006/qt/Draw2D.h"

#include <QColor>

#include <algorithm>
#include <cstring>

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
    if (rows > 0) {
        uchar* first = c.scanLine(0);
        for (int j = 0; j < cols; ++j) {
            first[3 * j] = B;
            first[3 * j + 1] = G;
            first[3 * j + 2] = R;
        }
        // Every row is the same: copied whole, which is many times faster
        // than laying each pixel's three bytes again (the plane is cleared
        // at start and at every Setting).
        for (int i = 1; i < rows; ++i) {
            std::memcpy(c.scanLine(i), first, std::size_t(cols) * 3);
        }
    }
    Image1->repaintNow();
}

void TDraw2D::setRasterMode(RasterMode mode) {
    canvas().setMode(mode == RasterMode::Copy ? ui::Canvas::Mode::Copy : ui::Canvas::Mode::NotXor);
}

void TDraw2D::paintLine(int x1, int y1, int x2, int y2, TRgb colour) {
    ui::Canvas& c = canvas();
    c.setPenColor(QColor(colour.r, colour.g, colour.b));
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

void TDraw2D::paintLineOver(int x1, int y1, int x2, int y2, TRgb colour) {
    ui::Canvas& c = canvas();
    const ui::Canvas::Mode mode = c.mode();
    c.setMode(ui::Canvas::Mode::Copy);
    paintLine(x1, y1, x2, y2, colour);
    c.setMode(mode);
}

void TDraw2D::paintEllipse(int x1, int y1, int x2, int y2, TRgb colour) {
    ui::Canvas& c = canvas();
    c.setPenColor(QColor(colour.r, colour.g, colour.b));
    c.ellipse(x1, y1, x2, y2);
}
