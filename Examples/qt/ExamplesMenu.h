#pragma once

#include <QObject>

#include <memory>

class QAction;
class QMenu;
class TControl_Panel;
struct Example;

// "Examples" in the right-click menus of the panel and the plane: one entry
// per example of the table. Choosing one puts its texts into the fields and
// sets the two switches, as opening a saved picture does, through the
// panel's model; it draws nothing, so the user presses "Setting" to see it,
// as after Open.
class ExamplesMenu : public QObject {
    Q_OBJECT
public:
    ~ExamplesMenu() override;

    // Adds the submenu to both windows' right-click menus. The panel owns
    // the result.
    static ExamplesMenu* attach(TControl_Panel& panel);

    // The entry that opens the submenu; its menu holds one action per
    // example, in the table's order.
    QAction* menuAction() const;

    // What choosing the example's entry does.
    void choose(const Example& example);

private:
    explicit ExamplesMenu(TControl_Panel& panel);

    TControl_Panel& m_panel;
    // Not a child of either window: a popup of its own, shown from both.
    std::unique_ptr<QMenu> m_menu;
};
