#include "ui/OutsidePainter.h"

#include <QImage>
#include <QPainter>
#include <QPen>

namespace ui {

namespace {

QColor penColour(const Raster& raster) {
    const TRgb c = raster.penColor();
    return QColor(c.r, c.g, c.b);
}

// A painter on the raster's buffer with its pen and raster mode. The image is
// made here each time, over the buffer as it is now.
template <typename Paint> void paintOn(Raster& raster, Paint&& draw) {
    QImage image(raster.bits(), raster.width(), raster.height(), qsizetype(raster.stride()),
                 QImage::Format_BGR888);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(raster.mode() == Raster::Mode::NotXor
                                   ? QPainter::RasterOp_NotSourceXorDestination
                                   : QPainter::CompositionMode_Source);
    painter.setPen(
        QPen(penColour(raster), raster.penWidth(), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    draw(painter, image);
}

} // namespace

Raster::Outline OutsidePainter::wideOutline(int width, int height, int penWidth) {
    // The outline as the painter strokes it, on a mask with room for the pen
    // all round.
    const int pad = penWidth + 2;
    QImage mask(width + 2 * pad + 1, height + 2 * pad + 1, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::white, penWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(pad, pad, width, height));
    }
    Raster::Outline runs;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < mask.width();) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int x0 = x;
            while (x < mask.width() && row[x] != 0) {
                ++x;
            }
            runs.push_back({y - pad, x0 - pad, x - 1 - pad});
        }
    }
    return runs;
}

void OutsidePainter::farEllipse(Raster& raster, int left, int top, int right, int bottom) {
    const QRectF box(double(left), double(top), double(qint64(right) - left),
                     double(qint64(bottom) - top));
    paintOn(raster, [&](QPainter& p, const QImage&) {
        // A white fill under not-xor would leave every pixel as it was.
        p.setBrush(raster.mode() == Raster::Mode::Copy ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
        p.drawEllipse(box);
    });
}

} // namespace ui
