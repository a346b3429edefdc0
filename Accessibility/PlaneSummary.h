#pragma once

// What the drawing plane shows, in one or two sentences for a screen reader:
// the settings its picture was drawn with, the curve's facts when they are
// known, and how far a run has come.

#include <string>

struct PlaneSettings {
    double x1 = 0;
    double x2 = 0;
    double y1 = 0;
    double y2 = 0;
    double bigR = 0;
    double smallR = 0;
    double pen = 0;
    double turns = 0;
    double speed = 0;
    bool inside = false;
    bool plusDir = true;
};

class PlaneSummary {
public:
    enum class Run { None, Running, Finished, Paused };

    // No picture yet: the plane is blank until the first "Setting".
    bool setUp = false;
    PlaneSettings settings;
    // A sentence on the curve's lobes and closure; empty when not known.
    std::string facts;
    Run run = Run::None;
    long long step = 0;

    std::string text() const;
};

// Whole steps in the arc rolled so far; 0 when the step is zero or either
// value is not finite (a failed "Setting" can leave such values behind).
long long stepsRolled(double rolled, double stepArc);
