/*
 * Passes one QTimer's timeouts on as ticked(), idle until start() is called.
 */
#include "ui/TickTimer.h"

namespace ui {

TickTimer::TickTimer(int intervalMs, QObject* parent) : QObject(parent) {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &TickTimer::ticked);
}

bool TickTimer::setInterval(int intervalMs) {
    if (intervalMs == m_timer.interval()) {
        return true;
    }
    // A stopped timer stays stopped and yields true; only a running one can report failure.
    const bool wasActive = m_timer.isActive();
    m_timer.setInterval(intervalMs);
    return !wasActive || m_timer.isActive();
}

} // namespace ui
