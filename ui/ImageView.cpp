#include "ui/ImageView.h"

#include <QAbstractEventDispatcher>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <cstring>
#include <utility>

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

constexpr qsizetype kMaxPendingAreas = 1024;

// The union of the areas, halves first: adding them one by one to an ever
// more complex region would cost in the square of their number.
QRegion unite(const QRect* areas, qsizetype count) {
    if (count == 1) {
        return QRegion(areas[0]);
    }
    const qsizetype half = count / 2;
    return unite(areas, half).united(unite(areas + half, count - half));
}

} // namespace

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_canvas.setChangedHandler([this](const QRect& area) {
        m_pendingBounds |= area;
        // Drawing that never lets the loop sleep (a run driven without a
        // timer) would pile up areas without end: past a point, their
        // bounding box stands for them.
        if (m_pending.size() >= kMaxPendingAreas) {
            m_pending.clear();
            m_pending.append(m_pendingBounds);
        }
        m_pending.append(area);
    });
    if (auto* dispatcher = QAbstractEventDispatcher::instance(thread())) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &ImageView::showPending);
    }
}

void ImageView::showPending() {
    if (m_pending.isEmpty()) {
        return;
    }
    const QRegion area = unite(m_pending.constData(), m_pending.size());
    m_pending.clear();
    m_pendingBounds = QRect();
    // A hidden view is painted whole when it is shown.
    if (isVisible()) {
        repaint(area);
    }
}

void ImageView::setPictureSize(int width, int height) {
    m_canvas.resize(width, height);
    resize(width, height);
}

void ImageView::repaintNow() {
    repaint();
}

void ImageView::paintEvent(QPaintEvent* event) {
    ++m_paintCount;
    QPainter painter(this);
    const QImage& image = m_canvas.image();
    // Whatever the reason for this paint, it may show the pending areas too.
    if (event->region().contains(m_pendingBounds)) {
        m_pending.clear();
        m_pendingBounds = QRect();
    }
    QPoint offset;
    QImage* window = windowBuffer(painter, offset);
    if (!window && m_screenCopy.size() != image.size()) {
        m_screenCopy = QImage(image.size(), QImage::Format_RGB32);
    }
    for (const QRect& area : event->region()) {
        if (!image.rect().contains(area)) {
            painter.fillRect(area, palette().window());
        }
        if (window) {
            const QRect shown =
                area.intersected(image.rect()).intersected(window->rect().translated(-offset));
            for (int y = shown.top(); y <= shown.bottom(); ++y) {
                expandRow(image.constScanLine(y) + 3 * shown.left(),
                          reinterpret_cast<quint32*>(window->scanLine(y + offset.y())) +
                              shown.left() + offset.x(),
                          shown.width());
            }
            continue;
        }
        const QRect shown = area.intersected(image.rect());
        for (int y = shown.top(); y <= shown.bottom(); ++y) {
            expandRow(image.constScanLine(y) + 3 * shown.left(),
                      reinterpret_cast<quint32*>(m_screenCopy.scanLine(y)) + shown.left(),
                      shown.width());
        }
        painter.drawImage(shown.topLeft(), m_screenCopy, shown);
    }
}

// The window's own 32-bit buffer, when the painter paints straight into one
// at a plain offset (the usual case on X11 and offscreen): expanding the rows
// there saves a copy of every changed pixel and a buffer's worth of cache.
QImage* ImageView::windowBuffer(QPainter& painter, QPoint& offset) const {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image) {
        return nullptr;
    }
    auto* buffer = static_cast<QImage*>(engine->paintDevice());
    const QTransform t = painter.deviceTransform();
    offset = mapTo(window(), QPoint());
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

} // namespace ui
