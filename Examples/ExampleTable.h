#pragma once

// Curves worth showing, ready to draw: the classical ones of the rolling
// circle, the panel's own default, and a few that take several turns to
// close. Each is the panel's fields and switches as the user would type and
// click them, so choosing one is the same as opening a picture saved with
// them; the user still presses "Setting" to draw it.
//
// Every example fills the plane: the window is centred on the fixed circle
// and reaches about a tenth past the farthest point of the curve or the
// wheel. No of Turn is the number of turns after which the curve closes (the
// straight segment, which the pen runs along to and fro, is drawn once in
// half of them), and the speed makes one closed curve a whole number of
// steps, so that the run ends where it began, with at least 60 steps a lobe.

#include <span>
#include <string>
#include <string_view>

#include "Settings/PanelSettings.h"

struct Example {
    // The command line's name: lower case ASCII, words joined by "-".
    std::string_view name;
    // The menu's entry: what the curve is and the setting that makes it.
    std::string_view caption;
    PanelSettings settings;
};

// In the menu's order: the classical curves, the default, the many-turn ones.
std::span<const Example> exampleTable();

// The example of that name, or none.
const Example* findExample(std::string_view name);

// Every name, in table order, separated by ", ": for a message that refuses
// an unknown one.
std::string exampleNames();
