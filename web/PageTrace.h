#pragma once

#include <cstdint>
#include <optional>

#include "ControlPanel/PlaneShown.h"
#include "PictureFiles/TraceRecord.h"

class PanelCore;

// The trace since the last Setting, kept once for the page's views that
// draw the picture anew (present mode), with the window it began in. They
// read it when they draw and follow it by its length and its generation,
// which changes whenever the picture starts again.
class PageTrace : public TraceObserver {
public:
    explicit PageTrace(const PanelCore& core) : m_core(core) {}

    const TraceRecord& record() const { return m_record; }
    // What the plane showed when the trace began (the window, the fixed
    // circle); none after a Setting that failed before it placed the wheel.
    const std::optional<PlaneShown>& window() const { return m_window; }
    std::uint32_t generation() const { return m_generation; }

    void settingBegun() override;
    void traceStarted(TVector tip) override;
    void wheelDrawn(TRgb colour, TVector from, TVector to) override;

private:
    const PanelCore& m_core;
    TraceRecord m_record;
    std::optional<PlaneShown> m_window;
    std::uint32_t m_generation = 0;
};
