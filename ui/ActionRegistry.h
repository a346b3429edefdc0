#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "ui/ActionTable.h"

class QAction;
class QWidget;

namespace ui {

// The panel's and the plane's right-click menus and keys, built from the
// action table (ui/ActionTable.h). A feature adds its action under the
// table's name; the registry gives it the entry's caption, key, check and
// name, and lays out both menus again in the table's order. When an entry is
// enabled or checked is the feature's to say, and the registry applies it
// whenever asked to follow.
class ActionRegistry : public QObject {
    Q_OBJECT
public:
    enum class Window { Panel, Plane };

    // Refuses a table with a name twice, an entry in neither window, or two
    // entries of one window with one key (std::invalid_argument, naming
    // them): a key held twice in a window is ambiguous, and Qt runs neither.
    ActionRegistry(QWidget* panel, QWidget* plane,
                   std::span<const ActionEntry> table = actionTable());

    // The registry of these two windows, made at the first call; the panel
    // owns it.
    static ActionRegistry& of(QWidget* panel, QWidget* plane);

    // What is wrong with the table, or an empty string.
    static QString tableFault(std::span<const ActionEntry> table);

    // Puts the action (made here when none is given, owned by the registry)
    // under the entry's name in the menus of the entry's windows. An unknown
    // name, an entry already held by a live action, or one that takes an
    // action in each window, is a mistake of the program: std::logic_error.
    QAction* add(std::string_view name, QAction* action = nullptr);
    // The same for one window of an entry with an action in each (made here
    // when none is given, owned by that window).
    QAction* add(std::string_view name, Window window, QAction* action = nullptr);

    // The entry's action in that window, or null while none is added.
    QAction* action(std::string_view name, Window window = Window::Panel) const;
    QWidget* window(Window window) const;
    const ActionEntry& entry(std::string_view name) const;

    // When the entry is enabled, and when it is checked; applied now and at
    // every follow(). An entry without them is left as its feature sets it.
    void setEnabledWhen(std::string_view name, std::function<bool()> when);
    void setCheckedWhen(std::string_view name, std::function<bool()> when);
    // True where the entry is enabled or not as the program's state says:
    // counting the entries a menu's keys pass, the storm goes round it.
    bool enabledFollows(std::string_view name) const;
    void follow();

private:
    struct Slot {
        const ActionEntry* entry = nullptr;
        std::array<QPointer<QAction>, 2> actions;
        std::function<bool()> enabledWhen;
        std::function<bool()> checkedWhen;
    };
    Slot& slot(std::string_view name);
    const Slot& slot(std::string_view name) const;
    QAction* place(Slot& s, Window window, QAction* action, QObject* owner);
    void follow(Slot& s);
    void layOut(Window window);

    std::array<QWidget*, 2> m_windows;
    std::vector<Slot> m_slots;
    std::array<QList<QAction*>, 2> m_separators;
};

} // namespace ui
