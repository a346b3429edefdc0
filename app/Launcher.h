#pragma once

// What the program does with its command line: either a mode that needs no
// windows, run at once, or the windows, told the fields that were given.

#include "app/CommandLine.h"

class TControl_Panel;

namespace app {

class Launcher {
public:
    // Parses the command line and runs a mode without windows. Creates no
    // QApplication: such a mode runs where there is no display. A command
    // line that cannot be followed is reported on standard error in one line
    // and ends the program with status 2.
    Launcher(int argc, char* argv[]);

    // True when the program should end now, with exitStatus().
    bool finished() const { return m_finished; }
    int exitStatus() const { return m_status; }

    // Once the panel exists: the fields and toggles given on the command line.
    void prepareWindows(TControl_Panel& panel) const;

private:
    int runWithoutWindows();
    int render();
    // --sweep: the frames of the whole curve instead of the run.
    int renderSweep();
    int writeWorksheet();

    std::string m_argv0;
    CommandLine m_line;
    bool m_finished = false;
    int m_status = 0;
};

} // namespace app
