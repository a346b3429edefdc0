#pragma once

// The program's command line. Every field of the panel has an option taking a
// text, kept as typed and read later by the panel's own rule; a mode option
// says what to do with the settings instead of opening the windows.
//
// A new option is one row of the table in CommandLine.cpp; a new mode is one
// more Mode and the code that runs it (app/Launcher.cpp).

#include <stdexcept>
#include <string>
#include <vector>

#include "Settings/PanelSettings.h"

namespace app {

class CommandLine {
public:
    enum class Mode {
        // The two windows, as without arguments, with the fields given.
        Windows,
        // The curve's facts as one line of JSON on standard output.
        Facts,
    };

    // A command line that cannot be followed, with a one-line reason.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // args excludes the program name. Throws Error for an unknown option, a
    // missing text, two modes at once, or a text the panel's rule fails on.
    static CommandLine parse(const std::vector<std::string>& args);

    Mode mode = Mode::Windows;
    PanelSettings settings;
    // True when any field or toggle was given, so windows need to be told.
    bool settingsGiven = false;

    // One line per option, for a usage text.
    static std::string optionSummary();
};

} // namespace app
