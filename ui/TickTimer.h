#pragma once

#include <QObject>
#include <QTimer>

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

signals:
    void ticked();

private:
    QTimer m_timer;
};

} // namespace ui
