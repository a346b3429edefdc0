#include "AnimationFiles/qt/GifAnimation.h"

#include <cstring>

#include "AnimationFiles/AnimationEncoders.h"
#include "AnimationFiles/qt/EncoderModule.h"
#include "Graph2d_2006/qt/RenderPlane.h"
#include "ui/WholeFile.h"

GifAnimation::GifAnimation(RenderPlane& plane, const AnimationOptions& options,
                           const std::vector<SettingsEntry>& settings)
    : RunAnimation(options), m_plane(plane) {
    if (const AnimationEncoders* encoders = EncoderModule::encoders(&m_error)) {
        // The plane is square.
        m_encoder = encoders->gif(plane.width(), plane.width(), SettingsText::asLines(settings));
    }
    // Each frame is the plane as the window shows it during a wait: nothing
    // may be held back to the end. "Setting" clears the plane pixel by
    // pixel, which the canvas does not report: the first frame is the whole
    // plane.
    m_plane.setDeferring(false);
    m_plane.setChangedHandler([this](const QRect& area) { m_painted |= area; });
}

GifAnimation::~GifAnimation() {
    m_plane.setChangedHandler(nullptr);
}

QString GifAnimation::error() const {
    return m_error.isEmpty() && m_encoder ? QString::fromStdString(m_encoder->error()) : m_error;
}

QString GifAnimation::write(const QString& path) {
    if (!error().isEmpty() || !m_encoder->finish(m_options.holdMs)) {
        return error();
    }
    const std::vector<std::uint8_t>& bytes = m_encoder->bytes();
    return WholeFile::write(path,
                            QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                    qsizetype(bytes.size())));
}

QRect GifAnimation::changedBounds() {
    // The painted areas may be generous (a whole ellipse's box, an inverting
    // figure drawn twice): only the pixels that differ from the last frame
    // go into the next.
    const QRect area = m_painted & m_shown.rect();
    const QImage& now = m_plane.image();
    int top = -1;
    int bottom = -1;
    int left = area.right() + 1;
    int right = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* a = now.constScanLine(y) + 3 * area.left();
        const uchar* b = m_shown.constScanLine(y) + 3 * area.left();
        const int bytes = 3 * area.width();
        if (std::memcmp(a, b, std::size_t(bytes)) == 0) {
            continue;
        }
        int first = 0;
        while (a[first] == b[first]) {
            ++first;
        }
        int last = bytes - 1;
        while (a[last] == b[last]) {
            --last;
        }
        left = std::min(left, area.left() + first / 3);
        right = std::max(right, area.left() + last / 3);
        if (top < 0) {
            top = y;
        }
        bottom = y;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

void GifAnimation::take(long long atMs, bool whole) {
    if (!error().isEmpty()) {
        return;
    }
    const QImage& now = m_plane.image();
    if (whole) {
        m_shown = now.copy();
    }
    QRect rect = whole ? now.rect() : changedBounds();
    m_painted = QRect();
    // A frame holds at least one pixel: a step that changed nothing still
    // takes its time.
    if (rect.isEmpty()) {
        rect = QRect(0, 0, 1, 1);
    }
    IndexedFrame::Result indexed =
        IndexedFrame::fromBgr(now.constScanLine(rect.top()) + 3 * rect.left(), now.bytesPerLine(),
                              rect.left(), rect.top(), rect.width(), rect.height(),
                              whole ? nullptr : m_shown.constScanLine(rect.top()) + 3 * rect.left(),
                              m_shown.bytesPerLine());
    if (!indexed.error.empty()) {
        m_error = QString::fromStdString(indexed.error);
        return;
    }
    m_encoder->add(std::move(indexed.frame), atMs);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        std::memcpy(m_shown.scanLine(y) + 3 * rect.left(), now.constScanLine(y) + 3 * rect.left(),
                    std::size_t(3 * rect.width()));
    }
}
