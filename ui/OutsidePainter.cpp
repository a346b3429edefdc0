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
