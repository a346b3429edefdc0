/*
 * Lays the features over a panel whose model already has both its windows. The facts window is
 * made first, because the accessibility callbacks set up after it ask it whether the facts are
 * hidden. Only the picture actions are kept as a member, for pictures() to hand out.
 */
#include "app/WindowActions.h"

#include <QPointer>

#include "Accessibility/qt/PanelAccessibility.h"
#include "AnimationFiles/qt/SweepAction.h"
#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/ExplainLayer.h"
#include "ControlPanel/qt/FieldReadingTips.h"
#include "ControlPanel/qt/KeepLinesAction.h"
#include "ControlPanel/qt/PanelModel.h"
#include "ControlPanel/qt/PauseActions.h"
#include "ControlPanel/qt/RunActions.h"
#include "ControlPanel/qt/ShowPanelAction.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/FactsText.h"
#include "CurveFacts/qt/CurveFactsWindow.h"
#include "CurveFacts/qt/FitWindowAction.h"
#include "CurveFacts/qt/GearsMenu.h"
#include "Examples/qt/ExamplesMenu.h"
#include "Help/HelpWindow.h"
#include "PictureFiles/qt/LossCheck.h"
#include "PictureFiles/qt/PictureActions.h"
#include "PictureFiles/qt/WorksheetAction.h"
#include "Present/qt/PresentMode.h"

namespace app {

WindowActions::WindowActions(TControl_Panel& panel) {
    QPointer<CurveFactsWindow> facts = CurveFactsWindow::attach(panel);
    facts->setDrawingCheck(&LossCheck::run);
    // Names, switches and help laid over the finished windows; the plane's
    // description tells the curve's shape from the fields of each Setting,
    // except while the facts window keeps the facts for a student to guess.
    auto* access = new PanelAccessibility(panel);
    // The facts are computed anew at each call, from a panel held by reference, which must
    // therefore outlive this callback.
    access->setCurveFacts([&panel] {
        const PanelModel& model = *panel.model();
        // Fields edited since the last Setting do not count; the current ones serve only while
        // lastSetting() is empty.
        const PanelSettings settings = model.lastSetting().value_or(model.settings());
        return curveFactsSummary(computeCurveFacts(settings), settings);
    });
    // The copied QPointer turns null if the facts window is destroyed, and the answer is then
    // false.
    access->setFactsHidden([facts] { return facts && facts->factsHidden(); });
    HelpWindow::attachTo({panel.model()->panelWindow(), panel.model()->planeWindow()});
    m_pictures = std::make_unique<PictureActions>(panel);
    ExamplesMenu::attach(panel);
    KeepLinesAction::attach(panel);
    ExplainLayer::attach(panel);
    PauseActions::attach(panel);
    RunActions::attach(panel);
    FieldReadingTips::attach(panel);
    ShowPanelAction::attach(panel);
    WorksheetAction::attach(panel);
    FitWindowAction::attach(panel);
    PresentMode::attach(panel);
    GearsMenu::attach(panel);
    SweepAction::attach(panel);
}

// Defined here because deleting m_pictures needs the complete PictureActions, which the header
// only declares.
WindowActions::~WindowActions() = default;

} // namespace app
