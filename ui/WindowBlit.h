#pragma once

#include <QImage>
#include <QPoint>

class QPainter;
class QRegion;
class QWidget;

namespace ui {

// Puts a 24-bit image (bytes B, G, R, as the canvas keeps it) or a 32-bit
// one (Format_RGB32) on a widget from within its paint event, in one of two
// ways chosen once for the whole program:
//  - fast: the rows are expanded to 32 bits (or copied) straight into the
//    window's own buffer, which saves a copy of every changed pixel, and
//    Qt's painter, which hands a blend of more than about a hundred spans
//    to threads of its own and waits for them. This relies on how Qt
//    paints widgets (a raster engine painting a 32-bit image at the widget's
//    offset in the window), which Qt does not promise;
//  - plain: the rows are expanded into an image of our own (a 32-bit image
//    is used as it is), which the painter draws. The same pixels, slower.
// The first paint into a window checks what the fast way relies on: a small
// pattern drawn through the painter must be found, word for word, where the
// fast way would write it. If anything is off, or RC_PLAIN_PAINT=1 is set,
// every paint takes the plain way for the rest of the program's life, so a Qt
// that paints otherwise costs speed, never pixels. All the program knows of
// Qt's painting internals is in this class.
class WindowBlit {
public:
    enum class Way { Undecided, Fast, Plain };

    // Sets the environment Qt reads when the QApplication is built: call it
    // before.
    static void prepareApplication();

    // The way taken; Undecided until the first paint into a window.
    static Way way();

    // Finds the window's 32-bit buffer the painter paints into and the
    // widget's offset in it, or returns nullptr.
    using BufferFinder = QImage* (*)(QPainter& painter, const QWidget& widget, QPoint& offset);
    // Replaces the finder the fast way uses (nullptr: the one reading Qt's
    // raster engine) and forgets the way taken: the next paint into a window
    // checks again, and reads RC_PLAIN_PAINT again. Tests simulate with it a
    // Qt whose buffer is not what the fast way expects.
    static void setBufferFinder(BufferFinder finder);

    // Paints the region (the widget's coordinates) of the image, whose
    // top-left is the widget's; what of the region lies beyond the image is
    // filled with the widget's window colour.
    void paint(QWidget& widget, QPainter& painter, const QImage& image, const QRegion& region);

private:
    QImage* fastBuffer(QPainter& painter, const QWidget& widget, const QRect& probe,
                       QPoint& offset);

    // The image's rows in 32 bits, converted area by area as they are
    // painted the plain way: Qt's own conversion of the 24-bit format while
    // painting is many times slower.
    QImage m_screenCopy;
};

} // namespace ui
