/*
 * Checks that the context menus of the control panel and the drawing plane follow one table of
 * entries, in whatever order the features add theirs. Real features are attached to a real panel,
 * and its two menus are flattened to lines of text and compared with recorded lists. The registry
 * is then driven directly on bare widgets: filled from the program's table, given made-up tables
 * with faults, misused, and asked to follow a feature's state. Each test builds its own windows.
 */
#include <QtTest>

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Accessibility/qt/PanelAccessibility.h"
#include "AnimationFiles/qt/SweepAction.h"
#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/ExplainLayer.h"
#include "ControlPanel/qt/KeepLinesAction.h"
#include "ControlPanel/qt/PauseActions.h"
#include "ControlPanel/qt/RunActions.h"
#include "ControlPanel/qt/ShowPanelAction.h"
#include "CurveFacts/qt/CurveFactsWindow.h"
#include "CurveFacts/qt/FitWindowAction.h"
#include "CurveFacts/qt/GearsMenu.h"
#include "Examples/qt/ExamplesMenu.h"
#include "Help/HelpWindow.h"
#include "PictureFiles/qt/PictureActions.h"
#include "PictureFiles/qt/WorksheetAction.h"
#include "Present/qt/PresentMode.h"
#include "app/WindowActions.h"
#include "ui/ActionRegistry.h"
#include "ui/ActionTable.h"

using ui::ActionEntry;
using ui::ActionRegistry;
using ui::MenuGroup;
using ui::MenuWindows;

namespace {

// A string_view need not end in a null, so the size goes along with the pointer.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// A menu as a user reads it: one line an entry, "-" for a separator.
QStringList shown(const QWidget& window) {
    QStringList lines;
    // A widget's actions come in the order its context menu shows them, so the position in the
    // list is tested along with the text.
    for (const QAction* a : window.actions()) {
        if (a->isSeparator()) {
            lines << QStringLiteral("-");
            continue;
        }
        // Every key it takes: a standard key's other bindings would be keys
        // the windows never had.
        QString line = a->text() + '|' + QKeySequence::listToString(a->shortcuts());
        // The caption and key fields are there even when the key is empty, the later ones only
        // when they apply. An entry with no key ends in a bar, "Print worksheet...|", and a
        // checkable one without a key has two in a row, "Keep every line||unchecked".
        if (a->isCheckable()) {
            line += a->isChecked() ? QStringLiteral("|checked") : QStringLiteral("|unchecked");
        }
        if (!a->isEnabled()) {
            line += QStringLiteral("|disabled");
        }
        // Only the presence of a submenu is noted; what is in it is not compared.
        if (a->menu()) {
            line += QStringLiteral("|submenu");
        }
        lines << line;
    }
    return lines;
}

// The shorter form, for tests where only which entries are there, and in what order, matters.
QStringList names(const QWidget& window) {
    QStringList out;
    for (const QAction* a : window.actions()) {
        out << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    }
    return out;
}

// The panel's menu before any run: Pause, Step, Stop and Finish are disabled and nothing is
// checked. A changed caption, key or row in the table has to be changed here too.
const QStringList kPanelMenu = {
    "Curve facts|F2|unchecked",
    "Ask first (guess the facts)||unchecked",
    "Switch side (Circle out / in)|Alt+I",
    "Switch turn direction (+ / -)|Alt+D",
    "Help|F1",
    "About Rolling Circle|",
    "Larger text|Ctrl++",
    "Smaller text|Ctrl+-",
    "-",
    "Save picture...|Ctrl+S",
    "Save animation...|Ctrl+Shift+S",
    "Print...|Ctrl+P",
    "Open settings...|Ctrl+O",
    "Print worksheet...|",
    "Examples||submenu",
    "Gears||submenu",
    "Save sweep...|",
    "-",
    "Keep every line||unchecked",
    "Explain|F4|unchecked",
    "Fit window to curve|",
    "Present (full screen)|F11|unchecked",
    "Present view||submenu",
    "-",
    "Pause|F5|unchecked|disabled",
    "Step|F6|disabled",
    "Stop|Esc|disabled",
    "Finish|F7|disabled",
    "Setting and Start|Ctrl+Return",
};

// The panel's list with two entries more: "Copy picture", and "Show control panel" at the end,
// which brings a separator with it as a group of its own.
const QStringList kPlaneMenu = {
    "Curve facts|F2|unchecked",
    "Ask first (guess the facts)||unchecked",
    "Switch side (Circle out / in)|Alt+I",
    "Switch turn direction (+ / -)|Alt+D",
    "Help|F1",
    "About Rolling Circle|",
    "Larger text|Ctrl++",
    "Smaller text|Ctrl+-",
    "-",
    "Save picture...|Ctrl+S",
    "Save animation...|Ctrl+Shift+S",
    "Copy picture|Ctrl+C",
    "Print...|Ctrl+P",
    "Open settings...|Ctrl+O",
    "Print worksheet...|",
    "Examples||submenu",
    "Gears||submenu",
    "Save sweep...|",
    "-",
    "Keep every line||unchecked",
    "Explain|F4|unchecked",
    "Fit window to curve|",
    "Present (full screen)|F11|unchecked",
    "Present view||submenu",
    "-",
    "Pause|F5|unchecked|disabled",
    "Step|F6|disabled",
    "Stop|Esc|disabled",
    "Finish|F7|disabled",
    "Setting and Start|Ctrl+Return",
    "-",
    "Show control panel|F3",
};

// Each feature that puts entries into the menus, as a step of its own.
using Attach = std::function<void(TControl_Panel&, std::unique_ptr<PictureActions>&)>;
// The test rows name a feature by its index here, so a feature added to the list is covered in
// each order. The second parameter is for PictureActions alone, whose object the caller has to
// keep; the other steps ignore it.
const std::vector<Attach> kFeatures = {
    [](TControl_Panel& p, auto&) { CurveFactsWindow::attach(p); },
    [](TControl_Panel& p, auto&) { new PanelAccessibility(p); },
    [](TControl_Panel& p, auto&) {
        HelpWindow::attachTo({&p, p.Draw2D.get()});
    },
    [](TControl_Panel& p, auto& pictures) { pictures = std::make_unique<PictureActions>(p); },
    [](TControl_Panel& p, auto&) { ExamplesMenu::attach(p); },
    [](TControl_Panel& p, auto&) { KeepLinesAction::attach(p); },
    [](TControl_Panel& p, auto&) { ExplainLayer::attach(p); },
    [](TControl_Panel& p, auto&) { PauseActions::attach(p); },
    [](TControl_Panel& p, auto&) { RunActions::attach(p); },
    [](TControl_Panel& p, auto&) { ShowPanelAction::attach(p); },
    [](TControl_Panel& p, auto&) { WorksheetAction::attach(p); },
    [](TControl_Panel& p, auto&) { FitWindowAction::attach(p); },
    [](TControl_Panel& p, auto&) { PresentMode::attach(p); },
    [](TControl_Panel& p, auto&) { GearsMenu::attach(p); },
    [](TControl_Panel& p, auto&) { SweepAction::attach(p); },
};

// A row of a made-up table, in the given windows with the given key.
ActionEntry entry(std::string_view name, ui::ActionKey key,
                  MenuWindows windows = MenuWindows::Both) {
    // Caption and group are the same for each row, so that two made-up rows differ only in what a
    // test is about: name, key or windows.
    return ActionEntry{name, "caption", key, MenuGroup::Picture, windows};
}

} // namespace

// Qt Test runs a slot named like a test with "_data" added before that test, then the test once
// for each row it made.
class TestActionRegistry : public QObject {
    Q_OBJECT

private slots:
    // Whatever order the features come in, both menus show the table's
    // entries in the table's order, captions and keys as users know them.
    void menusAsUsersSeeThem_data() {
        QTest::addColumn<QList<int>>("order");
        // -1 is no index into the features: the test takes it to mean app::WindowActions, which
        // attaches them all by itself.
        QTest::newRow("the program's") << QList<int>{-1};
        // Every feature, as many as there are: a new one takes part unasked.
        QList<int> forwards;
        for (int i = 0; i < int(kFeatures.size()); ++i)
            forwards.append(i);
        QList<int> backwards(forwards.rbegin(), forwards.rend());
        // The odd ones forwards, then the even ones backwards.
        QList<int> mixed;
        for (int i = 1; i < int(kFeatures.size()); i += 2)
            mixed.append(i);
        // Starts at the highest even index, whether the count is odd or even: 15 features give 14
        // / 2 * 2 = 14, and 14 would give 13 / 2 * 2 = 12, the integer division dropping the half.
        // With the odd indices before it, each feature is attached exactly once.
        for (int i = (int(kFeatures.size()) - 1) / 2 * 2; i >= 0; i -= 2)
            mixed.append(i);
        QTest::newRow("features one by one") << forwards;
        QTest::newRow("features backwards") << backwards;
        QTest::newRow("features mixed") << mixed;
    }
    void menusAsUsersSeeThem() {
        QFETCH(QList<int>, order);
        TControl_Panel panel;
        // Declared after the panel, so that both holders are destroyed before the panel they were
        // made with.
        std::unique_ptr<app::WindowActions> program;
        std::unique_ptr<PictureActions> pictures;
        for (int i : order) {
            if (i < 0) {
                program = std::make_unique<app::WindowActions>(panel);
            } else {
                kFeatures[std::size_t(i)](panel, pictures);
            }
        }
        QCOMPARE(shown(panel), kPanelMenu);
        QCOMPARE(shown(*panel.Draw2D), kPlaneMenu);
        for (QWidget* w :
             {static_cast<QWidget*>(&panel), static_cast<QWidget*>(panel.Draw2D.get())}) {
            // Qt shows a widget's actions on a right click only under this policy; without it the
            // lists could be right and no menu would open.
            QCOMPARE(w->contextMenuPolicy(), Qt::ActionsContextMenu);
        }
    }

    // Every row of the table, added in reverse, in each window it names:
    // the window's menu is the table's rows in order, a separator between
    // two groups, and each action carries the row's name, caption, key and
    // check.
    void menusFollowTheTable() {
        QWidget panel;
        // The panel owns and deletes the plane, though the Window flag makes it a window of its
        // own.
        QWidget* plane = new QWidget(&panel, Qt::Window);
        ActionRegistry& registry = ActionRegistry::of(&panel, plane);
        // Asked again for the same windows, of() hands out the same registry, not a second one
        // with a state of its own.
        QCOMPARE(&ActionRegistry::of(&panel, plane), &registry);
        const auto table = ui::actionTable();
        // In reverse, each new entry belongs before those already there, so simply appending would
        // give the wrong order.
        for (auto row = table.rbegin(); row != table.rend(); ++row) {
            // A row without eachWindow has one action that serves its windows, and is added
            // without naming one. The others need a separate action for each window.
            if (!row->eachWindow) {
                registry.add(row->name);
                continue;
            }
            for (auto w : {ActionRegistry::Window::Plane, ActionRegistry::Window::Panel}) {
                registry.add(row->name, w);
            }
        }
        for (auto [w, which] : {std::pair{ActionRegistry::Window::Panel, MenuWindows::Panel},
                                std::pair{ActionRegistry::Window::Plane, MenuWindows::Plane}}) {
            QStringList expected;
            const ActionEntry* last = nullptr;
            for (const ActionEntry& e : table) {
                if (!e.in(which)) {
                    continue;
                }
                // The comparison is with the last row shown in this window, not the last row of
                // the table. A group with no entry here therefore leaves no doubled separator, and
                // none at the menu's end.
                if (last && last->group != e.group) {
                    expected << QStringLiteral("-");
                }
                expected << text(e.name) + '|' + text(e.caption) + '|' +
                                e.key.sequence().toString() + '|' +
                                (e.checkable ? QStringLiteral("check") : QString());
                last = &e;
            }
            QStringList actual;
            for (const QAction* a : registry.window(w)->actions()) {
                actual << (a->isSeparator()
                               ? QStringLiteral("-")
                               : a->objectName() + '|' + a->text() + '|' +
                                     a->shortcut().toString() + '|' +
                                     (a->isCheckable() ? QStringLiteral("check") : QString()));
                if (!a->isSeparator()) {
                    // The lookup by name and window must give the very action in the menu, also
                    // for an entry whose one action is in both.
                    QCOMPARE(registry.action(a->objectName().toStdString(), w), a);
                }
            }
            QCOMPARE(actual, expected);
        }
    }

    // A table that would make a key ambiguous, or a name stand for two
    // entries, is refused with the reason; the program's own is accepted.
    void faultyTablesRefused_data() {
        QTest::addColumn<std::vector<ActionEntry>>("table");
        QTest::addColumn<QString>("fault");
        using QKS = QKeySequence;
        // An empty fault means the table is accepted.
        QTest::newRow("the program's")
            << std::vector<ActionEntry>(ui::actionTable().begin(), ui::actionTable().end())
            << QString();
        // The rows clash in both windows, yet one reason is expected, and it names the panel.
        QTest::newRow("one own key twice")
            << std::vector{entry("a", {.own = Qt::Key_F5}), entry("b", {.own = Qt::Key_F5})}
            << QString(R"("a" and "b" both take F5 in the panel)");
        // The clash shows only once the standard key is turned into its real one, Ctrl+S. "save"
        // is in both windows but "mine" only in the plane, so the plane is named.
        QTest::newRow("a standard key and the same own key")
            << std::vector{entry("save", {.standard = QKS::Save}),
                           entry("mine", {.own = Qt::CTRL | Qt::Key_S}, MenuWindows::Plane)}
            << QString(R"("save" and "mine" both take Ctrl+S in the plane)");
        QTest::newRow("one key in different windows")
            << std::vector{entry("a", {.own = Qt::Key_F5}, MenuWindows::Panel),
                           entry("b", {.own = Qt::Key_F5}, MenuWindows::Plane)}
            << QString();
        // Two empty keys are equal, but they are no clash.
        QTest::newRow("no keys") << std::vector{entry("a", {}), entry("b", {})} << QString();
        // The keys differ, so that the name is the only fault to find.
        QTest::newRow("a name twice")
            << std::vector{entry("a", {.own = Qt::Key_F5}), entry("a", {.own = Qt::Key_F6})}
            << QString(R"("a" is named twice)");
        // Zero has neither window's bit set, so the row could never be shown.
        QTest::newRow("in neither window") << std::vector{entry("a", {}, MenuWindows{0})}
                                           << QString(R"("a" is in neither window)");
    }
    void faultyTablesRefused() {
        QFETCH(std::vector<ActionEntry>, table);
        QFETCH(QString, fault);
        QCOMPARE(ActionRegistry::tableFault(table), fault);
        QWidget panel;
        QWidget plane;
        if (fault.isEmpty()) {
            // Being built without an exception is the whole check here.
            const ActionRegistry registry(&panel, &plane, table);
        } else {
            // The constructor must refuse the same tables that tableFault() gives a reason for;
            // only the type of the exception is checked.
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ActionRegistry(&panel, &plane, table));
        }
    }

    // An entry is held by one action: a second one under its name, a name
    // the table lacks, or a shared entry given per window, is refused.
    void mistakesRefused() {
        QWidget panel;
        QWidget plane;
        ActionRegistry& registry = ActionRegistry::of(&panel, &plane);
        QAction* pause = registry.add("pause");
        QVERIFY_THROWS_EXCEPTION(std::logic_error, registry.add("pause"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, registry.add("no-such-entry"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 registry.add("step", ActionRegistry::Window::Panel));
        // The reverse mistake: "help" has an action for each window, so adding it without naming
        // one is refused.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, registry.add("help"));
        registry.add("help", ActionRegistry::Window::Panel);
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 registry.add("help", ActionRegistry::Window::Panel));
        // The refused calls must leave nothing behind. "help" was added to the panel only, so the
        // plane has just "pause" and no separator.
        QCOMPARE(names(panel), QStringList({"help", "-", "pause"}));
        QCOMPARE(names(plane), QStringList({"pause"}));
        // Once its action is gone, the entry takes another.
        delete pause;
        // A deleted QAction leaves the widgets it was in, so the plane must now list the new
        // action alone.
        QAction* again = registry.add("pause");
        QCOMPARE(plane.actions(), QList<QAction*>{again});
    }

    // Enabled and checked as the feature says, now and at each follow; an
    // entry with an action in each window alike in both.
    void stateFollowed() {
        QWidget panel;
        QWidget plane;
        ActionRegistry& registry = ActionRegistry::of(&panel, &plane);
        QAction* pause = registry.add("pause");
        QAction* panelHelp = registry.add("help", ActionRegistry::Window::Panel);
        QAction* planeHelp = registry.add("help", ActionRegistry::Window::Plane);
        QVERIFY(panelHelp != planeHelp);
        // The conditions below read these two by reference, as they would a feature's own state.
        bool running = false;
        bool held = false;
        registry.setEnabledWhen("pause", [&] { return running; });
        registry.setCheckedWhen("pause", [&] { return held; });
        registry.setEnabledWhen("help", [&] { return !running; });
        // No follow() yet: a condition takes effect as soon as it is given.
        QVERIFY(!pause->isEnabled() && !pause->isChecked());
        QVERIFY(panelHelp->isEnabled() && planeHelp->isEnabled());
        // "step" was given no condition, so it is not reported as following one.
        QVERIFY(registry.enabledFollows("pause") && !registry.enabledFollows("step"));

        running = true;
        // Changing the state alone does nothing; the action keeps its old look until follow() asks
        // the conditions again.
        QVERIFY(!pause->isEnabled());
        registry.follow();
        QVERIFY(pause->isEnabled() && !pause->isChecked());
        QVERIFY(!panelHelp->isEnabled() && !planeHelp->isEnabled());
        held = true;
        registry.follow();
        QVERIFY(pause->isChecked());
        // Triggered, a checkable action checks itself; the feature's word
        // stands at the next follow.
        held = false;
        // Unchecks the action first, so that the trigger below turns it on, against what the
        // feature says. It can be triggered at all only because running is still true: a disabled
        // action ignores trigger().
        registry.follow();
        pause->trigger();
        QVERIFY(pause->isChecked());
        registry.follow();
        QVERIFY(!pause->isChecked());
    }
};

// Makes the QApplication that widgets need before running the tests. The moc file is included
// after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestActionRegistry)
#include "tst_actionregistry.moc"
