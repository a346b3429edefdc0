#pragma once

#include <QAction>

class TControl_Panel;

// "Keep every line", a check in both windows' right-click menus: the trace is
// laid over the picture instead of inverting it, so that no part of it drawn
// an even number of times vanishes. It shows and sets the panel model's
// option, whoever else sets it (the command line, an opened picture).
class KeepLinesAction : public QAction {
    Q_OBJECT
public:
    // Adds the check to both windows' menus.
    static KeepLinesAction* attach(TControl_Panel& panel);

private:
    explicit KeepLinesAction(TControl_Panel& panel);
};
