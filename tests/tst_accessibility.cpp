/*
 * Checks what a screen reader would get from the control panel and the drawing plane. The first
 * two tests are tables of rows fed to PlaneSummary::text() and stepsRolled(), with no window
 * involved. The others build a fresh panel with the accessibility attached, work it by clicks,
 * keys, field texts and whole runs, and read names, states and descriptions back through
 * QAccessible. Error messages from the application gather in one shared list, which the tests that
 * drive the panel hardest expect to find empty at their end.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTest>

#include <cmath>
#include <limits>

#include "Accessibility/PlaneSummary.h"
#include "Accessibility/qt/PanelAccessibility.h"
#include "Help/HelpWindow.h"
#include "PanelFixture.h"

namespace {

// A fresh panel with the accessibility laid over it, as the program does.
struct Accessible : Panel {
    // The Panel base is built before this initialiser runs, so the panel already exists when the
    // accessibility is laid over it.
    PanelAccessibility* access = new PanelAccessibility(panel);
    // Qt caches the interface and keeps ownership, so callers never delete it. They may hold the
    // pointer across changes of state: each text() or state() call asks again.
    QAccessibleInterface* iface(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
};

// These values are spelled out in the expected sentence of summary_data(), so the two change
// together. The side is filled in by summary(); the direction stays as PlaneSettings starts it,
// which the sentence expects to read as counter-clockwise.
PlaneSettings defaults() {
    PlaneSettings s;
    s.x1 = -30;
    s.x2 = 30;
    s.y1 = -30;
    s.y2 = 30;
    s.bigR = 16;
    s.smallR = 4;
    s.pen = 1.5;
    s.turns = 1;
    s.speed = 2;
    return s;
}

} // namespace

// Qt Test runs the private slots as tests, initTestCase() before the rest, and calls a slot once
// per row of the slot with the same name plus _data.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        ui::Application::setErrorHandler([](const QString& m) { errors << m; });
    }

    void summary_data() {
        QTest::addColumn<bool>("setUp");
        QTest::addColumn<int>("run");
        QTest::addColumn<long long>("step");
        QTest::addColumn<QString>("facts");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<QString>("expected");
        // Every row but the blank one starts from this sentence, so a row shows only what its own
        // state adds.
        const QString setup = "Set-up picture: window x -30 to 30, y -30 to 30; fixed circle R "
                              "16, rolling circle r 4 rolling outside, counter-clockwise; pen at "
                              "1.5 r; 1 turn at speed 2.";
        // Run state 2 with 5 steps would otherwise give a finished sentence: the row shows that
        // without a set-up picture both are ignored.
        QTest::newRow("blank") << false << 2 << 5LL << "" << false
                               << "Blank plane. Setting draws the set-up picture from the "
                                  "panel's fields.";
        QTest::newRow("set-up") << true << 0 << 0LL << "" << false << setup;
        // replace() changes the string it is called on, hence the copy: the later rows still need
        // the sentence with "outside".
        QTest::newRow("inside") << true << 0 << 0LL << "" << true
                                << QString(setup).replace("outside", "inside");
        QTest::newRow("facts") << true << 0 << 0LL << "4 lobes; closes after 1 turn." << false
                               << setup + " 4 lobes; closes after 1 turn.";
        // One step takes the singular "step"; the next row has the plural.
        QTest::newRow("running, one step")
            << true << 1 << 1LL << "" << false << setup + " Rolling: 1 step rolled so far.";
        QTest::newRow("running") << true << 1 << 37LL << "" << false
                                 << setup + " Rolling: 37 steps rolled so far.";
        QTest::newRow("finished") << true << 2 << 320LL << "" << false
                                  << setup + " Run finished after 320 steps.";
        QTest::newRow("paused") << true << 3 << 12LL << "" << false
                                << setup + " Rolling, paused at step 12.";
    }
    void summary() {
        QFETCH(bool, setUp);
        QFETCH(int, run);
        QFETCH(long long, step);
        QFETCH(QString, facts);
        QFETCH(bool, inside);
        QFETCH(QString, expected);
        PlaneSummary s;
        s.setUp = setUp;
        s.settings = defaults();
        s.settings.inside = inside;
        // The rows hold plain numbers, 1 for rolling, 2 for finished and 3 for paused, so
        // reordering the enumerators would change what the rows mean.
        s.run = static_cast<PlaneSummary::Run>(run);
        s.step = step;
        s.facts = facts.toStdString();
        QCOMPARE(QString::fromStdString(s.text()), expected);
    }

    void stepsRolled_data() {
        QTest::addColumn<double>("rolled");
        QTest::addColumn<double>("stepArc");
        QTest::addColumn<long long>("steps");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // A twentieth of a full turn, about 0.314.
        const double arc = 2 * 3.141592653589793 / 20;
        QTest::newRow("none yet") << 0.0 << arc << 0LL;
        // Adding the arc 37 times gathers rounding error, so the quotient may fall just short of
        // 37. Cutting off its fraction could then give 36, where 37 is expected.
        QTest::newRow("37 steps, summed") << [arc] {
            double r = 0;
            for (int i = 0; i < 37; ++i) {
                r += arc;
            }
            return r;
        }() << arc << 37LL;
        // Rolled arc and step are both negative when clockwise, and the count still comes out
        // positive.
        QTest::newRow("clockwise") << -3 * arc << -arc << 3LL;
        QTest::newRow("zero step") << 1.0 << 0.0 << 0LL;
        QTest::newRow("infinite arc") << inf << arc << 0LL;
        QTest::newRow("nan step") << 1.0 << nan << 0LL;
        // The quotient overflows even a double to infinity. Like the zero, infinite and NaN rows
        // above, it must give 0, since converting such a value to long long is undefined.
        QTest::newRow("beyond long long") << 1e300 << 1e-300 << 0LL;
    }
    void stepsRolled() {
        QFETCH(double, rolled);
        QFETCH(double, stepArc);
        QFETCH(long long, steps);
        // The leading :: is needed because this slot has the same name as the free function and
        // hides it inside the class.
        QCOMPARE(::stepsRolled(rolled, stepArc), steps);
    }

    void fieldsAreNamed() {
        Accessible a;
        TControl_Panel& c = a.panel;
        const QList<QPair<QWidget*, QString>> names{
            {c.EditX1, "x left"},
            {c.EditX2, "x right"},
            {c.EditY1, "y bottom"},
            {c.EditY2, "y top, follows the others"},
            {c.EditR0, "R, radius of the fixed circle"},
            {c.EditN, "Number of turns"},
            {c.EditR1, "r, radius of the rolling circle"},
            {c.EditV2, "Speed, arc rolled per step"},
            {c.EditP, "Length of the pen, in wheel radii"},
            {c.TrackBar1, "Pause between steps"},
        };
        for (const auto& [w, name] : names) {
            QCOMPARE(a.iface(w)->text(QAccessible::Name), name);
            QVERIFY2(!a.iface(w)->text(QAccessible::Description).isEmpty(), qPrintable(name));
            // The tool tip opens with the very name the screen reader gets, so rewording one
            // without the other fails here.
            QVERIFY2(w->toolTip().startsWith(name + ": "), qPrintable(w->toolTip()));
        }
        // The other captions stay plain labels.
        QCOMPARE(a.iface(c.findChildren<ui::ClickLabel*>().first())->role(),
                 QAccessible::StaticText);
    }

    // The press action and the shortcut both take the click's path: the
    // caption and the state follow. (The offscreen platform has no
    // accessibility back end to announce to; a11y_xvfb hears the
    // announcements on the real bus.)
    void switches_data() {
        // 0 picks the side label, 1 the direction label.
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("side, press action") << 0 << false;
        QTest::newRow("side, Alt+I") << 0 << true;
        QTest::newRow("direction, press action") << 1 << false;
        QTest::newRow("direction, Alt+D") << 1 << true;
    }
    void switches() {
        QFETCH(int, which);
        QFETCH(bool, byKey);
        Accessible a;
        TControl_Panel& c = a.panel;
        // Shortcuts and the focus widget both depend on the window being active, so nothing is
        // pressed before that.
        QVERIFY(QTest::qWaitForWindowActive(&c));
        ui::ClickLabel* label = which == 0 ? c.StaticText3 : c.StaticText19;
        const QStringList names = which == 0
                                      ? QStringList{"Side: Circle out", "Side: Circle in"}
                                      : QStringList{"Turn direction: +", "Turn direction: -"};
        const QStringList captions =
            which == 0 ? QStringList{"Circle out", "Circle in"} : QStringList{" +", " -"};
        // "On" means inside for the side but minus for the direction, hence the negation. In both
        // cases on matches the checked state and index 1 of the two lists.
        auto on = [&] { return which == 0 ? c.state.Inside : !c.state.PlusDir; };
        QAccessibleInterface* sw = a.iface(label);
        QCOMPARE(sw->role(), QAccessible::CheckBox);
        QVERIFY(sw->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        QCOMPARE(sw->text(QAccessible::Name), names[0]);
        QVERIFY(sw->state().checkable && !sw->state().checked);

        // Two presses, there and back: i = 1 expects index 1 and checked, i = 2 expects index 0
        // and unchecked. A switch that could only be turned on would fail the second round.
        for (int i = 1; i <= 2; ++i) {
            if (byKey) {
                // The key goes to the start button, not to the label, so the shortcut has to work
                // from elsewhere in the window.
                QTest::keyClick(c.Start_Button, which == 0 ? Qt::Key_I : Qt::Key_D,
                                Qt::AltModifier);
            } else {
                sw->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            }
            QCOMPARE(label->text(), captions[i % 2]);
            QCOMPARE(on(), i % 2 == 1);
            QCOMPARE(sw->text(QAccessible::Name), names[i % 2]);
            QCOMPARE(bool(sw->state().checked), i % 2 == 1);
        }
        // The focus stays where it was.
        QCOMPARE(QApplication::focusWidget(), c.Start_Button);
        QVERIFY(errors.isEmpty());
    }

    void tabOrderUnchanged() {
        Accessible a;
        TControl_Panel& c = a.panel;
        QVERIFY(QTest::qWaitForWindowActive(&c));
        QCOMPARE(walkTabOrder(c), QString());
        // Being operable through accessibility must not make the labels focusable, or they would
        // become extra stops for the Tab key.
        QCOMPARE(c.StaticText3->focusPolicy(), Qt::NoFocus);
        QCOMPARE(c.StaticText19->focusPolicy(), Qt::NoFocus);
    }

    // The plane's description follows the picture: set-up, each step of a
    // run, the end; the curve's facts come from whatever tells them.
    void planeDescription() {
        Accessible a;
        QAccessibleInterface* picture = a.iface(a.plane().Image1);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Drawing plane"));
        QVERIFY(picture->text(QAccessible::Description).startsWith("Blank plane."));
        // Side and speed are changed before Setting, so the description has to come from the
        // panel's current values and not from its defaults.
        a.panel.StaticText3->click();
        a.panel.EditV2->setText("8");
        a.access->setCurveFacts([] { return std::string("Facts here."); });
        a.setting();
        const QString setup = picture->text(QAccessible::Description);
        QVERIFY2(setup.contains("rolling inside, counter-clockwise") &&
                     setup.contains("at speed 8.") && setup.endsWith("Facts here."),
                 qPrintable(setup));
        QStringList during;
        // The description is recorded at each wait of the run. The first is taken before any step
        // has rolled, so the index in the list equals the number of steps rolled.
        a.duringWait = [&](int) { during << picture->text(QAccessible::Description); };
        const int steps = a.start();
        // Guards the look at during[2] below.
        QVERIFY(steps > 2);
        QVERIFY2(during[0].endsWith("Rolling: 0 steps rolled so far."), qPrintable(during[0]));
        QVERIFY2(during[2].endsWith("Rolling: 2 steps rolled so far."), qPrintable(during[2]));
        QVERIFY(picture->text(QAccessible::Description)
                    .endsWith(QString("Run finished after %1 steps.").arg(steps)));
        // The facts are those of the picture: asked again at the next Setting.
        a.access->setCurveFacts([] { return std::string("New facts."); });
        // No Setting has happened since the new facts were supplied, so the old ones must still be
        // read out.
        QVERIFY(picture->text(QAccessible::Description).contains("Facts here."));
        a.setting();
        QVERIFY(picture->text(QAccessible::Description).endsWith("New facts."));
        // While a student guesses, the facts are not read out; they come
        // back as soon as they may be shown.
        bool hidden = true;
        a.access->setFactsHidden([&hidden] { return hidden; });
        QVERIFY2(!picture->text(QAccessible::Description).contains("New facts."),
                 qPrintable(picture->text(QAccessible::Description)));
        // Changing a local flag notifies nobody, so the facts can only return if the predicate is
        // asked again when the description is read.
        hidden = false;
        QVERIFY(picture->text(QAccessible::Description).endsWith("New facts."));
        QVERIFY(errors.isEmpty());
    }

    void helpAndAbout() {
        Accessible a;
        HelpWindow::attachTo({&a.panel, &a.plane()});
        for (QWidget* w : {static_cast<QWidget*>(&a.panel), static_cast<QWidget*>(&a.plane())}) {
            // Under this policy Qt builds the context menu from the widget's actions, so checking
            // the actions below checks the menu too.
            QCOMPARE(w->contextMenuPolicy(), Qt::ActionsContextMenu);
            QStringList texts;
            for (QAction* act : w->actions()) {
                // Text and shortcut are joined by a bar and whole entries are compared, so "About
                // Rolling Circle|" also requires that About has no shortcut.
                texts << act->text() + "|" + act->shortcut().toString();
            }
            QVERIFY2(texts.contains("Help|F1") && texts.contains("About Rolling Circle|") &&
                         texts.contains("Switch side (Circle out / in)|Alt+I") &&
                         texts.contains("Switch turn direction (+ / -)|Alt+D"),
                     qPrintable(texts.join(", ")));
        }
        QVERIFY(HelpWindow::aboutText().contains(QStringLiteral(RC_VERSION)));
        QVERIFY(HelpWindow::aboutText().contains(QStringLiteral("GPL-3.0-or-later")));
        HelpWindow* help = HelpWindow::showHelp();
        QVERIFY(help->isVisible());
        // A second call must hand back the window already open, not make another.
        QCOMPARE(HelpWindow::showHelp(), help);
        help->close();
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
