#include "app/Launcher.h"

#include <cstdio>

#include "ControlPanel/ControlPanel.h"
#include "Settings/PanelSettingsIO.h"

namespace app {

namespace {

constexpr const char* kProgram = "rolling-circle";

} // namespace

Launcher::Launcher(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    try {
        m_line = CommandLine::parse(args);
    } catch (const CommandLine::Error& e) {
        std::fprintf(stderr, "%s: %s\n", kProgram, e.what());
        m_finished = true;
        m_status = 2;
        return;
    }
    if (m_line.mode != CommandLine::Mode::Windows) {
        m_finished = true;
        m_status = runWithoutWindows();
    }
}

int Launcher::runWithoutWindows() {
    switch (m_line.mode) {
    case CommandLine::Mode::Windows:
        break;
    case CommandLine::Mode::Facts:
        std::fprintf(stderr, "%s: --facts is not available yet\n", kProgram);
        return 2;
    }
    return 0;
}

void Launcher::prepareWindows(TControl_Panel& panel) const {
    if (m_line.settingsGiven) {
        PanelSettingsIO::apply(panel, m_line.settings);
    }
}

} // namespace app
