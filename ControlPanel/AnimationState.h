#pragma once

#include "ControlPanel/Real48.h"
#include "Graph2d_2006/Vector.h"

// What the set-up picture and the rolling run share. Every handler of the
// panel, including those that run inside a run's wait, works on this one set.
struct AnimationState {
    TVector FixedCenter;
    TVector WheelCenter;
    TVector NextWheelCenter;
    TVector RimPoint;
    TVector NextRimPoint;
    TVector LastTip;
    TVector PenTip;
    double BigR = 0;
    double SmallR = 0;
    double StepArc = 0;
    double PenFactor = 0;
    double Rolled = 0;
    bool Inside = false;
    bool PlusDir = false;
    bool Tick = false;
    Real48 Speed;
};
