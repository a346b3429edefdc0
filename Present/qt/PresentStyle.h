#pragma once

#include <QColor>

#include "Graph2d_2006/Vector.h"

// How the present view draws: the trace's width in screen pixels and the
// colours. The plain set is the plane's own; the high-contrast one is for a
// projector in a lit room, where the plane's dark teal on white and its
// greens wash out.
struct PresentStyle {
    static constexpr int kMinWidth = 1;
    static constexpr int kMaxWidth = 8;

    int traceWidth = 2;
    bool highContrast = false;

    QColor paper() const;
    QColor trace() const;
    QColor fixedCircle() const;
    // The wheel as the plane draws it in colour: green while it rolls or
    // stands after "Setting", dark blue where a run ended.
    QColor wheel(TRgb planeColour) const;

    bool operator==(const PresentStyle&) const = default;
};
