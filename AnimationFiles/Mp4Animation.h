#pragma once

#include <QString>

#include <vector>

#include "AnimationFiles/Mp4Encoder.h"
#include "AnimationFiles/RunAnimation.h"

// The run as an H.264 video in an MP4 file that plays once: the whole plane
// at each frame, the final picture held for holdMs, the settings in the
// file's comment.
class Mp4Animation : public RunAnimation {
public:
    Mp4Animation(RenderPlane& plane, const AnimationOptions& options,
                 const std::vector<SettingsEntry>& settings);

    QString error() const override { return QString::fromStdString(m_encoder.error()); }
    bool failed() const override { return !m_encoder.error().empty(); }
    QString write(const QString& path) override;

protected:
    void take(long long atMs, bool whole) override;

private:
    RenderPlane& m_plane;
    Mp4Encoder m_encoder;
    long long m_lastAt = 0;
};
