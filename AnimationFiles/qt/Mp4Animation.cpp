/*
 * Hands the plane's whole image to the video encoder at each take, and closes and writes the file
 * in write. The encoder is told when each frame starts, so the last start is remembered to work
 * out where the video ends.
 */
#include "AnimationFiles/qt/Mp4Animation.h"

#include "AnimationFiles/AnimationEncoders.h"
#include "AnimationFiles/qt/EncoderModule.h"
#include "Graph2d_2006/qt/RenderPlane.h"
#include "ui/WholeFile.h"

Mp4Animation::Mp4Animation(RenderPlane& plane, const AnimationOptions& options,
                           const std::vector<SettingsEntry>& settings)
    : RunAnimation(options), m_plane(plane) {
    if (const AnimationEncoders* encoders = EncoderModule::encoders(&m_error)) {
        // The plane is square.
        m_encoder = encoders->mp4(plane.width(), plane.width(), SettingsText::asLines(settings));
    }
    // Each frame is the plane as the window shows it during a wait.
    m_plane.setDeferring(false);
}

QString Mp4Animation::error() const {
    return m_encoder ? QString::fromStdString(m_encoder->error()) : m_error;
}

// The flag for a whole frame goes unused, as every video frame is the full plane.
void Mp4Animation::take(long long atMs, bool) {
    if (!m_encoder) {
        return;
    }
    const QImage& now = m_plane.image();
    m_encoder->add(now.constBits(), now.bytesPerLine(), atMs);
    m_lastAt = atMs;
}

QString Mp4Animation::write(const QString& path) {
    // finish takes the end as a time from the start: a last frame at 5000 ms held for 2000 ends at
    // 7000.
    if (!m_encoder || !m_encoder->finish(m_lastAt + m_options.holdMs)) {
        return error();
    }
    const std::vector<std::uint8_t>& bytes = m_encoder->bytes();
    return WholeFile::write(path,
                            QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                    qsizetype(bytes.size())));
}
