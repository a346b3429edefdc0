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
    for (const QRect& area : event->region()) {
        if (!image.rect().contains(area)) {
            painter.fillRect(area, palette().window());
        }
        painter.drawImage(area.topLeft(), image, area);
    }
}

} // namespace ui
