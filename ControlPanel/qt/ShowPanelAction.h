#pragma once

#include <QAction>

class TControl_Panel;

// "Show control panel" on the drawing plane, with F3: closing the panel only
// hides it, and without this a user who closed it could not get it back but
// by starting the program again. The panel owns the action; the plane only
// offers it.
class ShowPanelAction : public QAction {
    Q_OBJECT
public:
    // Adds the action to the plane's right-click menu, where the action table
    // puts it: last.
    static ShowPanelAction* attach(TControl_Panel& panel);

    // Shows the panel, brings it to the front and gives it the keyboard.
    void showPanel();

private:
    explicit ShowPanelAction(TControl_Panel& panel);

    TControl_Panel& m_panel;
};
