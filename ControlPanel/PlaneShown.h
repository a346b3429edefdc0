#pragma once

#include "Graph2d_2006/Vector.h"

// What the plane shows as the set-up picture or the run left it, as values:
// what pictures, facts and screen readers read, without the run's own state.
struct PlaneShown {
    // The world window as stored on the plane, and the course in turns.
    double x1 = 0;
    double x2 = 0;
    double y1 = 0;
    double y2 = 0;
    double turns = 0;
    // As the last Setting read them.
    TVector fixedCenter;
    double bigR = 0;
    double smallR = 0;
    double penFactor = 0;
    double speed = 0;
    bool inside = false;
    bool plusDir = true;
    // The wheel where it stands.
    TVector wheelCenter;
    TVector rimPoint;
    // The arc rolled by the latest run, and its step.
    double rolled = 0;
    double stepArc = 0;
};
