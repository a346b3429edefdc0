#include "web/PageTrace.h"

#include "ControlPanel/PanelCore.h"

void PageTrace::settingBegun() {
    m_window.reset();
    m_record = TraceRecord();
    ++m_generation;
}

void PageTrace::traceStarted(TVector tip) {
    // The window, the fixed circle and the wheel are read by now.
    m_window = m_core.shown();
    m_record.traceStarted(tip);
    ++m_generation;
}

void PageTrace::wheelDrawn(TRgb colour, TVector from, TVector to) {
    m_record.wheelDrawn(colour, from, to);
}
