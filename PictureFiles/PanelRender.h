#pragma once

#include <QString>

#include "AnimationFiles/AnimationOptions.h"
#include "Settings/PanelSettings.h"

// Makes the picture that "Setting" followed by "Start" makes in the windows:
// the program's own run, with no waits, on a plane that draws only what the
// final picture keeps (RenderPlane).
class PanelRender {
public:
    struct Job {
        PanelSettings settings;
        // .svg as geometry, .gif as the run's animation, anything else as PNG.
        QString output;
        bool setupOnly = false;
        long long maxSteps = 1000000;
        // A bar on standard error once the render has taken a second.
        bool progress = false;
        // For .gif.
        AnimationOptions animation;
    };
    struct Outcome {
        // 0 written; 1 the arithmetic failed, the run did not end or the
        // file could not be written; 2 refused (a speed of 0).
        int status = 0;
        QString message;
        long long steps = 0;
    };
    static Outcome run(const Job& job);
};
