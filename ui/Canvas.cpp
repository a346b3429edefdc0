#include "ui/Canvas.h"

#include <memory>

namespace ui {

namespace {

using Buffer = std::shared_ptr<std::uint8_t[]>;

// An image over the raster's buffer holds the buffer, so that a copy of the
// image outlives the raster moving on to another one.
void releaseBuffer(void* buffer) {
    delete static_cast<Buffer*>(buffer);
}

} // namespace

Canvas::Canvas() {
    resize(1, 1);
}

void Canvas::resize(int width, int height) {
    m_raster.resize(width, height);
    wrap();
}

void Canvas::wrap() {
    if (m_raster.width() == 0 || m_raster.height() == 0) {
        m_image = QImage();
        return;
    }
    m_image =
        QImage(m_raster.bits(), m_raster.width(), m_raster.height(), qsizetype(m_raster.stride()),
               QImage::Format_BGR888, releaseBuffer, new Buffer(m_raster.buffer()));
}

void Canvas::setChangedHandler(std::function<void(const QRect&)> handler) {
    if (!handler) {
        m_raster.setChangedHandler(nullptr);
        return;
    }
    m_raster.setChangedHandler([handler = std::move(handler)](const Raster::Box& box) {
        handler(QRect(box.x, box.y, box.width, box.height));
    });
}

} // namespace ui
