#pragma once

// The picture on the plane as geometry in world coordinates: what a picture
// saved as SVG holds. The screen's not-xor blending is not part of it.

#include <optional>
#include <vector>

#include "ControlPanel/PlaneShown.h"
#include "PictureFiles/TraceRecord.h"

struct PictureGeometry {
    struct Segment {
        TVector from;
        TVector to;
    };

    // The world window as the plane maps it: X1 on the left, Y2 at the top.
    double X1 = 0;
    double X2 = 0;
    double Y1 = 0;
    double Y2 = 0;
    // One pixel of the plane in world units, for the widths of the lines.
    double pixel = 0;

    TVector fixedCenter;
    double fixedRadius = 0;
    TRgb fixedColour = palette::kWheelGreen;

    // The wheel where it stands: its ring and its two spokes. Absent when it
    // cannot be worked out (no "Setting" yet, or values beyond the range).
    struct Wheel {
        TVector center;
        double radius = 0;
        Segment longSpoke;
        Segment crossSpoke;
        TRgb colour;
    };
    std::optional<Wheel> wheel;

    std::vector<TVector> trace;
    TRgb traceColour = palette::kTrace;

    // The window has an area, the pixel a finite size.
    bool hasWindow() const;

    // The geometry of what the plane shows (its window, width in pixels) and
    // the record of the trace.
    static PictureGeometry of(const PlaneShown& shown, int width, const TraceRecord& record);
};
