#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace ui {

// A periodic timer on the precise system clock. Setting the interval it
// already has leaves it running; a changed interval restarts it from now.
class TickTimer : public QObject {
    Q_OBJECT
public:
    explicit TickTimer(int intervalMs, QObject* parent = nullptr);

    // False when the system could not start the timer again: no more ticks.
    bool setInterval(int intervalMs);
    int interval() const { return m_timer.interval(); }
    void start() { m_timer.start(); }
    bool isActive() const { return m_timer.isActive(); }
    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }

private:
    QTimer m_timer;
    std::function<void()> m_handler;
};

} // namespace ui
