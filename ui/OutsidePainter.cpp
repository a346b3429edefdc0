#include "ui/OutsidePainter.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QVarLengthArray>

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

void OutsidePainter::farLine(Raster& raster, int x1, int y1, int x2, int y2) {
    // The painter's thin lines cover the pixels between the two ends in the
    // same order whichever way they run, leaving out the far end of that
    // order, so both ends are drawn and the end pixel clipped away. A wider
    // line is that many thin ones side by side, a pixel apart across the
    // line's main direction, as the raster draws them.
    const qint64 dx = std::abs(qint64(x2) - x1);
    const qint64 dy = std::abs(qint64(y2) - y1);
    const QPoint across = dy > dx ? QPoint(1, 0) : QPoint(0, 1);
    const int width = raster.penWidth();
    const int first = -(width / 2);
    const int last = width - width / 2 - 1;
    QVarLengthArray<QLineF, 4> lines;
    QRegion clip(0, 0, raster.width(), raster.height());
    for (int k = first; k <= last; ++k) {
        const QPointF shift(across.x() * k, across.y() * k);
        lines.append(QLineF(QPointF(x1, y1) + shift, QPointF(x2, y2) + shift));
        const qint64 endX = qint64(x2) + across.x() * k;
        const qint64 endY = qint64(y2) + across.y() * k;
        if (endX >= 0 && endX < raster.width() && endY >= 0 && endY < raster.height()) {
            clip -= QRect(int(endX), int(endY), 1, 1);
        }
    }
    paintOn(raster, [&](QPainter& p, const QImage&) {
        p.setPen(QPen(penColour(raster), 1, Qt::SolidLine, Qt::SquareCap));
        p.setClipRegion(clip);
        p.drawLines(lines.constData(), int(lines.size()));
    });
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
