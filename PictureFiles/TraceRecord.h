#pragma once

#include <functional>
#include <vector>

#include "ControlPanel/Palette.h"
#include "ControlPanel/TraceObserver.h"

// Every pen position of the runs since the last "Setting", in the order they
// were drawn, nested runs included, and the colour of the wheel as it stands:
// what a picture saved as geometry needs beyond the panel's state.
class TraceRecord : public TraceObserver {
public:
    void settingBegun() override;
    void traceStarted(TVector tip) override;

    // Called when a "Setting" begins, before the plane changes.
    void setSettingBegunHandler(std::function<void()> handler) {
        m_settingBegun = std::move(handler);
    }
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
    std::function<void()> m_settingBegun;
};
