#include "ui/ImageView.h"

#include <QAbstractEventDispatcher>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace ui {

namespace {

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
        // A hidden view is painted whole when it is shown: nothing to keep
        // (a full-screen view stands for the plane in present mode, while
        // the plane's picture goes on being drawn).
        if (!isVisible()) {
            return;
        }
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
    // A hidden view is painted whole when it is shown.
    if (isVisible()) {
        repaint(unite(m_pending.constData(), m_pending.size()));
    }
    m_pending.clear();
    m_pendingBounds = QRect();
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
    // Whatever the reason for this paint, it may show the pending areas too.
    if (event->region().contains(m_pendingBounds)) {
        m_pending.clear();
        m_pendingBounds = QRect();
    }
    m_blit.paint(*this, painter, m_canvas.image(), event->region());
}

} // namespace ui
