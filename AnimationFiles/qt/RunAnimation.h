#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "AnimationFiles/AnimationOptions.h"
#include "PictureFiles/SettingsText.h"

class RenderPlane;

// The run on a RenderPlane as an animation file: the plane's pixels after
// "Setting", during the wait of every frameStep-th step (what the window shows
// while the wheel waits for the timer) and at the end, which is held before
// the file ends or loops. Frame k of the run is shown k pauses after
// "Setting".
class RunAnimation {
public:
    // A GIF or an MP4 by the name's suffix, on the plane given, which draws
    // every figure as it comes from then on; null for any other name.
    static std::unique_ptr<RunAnimation> forFile(const QString& path, RenderPlane& plane,
                                                 const AnimationOptions& options,
                                                 const std::vector<SettingsEntry>& settings);
    static bool isAnimationName(const QString& path);

    virtual ~RunAnimation() = default;
    RunAnimation(const RunAnimation&) = delete;
    RunAnimation& operator=(const RunAnimation&) = delete;

    // The picture "Setting" drew: the first frame.
    void settingDrawn() { take(0, true); }
    // The plane during the wait of step `step` (from 1).
    void stepWaiting(long long step) {
        if (step % m_options.frameStep == 0) {
            take(step * m_options.pauseMs, false);
        }
    }
    // The picture at the end of a run of `steps` steps: the last wait lasts
    // one pause, then it appears.
    void runEnded(long long steps) { take((steps + 1) * m_options.pauseMs, false); }

    // Why the animation cannot be made, or empty.
    virtual QString error() const = 0;
    virtual bool failed() const = 0;
    // Ends the animation and writes it whole or not at all; the reason of a
    // failure, or empty.
    virtual QString write(const QString& path) = 0;

protected:
    explicit RunAnimation(const AnimationOptions& options) : m_options(options) {}
    // The plane as it stands, shown atMs after "Setting"; whole for the first
    // frame.
    virtual void take(long long atMs, bool whole) = 0;

    AnimationOptions m_options;
};
