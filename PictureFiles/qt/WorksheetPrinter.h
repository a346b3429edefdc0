#pragma once

#include <QString>

#include "CurveFacts/Worksheet.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// A worksheet on paper: three curves a page, each drawn as lines (the
// closed curve from the pen's exact positions, the fixed circle and the
// wheel at its start) beside its settings and the questions with room for
// the answers; then a page of the answers alone, which a teacher keeps.
// Nothing is a bitmap, so the curves stay sharp at any size.
class WorksheetPrinter {
public:
    // A PDF file on A4, written whole or not at all. Returns the reason of a
    // failure ("No space left on device"), or an empty string.
    static QString writePdf(const QString& path, const Worksheet& sheet);
    // To the printer the print dialog set up; a PDF printed to a file is
    // written whole, as by writePdf.
    static QString print(QPrinter& printer, const Worksheet& sheet);

private:
    static QString paint(QPainter& painter, QPagedPaintDevice& device, const Worksheet& sheet);
};
