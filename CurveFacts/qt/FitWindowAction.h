#pragma once

#include <QAction>

class TControl_Panel;

// "Fit window to curve", in both windows' right-click menus: x1, x2 and y1
// set to the window fitted to the curve of the fields as they stand (y2
// following them for the plane's size, as the scale link does), through the
// panel's model as if typed. The next "Setting" shows it all. Without a
// curve (a radius 0 or negative: the facts say why) the entry is disabled.
class FitWindowAction : public QAction {
    Q_OBJECT
public:
    static FitWindowAction* attach(TControl_Panel& panel);

    // Sets the fields; where no window fits (a curve beyond the range of
    // the reals) it beeps and leaves them.
    void fit();

private:
    explicit FitWindowAction(TControl_Panel& panel);

    TControl_Panel& m_panel;
};
