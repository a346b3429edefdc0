#pragma once

#include <QObject>

class QAction;
class TControl_Panel;

// "Stop" (Escape), "Finish" (F7) and "Setting and Start" (Ctrl+Return) in
// both windows' right-click menus. A long course need not be waited out nor
// left by Exit: Stop ends every run going on where it stands, Finish rolls the
// rest of them at once. Both are enabled only during a run, so that without
// one their keys reach the focused control as before. A window that needs
// Escape for itself while it is shown takes it first by accepting the key's
// ShortcutOverride. "Setting and Start" is always enabled: it does what the
// two buttons do one after the other, the Start only if the Setting
// completed.
class RunActions : public QObject {
    Q_OBJECT
public:
    // Adds the actions to the panel's and the plane's right-click menus.
    static RunActions* attach(TControl_Panel& panel);

    QAction* stopAction() const { return m_stop; }
    QAction* finishAction() const { return m_finish; }
    QAction* settingStartAction() const { return m_settingStart; }

private:
    explicit RunActions(TControl_Panel& panel);

    QAction* m_stop = nullptr;
    QAction* m_finish = nullptr;
    QAction* m_settingStart = nullptr;
};
