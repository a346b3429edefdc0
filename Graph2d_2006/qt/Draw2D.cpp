#include "Graph2d_2006/qt/Draw2D.h"

#include <QColor>

#include <algorithm>
#include <cstring>

#include "Graph2d_2006/qt/FigurePainter.h"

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
    m_figures = std::make_unique<FigurePainter>(Image1->canvas());
    place(363, 99);
    setClientSize(508, 527);
    show();
}

TDraw2D::~TDraw2D() = default;

void TDraw2D::SetPlaneSize(int Width, int Height) {
    // A new picture, white: nothing counted lies on it.
    m_figures->forget();
    Panel1->resize(Width, Height);
    Image1->setPictureSize(Width, Height);
    show();
}

void TDraw2D::ClearPlane(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    // Whatever was counted lies under the new paint.
    m_figures->forget();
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

void TDraw2D::setPenWidth(int width) {
    m_figures->setPenWidth(width);
}

void TDraw2D::setRasterMode(RasterMode mode) {
    m_figures->setRasterMode(mode);
}

void TDraw2D::setDeferring(bool on) {
    m_figures->setDeferring(on);
}

void TDraw2D::paintLine(int x1, int y1, int x2, int y2, TRgb colour) {
    m_figures->line(x1, y1, x2, y2, colour);
}

void TDraw2D::paintLineOver(int x1, int y1, int x2, int y2, TRgb colour) {
    m_figures->lineOver(x1, y1, x2, y2, colour);
}

void TDraw2D::paintEllipse(int x1, int y1, int x2, int y2, TRgb colour) {
    m_figures->ellipse(x1, y1, x2, y2, colour);
}
