#include "app/WindowActions.h"

#include "Accessibility/PanelAccessibility.h"
#include "ControlPanel/ControlPanel.h"
#include "ControlPanel/KeepLinesAction.h"
#include "ControlPanel/PanelModel.h"
#include "ControlPanel/PauseActions.h"
#include "ControlPanel/ShowPanelAction.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/CurveFactsWindow.h"
#include "CurveFacts/FactsText.h"
#include "Examples/ExamplesMenu.h"
#include "Help/HelpWindow.h"
#include "PictureFiles/LossCheck.h"
#include "PictureFiles/PictureActions.h"

namespace app {

WindowActions::WindowActions(TControl_Panel& panel) {
    CurveFactsWindow::attach(panel)->setDrawingCheck(&LossCheck::run);
    // Names, switches and help laid over the finished windows; the plane's
    // description tells the curve's shape from the fields of each Setting.
    auto* access = new PanelAccessibility(panel);
    access->setCurveFacts([&panel] {
        const PanelModel& model = *panel.model();
        const PanelSettings settings = model.lastSetting().value_or(model.settings());
        return curveFactsSummary(computeCurveFacts(settings), settings);
    });
    HelpWindow::attachTo({&panel, panel.Draw2D.get()});
    m_pictures = std::make_unique<PictureActions>(panel);
    ExamplesMenu::attach(panel);
    KeepLinesAction::attach(panel);
    PauseActions::attach(panel);
    ShowPanelAction::attach(panel);
}

WindowActions::~WindowActions() = default;

} // namespace app
