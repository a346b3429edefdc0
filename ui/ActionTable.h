#pragma once

// Every entry of the two windows' right-click menus and every key of the
// windows, in one table: the menus show the entries in the table's order,
// each group apart from the next by a separator. The features that act on an
// entry find it by its name (ui::ActionRegistry) and say when it is enabled;
// none of them knows where another's entries go.

#include <QKeySequence>

#include <span>
#include <string_view>

namespace ui {

// The menus' parts, in their order.
enum class MenuGroup {
    Windows,  // the other windows, the switches' keys, the help
    Picture,  // what leaves the screen or comes in: files, clipboard, printer
    Drawing,  // how the trace is drawn
    Run,      // holding the wheel, ending the runs, starting one
    ShowPanel // the way back to a closed panel
};

// The windows whose menu holds an entry; its key works where it is held.
enum class MenuWindows { Panel = 1, Plane = 2, Both = 3 };

// The platform's own binding where one means the same thing (Save, Open,
// Print, Copy, Help), else a key of the program's own.
struct ActionKey {
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    QKeyCombination own = Qt::Key_unknown;

    // Only the platform's first binding: the entry keeps one key everywhere,
    // as the help lists it.
    QKeySequence sequence() const;
};

struct ActionEntry {
    // The action's objectName: how features, tests and the storm reach it.
    std::string_view name;
    std::string_view caption;
    ActionKey key;
    MenuGroup group;
    MenuWindows windows = MenuWindows::Both;
    bool checkable = false;
    // One action in each window instead of one for both: where the two forms
    // share a window, the panel's keeps the key and the plane's gives it up,
    // and what the entry opens belongs to the window it was chosen in.
    bool eachWindow = false;

    bool in(MenuWindows w) const { return (int(windows) & int(w)) != 0; }
};

// In the menus' order.
std::span<const ActionEntry> actionTable();

} // namespace ui
