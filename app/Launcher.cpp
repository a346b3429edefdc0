#include "app/Launcher.h"

#include <cstdio>

#include "Accessibility/PanelAccessibility.h"
#include "ControlPanel/ControlPanel.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/CurveFactsWindow.h"
#include "CurveFacts/FactsJson.h"
#include "CurveFacts/FactsText.h"
#include "Help/HelpWindow.h"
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
        std::fputs((curveFactsJson(computeCurveFacts(m_line.settings)) + "\n").c_str(), stdout);
        return 0;
    }
    return 0;
}

void Launcher::prepareWindows(TControl_Panel& panel) const {
    if (m_line.settingsGiven) {
        PanelSettingsIO::apply(panel, m_line.settings);
    }
    CurveFactsWindow::attach(panel);
    // Names, switches and help laid over the finished windows; the plane's
    // description tells the curve's shape from the fields of each Setting.
    auto* access = new PanelAccessibility(panel);
    access->setCurveFacts([&panel] {
        const PanelSettings settings = PanelSettingsIO::read(panel);
        return curveFactsSummary(computeCurveFacts(settings), settings);
    });
    HelpWindow::attachTo({&panel, panel.Draw2D.get()});
}

} // namespace app
