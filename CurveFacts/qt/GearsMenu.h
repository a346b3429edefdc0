#pragma once

#include <QObject>

#include <memory>

class QAction;
class QMenu;
class TControl_Panel;
struct PanelSettings;

// "Gears" in the right-click menus of the panel and the plane: the usual
// rings and wheels by their teeth, and the pen's holes as fractions of r.
// Choosing one sets the fields through the panel's model (R and r from the
// teeth, No of Turn to close the curve, the pen) and fits the window to the
// curve, as "Fit window to curve" does; like an example it draws nothing
// until "Setting". The entries of the gears the fields hold are checked.
class GearsMenu : public QObject {
    Q_OBJECT
public:
    ~GearsMenu() override;

    // Adds the submenu to both windows' right-click menus. The panel owns
    // the result.
    static GearsMenu* attach(TControl_Panel& panel);

    // The entry that opens the submenu.
    QAction* menuAction() const;
    QMenu* menu() const { return m_menu.get(); }

    void chooseRing(int teeth);
    void chooseWheel(int teeth);
    void choosePenHole(const QString& pen);

private:
    explicit GearsMenu(TControl_Panel& panel);
    // The fields with the window fitted to them, into the model.
    void applyFitted(PanelSettings settings);
    // Checks the entries of the rings, wheels and hole the fields hold.
    void showChecks();

    TControl_Panel& m_panel;
    // Not a child of either window: a popup of its own, shown from both.
    std::unique_ptr<QMenu> m_menu;
};
