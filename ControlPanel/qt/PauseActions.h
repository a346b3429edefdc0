#pragma once

#include <QObject>

class QAction;
class TControl_Panel;

// "Pause" (F5) and "Step" (F6) in both windows' right-click menus: a learner
// holds the wheel to look at it, and moves it on one step at a time. They
// act on the panel's model and follow it: "Pause" is enabled during a run and
// checked while the run is held, "Step" enabled only then. Without a run both
// are disabled, so their keys reach the focused control as before.
class PauseActions : public QObject {
    Q_OBJECT
public:
    // Adds both actions to the panel's and the plane's right-click menus.
    static PauseActions* attach(TControl_Panel& panel);

    QAction* pauseAction() const { return m_pause; }
    QAction* stepAction() const { return m_step; }

private:
    explicit PauseActions(TControl_Panel& panel);

    QAction* m_pause = nullptr;
    QAction* m_step = nullptr;
};
