#pragma once

#include <vector>

#include "ControlPanel/Palette.h"
#include "ControlPanel/TraceObserver.h"

// Every pen position of the runs since the last "Setting", in the order they
// were drawn, nested runs included, and the colour of the wheel as it stands:
// what a picture saved as geometry needs beyond the panel's state.
class TraceRecord : public TraceObserver {
public:
    void traceStarted(TVector tip) override;
    void wheelDrawn(TRgb colour, TVector from, TVector to) override;

    // The start of the trace, then one point per segment drawn. Empty before
    // the first "Setting".
    const std::vector<TVector>& points() const { return m_points; }
    // Green while the wheel is shown during a run or after "Setting", the
    // final colour once a run has ended.
    TRgb wheelColour() const { return m_wheelColour; }

private:
    std::vector<TVector> m_points;
    TRgb m_wheelColour = palette::kWheelGreen;
};
