/*
 * Makes three menu actions that drive the model's stop, finish and settingThenStart. The registry
 * holds the enabling conditions of the first two and is told to follow whenever a run starts or
 * ends.
 */
#include "ControlPanel/qt/RunActions.h"

#include <QAction>

#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelActions.h"
#include "ControlPanel/qt/PanelModel.h"
#include "ui/ActionRegistry.h"

RunActions::RunActions(TControl_Panel& panel) : QObject(&panel) {
    PanelModel& model = *panel.model();
    ui::ActionRegistry& registry = panelActions(panel);
    m_stop = registry.add("stop", new QAction(this));
    connect(m_stop, &QAction::triggered, &model, &PanelModel::stop);
    m_finish = registry.add("finish", new QAction(this));
    connect(m_finish, &QAction::triggered, &model, &PanelModel::finish);
    m_settingStart = registry.add("setting-start", new QAction(this));
    connect(m_settingStart, &QAction::triggered, &model, &PanelModel::settingThenStart);

    // Asks the model afresh each time, so the end of an inner run leaves both actions enabled
    // while an outer one goes on.
    const auto running = [&model] { return model.running(); };
    registry.setEnabledWhen("stop", running);
    registry.setEnabledWhen("finish", running);
    const auto follow = [&registry] { registry.follow(); };
    connect(&model, &PanelModel::runStarted, this, follow);
    connect(&model, &PanelModel::runEnded, this, follow);
}

RunActions* RunActions::attach(TControl_Panel& panel) {
    return new RunActions(panel);
}
