#include "PictureFiles/qt/PicturePrinter.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>

#include <algorithm>

#include "PictureFiles/qt/PictureDrawing.h"
#include "ui/WholeFile.h"

QString PicturePrinter::print(QPrinter& printer, const PictureGeometry& geometry,
                              const QString& caption) {
    return printPages(printer, [&](QPainter& painter, QPagedPaintDevice&) {
        return paint(painter, geometry, caption);
    });
}

QString PicturePrinter::printPages(QPrinter& printer, const Pages& pages) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        QPainter painter;
        if (!painter.begin(&printer)) {
            return QStringLiteral("the printer could not be started");
        }
        return pages(painter, printer);
    }
    // The printer would write its file in place, a full disk leaving half a
    // PDF: the same pages go through a whole file instead.
    return WholeFile::write(printer.outputFileName(), [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setPdfVersion(printer.pdfVersion());
        pdf.setResolution(printer.resolution());
        pdf.setPageLayout(printer.pageLayout());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        QPainter painter;
        if (!painter.begin(&pdf)) {
            return QStringLiteral("the printer could not be started");
        }
        return pages(painter, pdf);
    });
}

QString PicturePrinter::paint(QPainter& painter, const PictureGeometry& geometry,
                              const QString& caption) {
    // The painter's coordinates are the printable area in device pixels.
    const QRect page = painter.viewport();
    QFont font = painter.font();
    font.setPointSizeF(10);
    painter.setFont(font);
    const int margin = page.height() / 50;
    const QRect captionBox = painter.boundingRect(QRect(0, 0, page.width(), page.height() / 2),
                                                  Qt::TextWordWrap | Qt::AlignLeft, caption);
    const int pictureHeight = std::max(1, page.height() - captionBox.height() - margin);
    // The plane is square.
    const double side = std::min(page.width(), pictureHeight);
    const QRectF target(QPointF((page.width() - side) / 2, 0), QSizeF(side, side));
    if (geometry.hasWindow()) {
        // What the plane shows of the world, nothing beyond its edges.
        painter.save();
        painter.setClipRect(target);
        painter.setRenderHint(QPainter::Antialiasing);
        PictureDrawing::draw(painter, geometry, target);
        painter.restore();
    }
    // The plane is mostly white: a light frame shows where it ends.
    painter.setPen(QPen(QColor(190, 190, 190), std::max(1, page.width() / 800)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(target);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, int(target.bottom()) + margin, page.width(), captionBox.height()),
                     Qt::TextWordWrap | Qt::AlignLeft, caption);
    return painter.end() ? QString() : QStringLiteral("the page could not be finished");
}
