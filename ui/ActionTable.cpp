/*
 * Holds the fixed list of menu entries and turns an entry's key description into the one shortcut
 * it carries. The list is built at compile time and handed out read-only, so its order here is the
 * order of the menus. Entries of one group stand together, in the order of MenuGroup, and a new
 * entry belongs inside its group's run. Captions are only marked for translation under the context
 * "ActionTable"; the stored text stays English, and showing it in another language takes a lookup
 * with that same context.
 */
#include "ui/ActionTable.h"

#include <array>

namespace ui {

// The standard binding is looked at first and wins when both members are set. An entry with {} for
// its key, such as "ask-first", leaves both at their defaults and ends with an empty sequence,
// meaning no shortcut.
QKeySequence ActionKey::sequence() const {
    if (standard != QKeySequence::UnknownKey) {
        // What this gives depends on the platform, and it is empty where the platform binds
        // nothing; own is not tried then. A new key of the program's own must therefore differ
        // from the standard ones of the same window on every platform.
        return QKeySequence(standard);
    }
    // Key_unknown marks an unset key and must not become a sequence itself. The test drops the
    // modifiers, while the sequence keeps them: for "switch-side", key() is Key_I, so the result
    // is Alt+I.
    return own.key() != Qt::Key_unknown ? QKeySequence(own) : QKeySequence();
}

namespace {

using G = MenuGroup;
using W = MenuWindows;
using QKS = QKeySequence;

// F1 to F3 open windows; F4 to F7 are the next keys no control takes, and
// Escape none of the panel's either; F11 is the desktops' key for full
// screen. Alt+I
// and Alt+D click the switches' captions, whose letters they are. Ctrl+C
// copies the picture only in the plane: in the panel's fields it copies text.
constexpr std::array kTable{
    ActionEntry{"curve-facts",
                QT_TRANSLATE_NOOP("ActionTable", "Curve facts"),
                {.own = Qt::Key_F2},
                G::Windows,
                W::Both,
                true},
    ActionEntry{"ask-first",
                QT_TRANSLATE_NOOP("ActionTable", "Ask first (guess the facts)"),
                {},
                G::Windows,
                W::Both,
                true},
    ActionEntry{"switch-side",
                QT_TRANSLATE_NOOP("ActionTable", "Switch side (Circle out / in)"),
                {.own = Qt::ALT | Qt::Key_I},
                G::Windows},
    ActionEntry{"switch-direction",
                QT_TRANSLATE_NOOP("ActionTable", "Switch turn direction (+ / -)"),
                {.own = Qt::ALT | Qt::Key_D},
                G::Windows},
    ActionEntry{"help",
                QT_TRANSLATE_NOOP("ActionTable", "Help"),
                {.standard = QKS::HelpContents},
                G::Windows,
                W::Both,
                false,
                true},
    ActionEntry{"about",
                QT_TRANSLATE_NOOP("ActionTable", "About Rolling Circle"),
                {},
                G::Windows,
                W::Both,
                false,
                true},
    ActionEntry{"font-larger",
                QT_TRANSLATE_NOOP("ActionTable", "Larger text"),
                {.standard = QKS::ZoomIn},
                G::Windows},
    ActionEntry{"font-smaller",
                QT_TRANSLATE_NOOP("ActionTable", "Smaller text"),
                {.standard = QKS::ZoomOut},
                G::Windows},
    ActionEntry{"save-picture",
                QT_TRANSLATE_NOOP("ActionTable", "Save picture..."),
                {.standard = QKS::Save},
                G::Picture},
    ActionEntry{"save-animation",
                QT_TRANSLATE_NOOP("ActionTable", "Save animation..."),
                {.own = Qt::CTRL | Qt::SHIFT | Qt::Key_S},
                G::Picture},
    ActionEntry{"copy-picture",
                QT_TRANSLATE_NOOP("ActionTable", "Copy picture"),
                {.standard = QKS::Copy},
                G::Picture,
                W::Plane},
    ActionEntry{"print",
                QT_TRANSLATE_NOOP("ActionTable", "Print..."),
                {.standard = QKS::Print},
                G::Picture},
    ActionEntry{"open-settings",
                QT_TRANSLATE_NOOP("ActionTable", "Open settings..."),
                {.standard = QKS::Open},
                G::Picture},
    ActionEntry{
        "print-worksheet", QT_TRANSLATE_NOOP("ActionTable", "Print worksheet..."), {}, G::Picture},
    ActionEntry{"examples", QT_TRANSLATE_NOOP("ActionTable", "Examples"), {}, G::Picture},
    ActionEntry{"gears", QT_TRANSLATE_NOOP("ActionTable", "Gears"), {}, G::Picture},
    ActionEntry{"save-sweep", QT_TRANSLATE_NOOP("ActionTable", "Save sweep..."), {}, G::Picture},
    ActionEntry{"keep-every-line",
                QT_TRANSLATE_NOOP("ActionTable", "Keep every line"),
                {},
                G::Drawing,
                W::Both,
                true},
    ActionEntry{"explain",
                QT_TRANSLATE_NOOP("ActionTable", "Explain"),
                {.own = Qt::Key_F4},
                G::Drawing,
                W::Both,
                true},
    ActionEntry{
        "fit-window", QT_TRANSLATE_NOOP("ActionTable", "Fit window to curve"), {}, G::Drawing},
    ActionEntry{"present",
                QT_TRANSLATE_NOOP("ActionTable", "Present (full screen)"),
                {.own = Qt::Key_F11},
                G::Drawing,
                W::Both,
                true},
    ActionEntry{"present-view", QT_TRANSLATE_NOOP("ActionTable", "Present view"), {}, G::Drawing},
    ActionEntry{"pause",
                QT_TRANSLATE_NOOP("ActionTable", "Pause"),
                {.own = Qt::Key_F5},
                G::Run,
                W::Both,
                true},
    ActionEntry{"step", QT_TRANSLATE_NOOP("ActionTable", "Step"), {.own = Qt::Key_F6}, G::Run},
    ActionEntry{"stop", QT_TRANSLATE_NOOP("ActionTable", "Stop"), {.own = Qt::Key_Escape}, G::Run},
    ActionEntry{"finish", QT_TRANSLATE_NOOP("ActionTable", "Finish"), {.own = Qt::Key_F7}, G::Run},
    ActionEntry{"setting-start",
                QT_TRANSLATE_NOOP("ActionTable", "Setting and Start"),
                {.own = Qt::CTRL | Qt::Key_Return},
                G::Run},
    ActionEntry{"show-panel",
                QT_TRANSLATE_NOOP("ActionTable", "Show control panel"),
                {.own = Qt::Key_F3},
                G::ShowPanel,
                W::Plane},
};

} // namespace

// Callers filter the entries by window through in(): "copy-picture" is held by Plane, so asking
// for Panel gives 2 & 1 = 0 and leaves it out, while an entry with Both gives 3 & 1 = 1.
std::span<const ActionEntry> actionTable() {
    // The span copies nothing: it views an array with static storage, whose names and captions are
    // string literals, so pointers to entries stay valid as long as the program runs.
    return kTable;
}

} // namespace ui
