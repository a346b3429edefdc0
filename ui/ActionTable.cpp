#include "ui/ActionTable.h"

#include <array>

namespace ui {

QKeySequence ActionKey::sequence() const {
    if (standard != QKeySequence::UnknownKey) {
        return QKeySequence(standard);
    }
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
    ActionEntry{"curve-facts", "Curve facts", {.own = Qt::Key_F2}, G::Windows, W::Both, true},
    ActionEntry{"ask-first", "Ask first (guess the facts)", {}, G::Windows, W::Both, true},
    ActionEntry{
        "switch-side", "Switch side (Circle out / in)", {.own = Qt::ALT | Qt::Key_I}, G::Windows},
    ActionEntry{"switch-direction",
                "Switch turn direction (+ / -)",
                {.own = Qt::ALT | Qt::Key_D},
                G::Windows},
    ActionEntry{"help", "Help", {.standard = QKS::HelpContents}, G::Windows, W::Both, false, true},
    ActionEntry{"about", "About Rolling Circle", {}, G::Windows, W::Both, false, true},
    ActionEntry{"font-larger", "Larger text", {.standard = QKS::ZoomIn}, G::Windows},
    ActionEntry{"font-smaller", "Smaller text", {.standard = QKS::ZoomOut}, G::Windows},
    ActionEntry{"save-picture", "Save picture...", {.standard = QKS::Save}, G::Picture},
    ActionEntry{"save-animation",
                "Save animation...",
                {.own = Qt::CTRL | Qt::SHIFT | Qt::Key_S},
                G::Picture},
    ActionEntry{"copy-picture", "Copy picture", {.standard = QKS::Copy}, G::Picture, W::Plane},
    ActionEntry{"print", "Print...", {.standard = QKS::Print}, G::Picture},
    ActionEntry{"open-settings", "Open settings...", {.standard = QKS::Open}, G::Picture},
    ActionEntry{"print-worksheet", "Print worksheet...", {}, G::Picture},
    ActionEntry{"examples", "Examples", {}, G::Picture},
    ActionEntry{"gears", "Gears", {}, G::Picture},
    ActionEntry{"save-sweep", "Save sweep...", {}, G::Picture},
    ActionEntry{"keep-every-line", "Keep every line", {}, G::Drawing, W::Both, true},
    ActionEntry{"explain", "Explain", {.own = Qt::Key_F4}, G::Drawing, W::Both, true},
    ActionEntry{"fit-window", "Fit window to curve", {}, G::Drawing},
    ActionEntry{
        "present", "Present (full screen)", {.own = Qt::Key_F11}, G::Drawing, W::Both, true},
    ActionEntry{"present-view", "Present view", {}, G::Drawing},
    ActionEntry{"pause", "Pause", {.own = Qt::Key_F5}, G::Run, W::Both, true},
    ActionEntry{"step", "Step", {.own = Qt::Key_F6}, G::Run},
    ActionEntry{"stop", "Stop", {.own = Qt::Key_Escape}, G::Run},
    ActionEntry{"finish", "Finish", {.own = Qt::Key_F7}, G::Run},
    ActionEntry{"setting-start", "Setting and Start", {.own = Qt::CTRL | Qt::Key_Return}, G::Run},
    ActionEntry{"show-panel", "Show control panel", {.own = Qt::Key_F3}, G::ShowPanel, W::Plane},
};

} // namespace

std::span<const ActionEntry> actionTable() {
    return kTable;
}

} // namespace ui
