/*
 * Fits the plane's window to the curve of the current fields and puts the result into the model as
 * text. attach registers the action and has the registry follow each field or switch change, so
 * that the entry's enabled state keeps up; triggering it runs fit.
 */
#include "CurveFacts/qt/FitWindowAction.h"

#include <QApplication>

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
    ui::ActionRegistry& registry = panelActions(panel);
    registry.add("fit-window", action);
    PanelModel* model = panel.model();
    registry.setEnabledWhen("fit-window", [model] { return hasCurveToFit(model->settings()); });
    const auto follow = [&registry] { registry.follow(); };
    // With the action as context, these connections end when it is destroyed.
    connect(model, &PanelModel::fieldChanged, action, follow);
    connect(model, &PanelModel::switchChanged, action, follow);
    return action;
}

void FitWindowAction::fit() {
    PanelModel& model = *m_panel.model();
    const ui::Form* plane = model.planeWindow();
    // The client size is read at each call, so a resized plane is fitted as it now stands.
    const WindowFit fit = fitWindow(model.settings(), plane->clientWidth(), plane->clientHeight());
    // Checked before the first write, so a failed fit changes none of the four fields.
    if (!fit.fits()) {
        QApplication::beep();
        return;
    }
    model.setText(PanelField::X1, fit.x1);
    model.setText(PanelField::X2, fit.x2);
    model.setText(PanelField::Y1, fit.y1);
    model.setText(PanelField::Y2, fit.y2);
}
