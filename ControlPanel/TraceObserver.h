#pragma once

#include "Graph2d_2006/Vector.h"

// Told what the panel draws that a saved picture must describe as geometry:
// where "Setting" put the pen, and every wheel DrawWheel draws with the trace
// segment that came with it. The panel draws the same with or without one.
class TraceObserver {
public:
    virtual ~TraceObserver() = default;
    // "Setting" is about to read the fields and clear the plane: from here on
    // the picture is that of the fields as they are now.
    virtual void settingBegun() {}
    // "Setting" placed the wheel; the pen is at tip and there is no trace yet.
    virtual void traceStarted(TVector tip) = 0;
    // DrawWheel drew the wheel in colour and the trace from `from` to `to`.
    virtual void wheelDrawn(TRgb colour, TVector from, TVector to) = 0;
};
