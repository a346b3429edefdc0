#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

#include "AnimationFiles/GifFrames.h"
#include "AnimationFiles/qt/RunAnimation.h"

// The run as an animated GIF that loops: each frame only the rectangle that
// changed since the one before, the final picture held for holdMs.
class GifAnimation : public RunAnimation {
public:
    GifAnimation(RenderPlane& plane, const AnimationOptions& options,
                 const std::vector<SettingsEntry>& settings);
    ~GifAnimation() override;

    // Too many colours, giflib's failure, or no encoder to be had.
    QString error() const override;
    // Without an encoder, m_error is set.
    bool failed() const override { return !m_error.isEmpty() || !m_encoder->error().empty(); }
    QString write(const QString& path) override;

protected:
    void take(long long atMs, bool whole) override;

private:
    QRect changedBounds();

    RenderPlane& m_plane;
    // Null when the encoders could not be loaded; m_error says why.
    std::unique_ptr<GifFrames> m_encoder;
    // The plane as the frames so far leave it.
    QImage m_shown;
    // Every area painted since the last frame.
    QRect m_painted;
    QString m_error;
};
