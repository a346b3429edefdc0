#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

#include "AnimationFiles/AnimationOptions.h"
#include "AnimationFiles/GifEncoder.h"
#include "PictureFiles/SettingsText.h"

class RenderPlane;

// The run on a RenderPlane as an animated GIF: the plane's pixels after
// "Setting", at the wait of every frameStep-th step (what the window shows
// while the wheel waits for the timer) and at the end, each frame only the
// rectangle that changed since the one before. The plane draws every figure
// as it comes from the moment this is made.
class GifAnimation {
public:
    GifAnimation(RenderPlane& plane, const AnimationOptions& options,
                 const std::vector<SettingsEntry>& settings);

    static bool isGifName(const QString& path);

    // The picture "Setting" drew: the first frame, the whole plane.
    void settingDrawn();
    // The plane during the wait of step `step` (from 1).
    void stepWaiting(long long step);
    // The picture at the end of a run of `steps` steps, held before the loop
    // starts again.
    void runEnded(long long steps);

    // Why the animation cannot be made (too many colours), or empty.
    QString error() const;
    bool failed() const { return !m_error.isEmpty() || !m_encoder.error().empty(); }
    // Ends the animation and writes it whole or not at all; the reason of a
    // failure, or empty.
    QString write(const QString& path);

private:
    void take(long long atMs, bool whole);
    QRect changedBounds();

    RenderPlane& m_plane;
    AnimationOptions m_options;
    GifEncoder m_encoder;
    // The plane as the frames so far leave it.
    QImage m_shown;
    // Every area painted since the last frame.
    QRect m_painted;
    QString m_error;
};
