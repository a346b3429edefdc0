// Draws the program's SVG icon into the images the windows carry: once at the
// largest size window switchers ask for, then scaled down for the task bar
// and title bars. Run at build time, so that a start draws no SVG. The images
// are written as bare premultiplied ARGB32 pixels, row after row, which the
// program takes as they are: an image file would have Qt's image reader load
// every image format plugin at start to ask which of them reads it.
//
// Usage: rolling-circle-icon-raster IN.svg OUT_PREFIX
//        (writes OUT_PREFIX-128.argb, -64, -48, -32, -24 and -16)

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

#include "Icon/IconSizes.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: rolling-circle-icon-raster IN.svg OUT_PREFIX\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "rolling-circle-icon-raster: cannot read %s\n", argv[1]);
        return 1;
    }
    const int largest = kIconSizes.front();
    QImage image(largest, largest, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    for (const int side : kIconSizes) {
        const QImage sized = side == largest ? image
                                             : image.scaled(side, side, Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation);
        const QString name = QStringLiteral("%1-%2.argb").arg(prefix).arg(side);
        QFile file(name);
        const qsizetype bytes = sized.sizeInBytes();
        if (sized.bytesPerLine() != side * 4 || !file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(sized.constBits()), bytes) != bytes ||
            !file.flush()) {
            std::fprintf(stderr, "rolling-circle-icon-raster: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
