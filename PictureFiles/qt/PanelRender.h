#pragma once

#include <QString>

#include <functional>

#include "AnimationFiles/AnimationOptions.h"
#include "PictureFiles/PlotterPage.h"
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
        // The explaining layer over the final picture (.png and .svg): the
        // contact point, the centre's path, the arm, the wheel's turns.
        bool explain = false;
        long long maxSteps = 1000000;
        // A bar on standard error once the render has taken a second.
        bool progress = false;
        // .png and .svg: the final picture drawn anew at this many pixels
        // across (PosterPicture), the trace lineWidth pixels wide (0: the
        // plane's in proportion); 0 for the plane's own picture.
        int posterSize = 0;
        int lineWidth = 0;
        // .svg: only the curve, on a page for a pen plotter (PlotterPage);
        // no run is made.
        bool plotter = false;
        PlotterPage::Paper paper = PlotterPage::Paper::A4;
        // For .gif and .mp4.
        AnimationOptions animation;
        // Called after every step with the steps made and the run's length;
        // false stops the render, which then writes nothing. A window's
        // progress dialog, whose Cancel must leave no file behind.
        std::function<bool(long long done, long long expected)> stepDone;
    };
    struct Outcome {
        // 0 written; 1 the arithmetic failed, the run did not end or the
        // file could not be written; 2 refused (a speed of 0).
        int status = 0;
        // In the language loaded when the run met the failure.
        QString message;
        // Words the failure again in the language loaded now: the command
        // line loads its catalogue only after the run, so that the picture
        // keeps the English. Empty where the message has no words to change.
        std::function<QString()> wording;
        long long steps = 0;
        // The writer's own reason, when the file could not be written.
        QString writeError;
        // stepDone stopped it: status 0, no file written.
        bool cancelled = false;
    };
    static Outcome run(const Job& job);

private:
    // The plotter's page: the curve from the settings alone.
    static Outcome plot(const Job& job);
};
