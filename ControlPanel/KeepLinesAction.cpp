/*
 * Offers the model's solid setting as one checkable context-menu entry, shared by the panel and
 * its drawing window.
 */
#include "ControlPanel/KeepLinesAction.h"

#include "ControlPanel/ControlPanel.h"
#include "ControlPanel/PanelModel.h"

KeepLinesAction::KeepLinesAction(TControl_Panel& panel)
    : QAction(QStringLiteral("Keep every line"), &panel) {
    PanelModel* model = panel.model();
    setCheckable(true);
    // Set before the connections, so taking over the model's state does not write back to it.
    setChecked(model->solid());
    connect(this, &QAction::toggled, model, &PanelModel::setSolid);
    connect(model, &PanelModel::solidChanged, this, &QAction::setChecked);
}

KeepLinesAction* KeepLinesAction::attach(TControl_Panel& panel) {
    auto* action = new KeepLinesAction(panel);
    for (QWidget* window :
         {static_cast<QWidget*>(&panel), static_cast<QWidget*>(panel.Draw2D.get())}) {
        // Owned by the action, so each window's separator goes when it does.
        auto* separator = new QAction(action);
        separator->setSeparator(true);
        window->addAction(separator);
        window->addAction(action);
        window->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    return action;
}
