// The two windows' right-click menus as the action registry builds them for
// the program, for the storm (storm.py) to reach each entry by its name:
//
//   {"panel": [ENTRY or {"separator": true}, ...], "plane": [...]}
//   ENTRY: {"name": "save-picture", "key": "Ctrl+S", "enabled": true,
//           "follows": false, "entries": ["cardioid", ...]}
//
// "key" is Qt's portable text, empty for none; "enabled" is the state at
// start; "follows" says the entry is enabled or not as the program's state
// says (a run, an animation being made); "entries" are a submenu's, by name.
#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>

#include <cstdio>

#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelActions.h"
#include "app/WindowActions.h"
#include "ui/ActionRegistry.h"

namespace {

QJsonArray menuOf(const QWidget& window, const ui::ActionRegistry& registry) {
    QJsonArray menu;
    for (const QAction* a : window.actions()) {
        if (a->isSeparator()) {
            menu.append(QJsonObject{{"separator", true}});
            continue;
        }
        QJsonObject entry{
            {"name", a->objectName()},
            {"key", a->shortcut().toString(QKeySequence::PortableText)},
            {"enabled", a->isEnabled()},
            {"follows", registry.enabledFollows(a->objectName().toStdString())},
        };
        if (a->menu()) {
            QJsonArray entries;
            for (const QAction* sub : a->menu()->actions()) {
                entries.append(sub->objectName());
            }
            entry.insert("entries", entries);
        }
        menu.append(entry);
    }
    return menu;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TControl_Panel panel;
    const app::WindowActions actions(panel);
    const auto& registry = panelActions(panel);
    const QJsonObject menus{{"panel", menuOf(panel, registry)},
                            {"plane", menuOf(*panel.Draw2D, registry)}};
    std::fputs(QJsonDocument(menus).toJson().constData(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
