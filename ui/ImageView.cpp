#include "ui/ImageView.h"

#include <QPaintEvent>
#include <QPainter>

namespace ui {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_canvas.setChangedHandler([this](const QRect& area) { update(area); });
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
    const QRect area = event->rect();
    painter.fillRect(area, palette().window());
    painter.drawImage(area.topLeft(), m_canvas.image(), area);
}

} // namespace ui
