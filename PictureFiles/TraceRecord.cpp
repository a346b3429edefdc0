#include "PictureFiles/TraceRecord.h"

void TraceRecord::traceStarted(TVector tip) {
    m_points.clear();
    m_points.push_back(tip);
}

void TraceRecord::wheelDrawn(TRgb colour, TVector from, TVector to) {
    m_wheelColour = colour;
    // Erasing the wheel draws a segment from the pen to itself: no point.
    if (from.x == to.x && from.y == to.y) {
        return;
    }
    // The trace goes on from where it last ended; a start the record missed
    // (a "Setting" that failed half-way) still leaves a connected path.
    if (m_points.empty() || m_points.back().x != from.x || m_points.back().y != from.y) {
        m_points.push_back(from);
    }
    m_points.push_back(to);
}
