#include "ui/WindowBlit.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstring>

namespace ui {

namespace {

// Bytes B, G, R are, read little-endian, the low three bytes of the screen's
// 0xffRRGGBB: expanding a row is inserting the opaque alpha byte, four pixels
// from three 32-bit words at a time.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "expandRow reads words little-endian");

void expandRow(const uchar* bgr, quint32* out, int count) {
    int x = 0;
    for (; x + 4 <= count; x += 4, bgr += 12) {
        quint32 w[3];
        std::memcpy(w, bgr, sizeof w);
        out[x] = 0xff000000u | (w[0] & 0xffffffu);
        out[x + 1] = 0xff000000u | w[0] >> 24 | (w[1] & 0xffffu) << 8;
        out[x + 2] = 0xff000000u | w[1] >> 16 | (w[2] & 0xffu) << 16;
        out[x + 3] = 0xff000000u | w[2] >> 8;
    }
    for (; x < count; ++x, bgr += 3) {
        out[x] = 0xff000000u | quint32(bgr[2]) << 16 | quint32(bgr[1]) << 8 | bgr[0];
    }
}

// The window's own buffer as Qt paints widgets today (X11, offscreen): the
// raster engine paints a 32-bit image, the window's backing store, with the
// widget at its offset in the window as the only transform.
QImage* qtWindowBuffer(QPainter& painter, const QWidget& widget, QPoint& offset) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image) {
        return nullptr;
    }
    auto* buffer = static_cast<QImage*>(engine->paintDevice());
    const QTransform t = painter.deviceTransform();
    offset = widget.mapTo(widget.window(), QPoint());
    if (t.type() > QTransform::TxTranslate || t.dx() != offset.x() || t.dy() != offset.y() ||
        buffer->devicePixelRatio() != 1.0) {
        return nullptr;
    }
    switch (buffer->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return buffer;
    default:
        return nullptr;
    }
}

WindowBlit::BufferFinder theFinder = qtWindowBuffer;
WindowBlit::Way theWay = WindowBlit::Way::Undecided;

// The painter paints the window's backing store at one device pixel per
// pixel, as it does for a shown window: not a grab() or render() into a
// picture of its own, nor a scaled screen, where the fast way does not apply
// and so says nothing of Qt.
bool paintsWindow(QPainter& painter, const QWidget& widget) {
    QBackingStore* store = widget.backingStore();
    QPaintEngine* engine = painter.paintEngine();
    return store && engine && engine->paintDevice() &&
           engine->paintDevice() == store->paintDevice() && widget.devicePixelRatio() == 1.0;
}

// The first area of the region inside the image, at most 4 x 2 pixels: room
// for the pattern, which the paint then covers before the window shows it.
QRect probeArea(const QRegion& region, const QRect& image) {
    for (const QRect& area : region) {
        const QRect inside = area.intersected(image);
        if (!inside.isEmpty()) {
            return QRect(inside.topLeft(),
                         QSize(std::min(inside.width(), 4), std::min(inside.height(), 2)));
        }
    }
    return {};
}

// Whether a pattern drawn through the painter in the probe area lands, word
// for word, where the fast way would write the same pixels: the same memory,
// offset, row length and byte order. The place is first overwritten through
// the buffer with other words, so that nothing left there from before can
// pass for the painter's drawing; if the check fails, what was there is put
// back, since the place may then be anywhere in the window.
bool patternFound(QPainter& painter, QImage& buffer, QPoint offset, const QRect& probe) {
    if (buffer.depth() != 32 || !buffer.rect().contains(probe.translated(offset))) {
        return false;
    }
    QImage pattern(probe.size(), QImage::Format_RGB32);
    for (int y = 0; y < probe.height(); ++y) {
        // Every byte different, so that a swapped channel or a shifted pixel
        // or row cannot match.
        std::array<uchar, 3 * 4> bgr{};
        for (int i = 0; i < 3 * probe.width(); ++i) {
            bgr[i] = uchar(37 + 71 * (y * 12 + i));
        }
        expandRow(bgr.data(), reinterpret_cast<quint32*>(pattern.scanLine(y)), probe.width());
    }
    const auto word = [](QImage& image, int x, int y) -> quint32& {
        return reinterpret_cast<quint32*>(image.scanLine(y))[x];
    };
    const auto placed = [&](int x, int y) -> quint32& {
        return word(buffer, probe.left() + x + offset.x(), probe.top() + y + offset.y());
    };
    std::array<quint32, 4 * 2> before{};
    for (int y = 0; y < probe.height(); ++y) {
        for (int x = 0; x < probe.width(); ++x) {
            before[y * 4 + x] = placed(x, y);
            placed(x, y) = ~word(pattern, x, y);
        }
    }
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(probe.topLeft(), pattern);
    painter.restore();
    bool found = true;
    for (int y = 0; y < probe.height(); ++y) {
        for (int x = 0; x < probe.width(); ++x) {
            found = found && placed(x, y) == word(pattern, x, y);
        }
    }
    if (!found) {
        for (int y = 0; y < probe.height(); ++y) {
            for (int x = 0; x < probe.width(); ++x) {
                placed(x, y) = before[y * 4 + x];
            }
        }
    }
    return found;
}

} // namespace

void WindowBlit::prepareApplication() {
    // On X11 Qt hands each repaint over in shared memory and then waits for
    // the server to finish with it, a round trip per animation step; sending
    // the few changed pixels instead halves the cost of a step's repaint. It
    // concerns the transfer, not how the pixels got into the buffer, so it
    // holds for both ways; a Qt that no longer reads the variable only loses
    // the saving.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
}

WindowBlit::Way WindowBlit::way() {
    return theWay;
}

void WindowBlit::setBufferFinder(BufferFinder finder) {
    theFinder = finder ? finder : qtWindowBuffer;
    theWay = Way::Undecided;
}

QImage* WindowBlit::fastBuffer(QPainter& painter, const QWidget& widget, const QRect& probe,
                               QPoint& offset) {
    if (theWay == Way::Plain || !paintsWindow(painter, widget)) {
        return nullptr;
    }
    if (theWay == Way::Fast) {
        // Checked once; a paint whose buffer does not fit all the same (a
        // transform of its own) is painted the plain way.
        return theFinder(painter, widget, offset);
    }
    if (qEnvironmentVariableIntValue("RC_PLAIN_PAINT") != 0) {
        theWay = Way::Plain;
        return nullptr;
    }
    if (probe.isEmpty()) {
        // Nothing of the image to paint: the next paint checks.
        return nullptr;
    }
    QImage* buffer = theFinder(painter, widget, offset);
    if (buffer && patternFound(painter, *buffer, offset, probe)) {
        theWay = Way::Fast;
        return buffer;
    }
    theWay = Way::Plain;
    qWarning("rolling-circle: the window's buffer is not laid out as expected; "
             "painting the plain way, correct but slower.");
    return nullptr;
}

void WindowBlit::paint(QWidget& widget, QPainter& painter, const QImage& image,
                       const QRegion& region) {
    // A 32-bit image's rows are copied as they are; a 24-bit one's expanded.
    const bool wide = image.format() == QImage::Format_RGB32;
    const auto putRow = [&image, wide](int y, int left, int width, quint32* out) {
        if (wide) {
            std::memcpy(out, reinterpret_cast<const quint32*>(image.constScanLine(y)) + left,
                        sizeof(quint32) * std::size_t(width));
        } else {
            expandRow(image.constScanLine(y) + 3 * left, out, width);
        }
    };
    QPoint offset;
    QImage* window = fastBuffer(painter, widget, probeArea(region, image.rect()), offset);
    if (!window && !wide && m_screenCopy.size() != image.size()) {
        m_screenCopy = QImage(image.size(), QImage::Format_RGB32);
    }
    for (const QRect& area : region) {
        if (!image.rect().contains(area)) {
            painter.fillRect(area, widget.palette().window());
        }
        if (window) {
            const QRect shown =
                area.intersected(image.rect()).intersected(window->rect().translated(-offset));
            for (int y = shown.top(); y <= shown.bottom(); ++y) {
                putRow(y, shown.left(), shown.width(),
                       reinterpret_cast<quint32*>(window->scanLine(y + offset.y())) + shown.left() +
                           offset.x());
            }
            continue;
        }
        const QRect shown = area.intersected(image.rect());
        if (wide) {
            painter.drawImage(shown.topLeft(), image, shown);
            continue;
        }
        for (int y = shown.top(); y <= shown.bottom(); ++y) {
            putRow(y, shown.left(), shown.width(),
                   reinterpret_cast<quint32*>(m_screenCopy.scanLine(y)) + shown.left());
        }
        painter.drawImage(shown.topLeft(), m_screenCopy, shown);
    }
}

} // namespace ui
