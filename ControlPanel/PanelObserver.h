#pragma once

#include "Settings/FieldTable.h"

// What the panel's core tells those who show it and follow it. Observers run
// inside the core's commands (a step's report in the middle of a run, the end
// of a failed Setting while its failure is on its way to the caller): they
// must not throw, and what they do costs every step.
class PanelObserver {
public:
    virtual ~PanelObserver() = default;

    // A field's text changed, typed or set.
    virtual void fieldChanged(PanelField) {}
    virtual void switchChanged(PanelSwitch) {}
    virtual void solidChanged(bool) {}
    // The pause between ticks, in slider positions.
    virtual void paceChanged(int) {}
    // Once at the end of every Setting; completed is false when its
    // arithmetic failed, and the plane shows what was drawn up to there.
    virtual void settingDone(bool) {}
    virtual void runStarted() {}
    // steps: those of the run making it, this one included.
    virtual void stepMade(long long) {}
    // Once at the end of every run, covered or abandoned by a failure.
    virtual void runEnded(long long) {}
    // Whether the innermost run is held changed, with its steps.
    virtual void pausedChanged(bool, long long) {}
};
