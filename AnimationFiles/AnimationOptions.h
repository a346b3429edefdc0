#pragma once

// How a run becomes an animation: how long each step is shown, which steps
// make a frame, how long the final picture stays.
struct AnimationOptions {
    // What the command line and the dialog accept: the slider's fastest pause
    // up to a minute a step; a frame every step up to one in a million.
    static constexpr int kMinPauseMs = 20;
    static constexpr int kMaxPauseMs = 60000;
    static constexpr int kMaxFrameStep = 1000000;

    // The pause between steps, in milliseconds: 20 is the speed slider's
    // fastest.
    int pauseMs = 20;
    // One frame every frameStep steps, for long runs.
    long long frameStep = 1;
    // The final picture, before the animation starts again.
    int holdMs = 2000;
};
