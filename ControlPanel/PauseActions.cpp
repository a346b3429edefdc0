#include "ControlPanel/PauseActions.h"

#include <QAction>
#include <QKeySequence>

#include "ControlPanel/ControlPanel.h"
#include "ControlPanel/PanelModel.h"

PauseActions::PauseActions(TControl_Panel& panel) : QObject(&panel), m_panel(panel) {
    PanelModel& model = *panel.model();
    // F1 to F3 open windows; F5 and F6 are the next keys no control takes.
    m_pause = new QAction(QStringLiteral("Pause"), this);
    m_pause->setShortcut(QKeySequence(Qt::Key_F5));
    m_pause->setShortcutContext(Qt::WindowShortcut);
    // A check mark rather than a changing text: the entry keeps its name in
    // the menu and for a screen reader, which reads the check as held.
    m_pause->setCheckable(true);
    connect(m_pause, &QAction::triggered, &model, &PanelModel::togglePause);

    m_step = new QAction(QStringLiteral("Step"), this);
    m_step->setShortcut(QKeySequence(Qt::Key_F6));
    m_step->setShortcutContext(Qt::WindowShortcut);
    connect(m_step, &QAction::triggered, &model, &PanelModel::stepOnce);

    connect(&model, &PanelModel::runStarted, this, &PauseActions::follow);
    connect(&model, &PanelModel::runEnded, this, &PauseActions::follow);
    connect(&model, &PanelModel::pausedChanged, this, &PauseActions::follow);
    follow();
}

PauseActions* PauseActions::attach(TControl_Panel& panel) {
    auto* actions = new PauseActions(panel);
    auto* separator = new QAction(actions);
    separator->setSeparator(true);
    for (QWidget* w : {static_cast<QWidget*>(&panel), static_cast<QWidget*>(panel.Draw2D.get())}) {
        w->addAction(separator);
        w->addAction(actions->m_pause);
        w->addAction(actions->m_step);
        w->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    return actions;
}

void PauseActions::follow() {
    const PanelModel& model = *m_panel.model();
    m_pause->setEnabled(model.running());
    // A checkable action checks itself when triggered: the model says.
    m_pause->setChecked(model.paused());
    m_step->setEnabled(model.paused());
}
