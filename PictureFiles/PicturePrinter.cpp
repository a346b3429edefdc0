#include "PictureFiles/PicturePrinter.h"

#include <QPainter>
#include <QPen>
#include <QPrinter>

#include <algorithm>

QString PicturePrinter::print(QPrinter& printer, const QImage& image, const QString& caption) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return QStringLiteral("the printer could not be started");
    }
    // The painter's coordinates are the printable area in device pixels.
    const QRect page = painter.viewport();
    QFont font = painter.font();
    font.setPointSizeF(10);
    painter.setFont(font);
    const int margin = page.height() / 50;
    const QRect captionBox = painter.boundingRect(QRect(0, 0, page.width(), page.height() / 2),
                                                  Qt::TextWordWrap | Qt::AlignLeft, caption);
    const int pictureHeight = std::max(1, page.height() - captionBox.height() - margin);
    const double scale =
        std::min(double(page.width()) / image.width(), double(pictureHeight) / image.height());
    const QSizeF size(image.width() * scale, image.height() * scale);
    const QRectF target(QPointF((page.width() - size.width()) / 2, 0), size);
    // Every pixel of the plane becomes a sharp square on paper.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, image);
    // The plane is mostly white: a light frame shows where it ends.
    painter.setPen(QPen(QColor(190, 190, 190), std::max(1, page.width() / 800)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(target);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, int(target.bottom()) + margin, page.width(), captionBox.height()),
                     Qt::TextWordWrap | Qt::AlignLeft, caption);
    return painter.end() ? QString() : QStringLiteral("the page could not be finished");
}
