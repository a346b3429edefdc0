#include "Examples/qt/ExamplesMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelActions.h"
#include "ControlPanel/qt/PanelModel.h"
#include "Examples/ExampleTable.h"
#include "ui/ActionRegistry.h"
#include "ui/Application.h"

ExamplesMenu::ExamplesMenu(TControl_Panel& panel)
    : QObject(&panel), m_panel(panel), m_menu(std::make_unique<QMenu>()) {
    for (const Example& example : exampleTable()) {
        // The table marks its captions for the catalogue; the command line's
        // names stay as they are.
        const std::string caption(example.caption);
        QAction* entry =
            m_menu->addAction(QCoreApplication::translate("ExampleTable", caption.c_str()));
        entry->setObjectName(
            QString::fromUtf8(example.name.data(), qsizetype(example.name.size())));
        ui::Application::connectHandler(entry, &QAction::triggered, this,
                                        [this, &example] { choose(example); });
    }
}

ExamplesMenu::~ExamplesMenu() = default;

ExamplesMenu* ExamplesMenu::attach(TControl_Panel& panel) {
    auto* examples = new ExamplesMenu(panel);
    panelActions(panel).add("examples", examples->menuAction());
    return examples;
}

QAction* ExamplesMenu::menuAction() const {
    return m_menu->menuAction();
}

void ExamplesMenu::choose(const Example& example) {
    // How the picture is shown stays the user's choice: an example sets the
    // curve, not the view.
    PanelSettings settings = example.settings;
    settings.solid = m_panel.model()->solid();
    m_panel.model()->apply(settings);
}
