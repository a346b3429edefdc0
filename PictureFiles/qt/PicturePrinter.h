#pragma once

#include <QString>

#include <functional>

#include "PictureFiles/PictureGeometry.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// One page: the picture as large as the page allows without distortion, and
// under it a caption (the settings, the facts of the curve). The picture is
// drawn as geometry, as the SVG file holds it: lines as sharp as the printer
// makes them, not the plane's pixels enlarged.
class PicturePrinter {
public:
    // Returns the reason of a failure, or an empty string. A PDF printed to
    // a file is written whole or not at all, as a saved picture is.
    static QString print(QPrinter& printer, const PictureGeometry& geometry,
                         const QString& caption);

    // Pages painted to the printer, as print() paints its one: a PDF
    // printed to a file goes through a whole file. Returns the reason of a
    // failure, or an empty string.
    using Pages = std::function<QString(QPainter&, QPagedPaintDevice&)>;
    static QString printPages(QPrinter& printer, const Pages& pages);

private:
    static QString paint(QPainter& painter, const PictureGeometry& geometry,
                         const QString& caption);
};
