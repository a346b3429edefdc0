#pragma once

#include <QImage>
#include <QString>

class QPrinter;

// One page: the picture as large as the page allows without distortion, and
// under it a caption (the settings, the facts of the curve).
class PicturePrinter {
public:
    // Returns the reason of a failure, or an empty string.
    static QString print(QPrinter& printer, const QImage& image, const QString& caption);
};
