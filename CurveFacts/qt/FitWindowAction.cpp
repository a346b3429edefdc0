#include "CurveFacts/qt/FitWindowAction.h"

#include <QMessageBox>

#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelActions.h"
#include "ControlPanel/qt/PanelModel.h"
#include "CurveFacts/CurveFit.h"
#include "ui/ActionRegistry.h"
#include "ui/Application.h"
#include "ui/Form.h"

FitWindowAction::FitWindowAction(TControl_Panel& panel) : QAction(&panel), m_panel(panel) {
    ui::Application::connectHandler(this, &QAction::triggered, this, [this] { fit(); });
}

FitWindowAction* FitWindowAction::attach(TControl_Panel& panel) {
    auto* action = new FitWindowAction(panel);
    panelActions(panel).add("fit-window", action);
    return action;
}

void FitWindowAction::fit() {
    PanelModel& model = *m_panel.model();
    const ui::Form* plane = model.planeWindow();
    const WindowFit fit = fitWindow(model.settings(), plane->clientWidth(), plane->clientHeight());
    if (!fit.fits()) {
        // Not modal: the panel stays live, a run goes on.
        auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Fit window to curve"),
                                    QString::fromStdString(fit.problem), QMessageBox::Ok,
                                    model.panelWindow());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
    model.setText(PanelField::X1, fit.x1);
    model.setText(PanelField::X2, fit.x2);
    model.setText(PanelField::Y1, fit.y1);
    model.setText(PanelField::Y2, fit.y2);
}
