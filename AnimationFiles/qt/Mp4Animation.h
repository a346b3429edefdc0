#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "AnimationFiles/Mp4Frames.h"
#include "AnimationFiles/qt/RunAnimation.h"

// The run as an H.264 video in an MP4 file that plays once: the whole plane
// at each frame, the final picture held for holdMs, the settings in the
// file's comment.
class Mp4Animation : public RunAnimation {
public:
    Mp4Animation(RenderPlane& plane, const AnimationOptions& options,
                 const std::vector<SettingsEntry>& settings);

    // FFmpeg's failure, or no encoder to be had.
    QString error() const override;
    bool failed() const override { return !m_encoder || !m_encoder->error().empty(); }
    QString write(const QString& path) override;

protected:
    void take(long long atMs, bool whole) override;

private:
    RenderPlane& m_plane;
    // Null when the encoders could not be loaded; m_error says why.
    std::unique_ptr<Mp4Frames> m_encoder;
    QString m_error;
    long long m_lastAt = 0;
};
