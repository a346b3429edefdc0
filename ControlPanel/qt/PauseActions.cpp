#include "ControlPanel/qt/PauseActions.h"

#include <QAction>

#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelActions.h"
#include "ControlPanel/qt/PanelModel.h"
#include "ui/ActionRegistry.h"

PauseActions::PauseActions(TControl_Panel& panel) : QObject(&panel) {
    PanelModel& model = *panel.model();
    ui::ActionRegistry& registry = panelActions(panel);
    // A check mark rather than a changing text: the entry keeps its name in
    // the menu and for a screen reader, which reads the check as held.
    m_pause = registry.add("pause", new QAction(this));
    connect(m_pause, &QAction::triggered, &model, &PanelModel::togglePause);
    m_step = registry.add("step", new QAction(this));
    connect(m_step, &QAction::triggered, &model, &PanelModel::stepOnce);

    registry.setEnabledWhen("pause", [&model] { return model.running(); });
    // A checkable action checks itself when triggered: the model says.
    registry.setCheckedWhen("pause", [&model] { return model.paused(); });
    registry.setEnabledWhen("step", [&model] { return model.paused(); });
    const auto follow = [&registry] { registry.follow(); };
    connect(&model, &PanelModel::runStarted, this, follow);
    connect(&model, &PanelModel::runEnded, this, follow);
    connect(&model, &PanelModel::pausedChanged, this, follow);
}

PauseActions* PauseActions::attach(TControl_Panel& panel) {
    return new PauseActions(panel);
}
