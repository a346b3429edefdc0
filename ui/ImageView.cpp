#include "ui/ImageView.h"

#include <QPaintEvent>
#include <QPainter>

namespace ui {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_canvas.setChangedHandler([this](const QRegion& area) { update(area); });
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
    if (m_screenCopy.size() != image.size()) {
        m_screenCopy = QImage(image.size(), QImage::Format_RGB32);
    }
    for (const QRect& area : event->region()) {
        if (!image.rect().contains(area)) {
            painter.fillRect(area, palette().window());
        }
        const QRect shown = area.intersected(image.rect());
        for (int y = shown.top(); y <= shown.bottom(); ++y) {
            const uchar* bgr = image.constScanLine(y) + 3 * shown.left();
            auto* out = reinterpret_cast<QRgb*>(m_screenCopy.scanLine(y)) + shown.left();
            for (int x = 0; x < shown.width(); ++x, bgr += 3) {
                out[x] = qRgb(bgr[2], bgr[1], bgr[0]);
            }
        }
        painter.drawImage(shown.topLeft(), m_screenCopy, shown);
    }
}

} // namespace ui
