// Ending and starting runs from the keys and the menus: Escape (Stop) ends
// every run going on where it stands, F7 (Finish) rolls the rest at once to
// the picture waiting gives, Ctrl+Return does Setting and then Start; the
// keys the controls use keep their meaning. And a field read only in part
// says in its tooltip what it is read as, and nothing else of it changes.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <map>

#include "Accessibility/qt/PanelAccessibility.h"
#include "ControlPanel/PanelCore.h"
#include "ControlPanel/qt/FieldReadingTips.h"
#include "ControlPanel/qt/PanelModel.h"
#include "ControlPanel/qt/PauseActions.h"
#include "ControlPanel/qt/RunActions.h"
#include "PanelFixture.h"

namespace {

// Speed 8: the default course in 80 steps.
PanelModel& shortCourse(Panel& p, const char* turns = "1", bool inside = false,
                        bool solid = false) {
    PanelModel& m = *p.panel.model();
    m.setText(PanelField::Speed, "8");
    m.setText(PanelField::Turns, turns);
    m.setSwitch(PanelSwitch::Inside, inside);
    m.setSolid(solid);
    p.setting();
    return m;
}

// The core alone on the windows' plane, its events in the test's hands:
// each wait runs `round` and ticks, each let-through of a finishing run runs
// `pending`.
struct PlaneRun : PanelHost, PanelObserver {
    TDraw2D plane;
    PanelCore core{*this};
    std::function<void()> round;
    std::function<void()> pending;
    std::function<void()> stepped;
    PlaneRun(bool inside, bool solid, const char* turns) {
        plane.SetPlaneSize(kPlaneSize, kPlaneSize);
        core.attachPlane(plane);
        core.addObserver(this);
        core.setText(PanelField::Speed, "8");
        core.setText(PanelField::Turns, turns);
        core.setSwitch(PanelSwitch::Inside, inside);
        core.setSolid(solid);
        core.setting();
    }
    void waitForEvents() override {
        if (round) {
            round();
        }
        core.tick();
    }
    void dispatchPending() override {
        if (pending) {
            pending();
        }
    }
    void stepMade(long long) override {
        if (stepped) {
            stepped();
        }
    }
    QByteArray digest() const {
        const QImage& im = const_cast<TDraw2D&>(plane).canvas().image();
        return QCryptographicHash::hash(QByteArrayView(im.constBits(), im.sizeInBytes()),
                                        QCryptographicHash::Md5);
    }
};

QAction* planeAction(Panel& p, const QString& text) {
    for (QAction* a : p.plane().actions()) {
        if (a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

// A run with one started inside it at step 5, and a command at the inner
// run's step `at`.
void nestedRun(Panel& p, int at, const std::function<void()>& command) {
    PanelModel& m = *p.panel.model();
    bool nested = false;
    bool done = false;
    int heldAfter = 0;
    p.duringWait = [&, at](int) {
        if (m.runDepth() == 1 && m.steps() == 5 && !nested) {
            nested = true;
            p.click(p.panel.Start_Button);
        } else if (m.runDepth() == 2 && m.steps() == at && !done && command) {
            done = true;
            command();
        } else if (done && m.paused() && ++heldAfter == 50) {
            // A command that did nothing would leave a held run held for ever.
            m.resume();
        }
    };
    p.start();
    p.duringWait = nullptr;
}

} // namespace

class TestRunActions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        ui::Application::setErrorHandler([](const QString& m) { errors << m; });
    }

    // Stopped in the inner run at its step 10: at once no run goes on, the
    // plane stays as it stood, the entries are disabled again; then Setting
    // and Start draw what they draw in a fresh panel.
    void stopEndsEveryRun_data() {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("held");
        QTest::newRow("Escape") << true << false;
        QTest::newRow("Escape, held") << true << true;
        QTest::newRow("the plane's menu entry") << false << false;
    }
    void stopEndsEveryRun() {
        QFETCH(bool, byKey);
        QFETCH(bool, held);
        QImage fresh;
        {
            Panel ref;
            shortCourse(ref);
            ref.start();
            fresh = ref.image();
        }
        Panel p;
        PanelModel& m = shortCourse(p);
        RunActions* actions = RunActions::attach(p.panel);
        PauseActions::attach(p.panel);
        QVERIFY(QTest::qWaitForWindowActive(&p.panel));
        QAction* entry = planeAction(p, QStringLiteral("Stop"));
        QVERIFY(entry && p.panel.actions().contains(entry));
        QVERIFY(!entry->isEnabled());
        QSignalSpy ended(&m, &PanelModel::runEnded);
        QImage atStop;
        int waitsAfter = -1;
        bool enabledDuring = false;
        nestedRun(p, 10, [&] {
            enabledDuring = entry->isEnabled() && actions->finishAction()->isEnabled();
            if (held) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
            }
            atStop = p.image();
            if (byKey) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            } else {
                entry->trigger();
            }
            waitsAfter = p.steps;
        });
        QVERIFY(enabledDuring);
        QCOMPARE(p.steps, waitsAfter);
        QVERIFY(!m.running() && !m.paused());
        QCOMPARE(ended.count(), 2);
        QCOMPARE(ended.at(0).at(0).toLongLong(), 10LL);
        QCOMPARE(ended.at(1).at(0).toLongLong(), 5LL);
        QVERIFY(p.image() == atStop);
        QVERIFY(!entry->isEnabled() && !actions->finishAction()->isEnabled());

        p.setting();
        p.start();
        QVERIFY(p.image() == fresh);
        QVERIFY(errors.isEmpty());
    }

    // Finished in the inner run, held or not: no wait after it, and the
    // picture is that of the same runs waited out, pixel for pixel.
    void finishGivesTheWaitedPicture_data() {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("turns");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<bool>("solid");
        QTest::newRow("F7") << true << false << "1" << false << false;
        QTest::newRow("F7, held") << true << true << "1" << false << false;
        QTest::newRow("the plane's menu entry, 2.5 turns")
            << false << false << "2.5" << false << false;
        QTest::newRow("F7, inside, Keep every line, 3 turns")
            << true << false << "3" << true << true;
    }
    void finishGivesTheWaitedPicture() {
        QFETCH(bool, byKey);
        QFETCH(bool, held);
        QFETCH(QString, turns);
        QFETCH(bool, inside);
        QFETCH(bool, solid);
        const QByteArray t = turns.toLatin1();
        QImage waited;
        long long waitedSteps = 0;
        {
            Panel ref;
            PanelModel& m = shortCourse(ref, t.constData(), inside, solid);
            QSignalSpy made(&m, &PanelModel::stepMade);
            nestedRun(ref, 10, nullptr);
            waited = ref.image();
            waitedSteps = made.count();
        }
        Panel p;
        PanelModel& m = shortCourse(p, t.constData(), inside, solid);
        RunActions::attach(p.panel);
        PauseActions::attach(p.panel);
        QVERIFY(QTest::qWaitForWindowActive(&p.panel));
        QAction* entry = planeAction(p, QStringLiteral("Finish"));
        QVERIFY(entry && p.panel.actions().contains(entry));
        QSignalSpy made(&m, &PanelModel::stepMade);
        int waitsAfter = -1;
        nestedRun(p, 10, [&] {
            if (held) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
            }
            if (byKey) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
            } else {
                entry->trigger();
            }
            waitsAfter = p.steps;
        });
        QCOMPARE(p.steps, waitsAfter);
        QVERIFY(!m.running() && !m.paused());
        QCOMPARE(made.count(), waitedSteps);
        QVERIFY(p.image() == waited);
        QVERIFY(errors.isEmpty());
    }

    // Finished at step 10 and let through at every step after: each time
    // the events go through, the plane shows the picture a waited run shows
    // at that step, and between two lets-through nothing it shows changes
    // (the wheel and the fixed circle, and the trace unless every line is
    // kept, wait for the next). Stopped among those events, it keeps the
    // picture of a waited run stopped at the same step; not stopped, it ends
    // with the waited run's.
    void finishShowsWholePictures_data() {
        QTest::addColumn<bool>("inside");
        QTest::addColumn<bool>("solid");
        QTest::addColumn<int>("stopAt"); // the let-through with a Stop, 0: none
        QTest::newRow("inside, Keep every line, 3 turns") << true << true << 0;
        QTest::newRow("inside, Keep every line, 3 turns, Stop at the 30th let-through")
            << true << true << 30;
        QTest::newRow("3 turns, Stop at the 30th let-through") << false << false << 30;
        QTest::newRow("3 turns") << false << false << 0;
    }
    void finishShowsWholePictures() {
        QFETCH(bool, inside);
        QFETCH(bool, solid);
        QFETCH(int, stopAt);
        std::map<long long, QByteArray> waited;
        QByteArray waitedEnd;
        {
            PlaneRun ref(inside, solid, "3");
            ref.round = [&ref, &waited] { waited[ref.core.steps()] = ref.digest(); };
            ref.core.start();
            waitedEnd = ref.digest();
        }
        PlaneRun r(inside, solid, "3");
        r.core.setFinishSlice(std::chrono::milliseconds(0));
        r.round = [&r] {
            if (r.core.steps() == 10) {
                r.core.finish();
            }
        };
        QStringList faults;
        int lets = 0;
        QByteArray shown;
        long long stoppedAt = -1;
        r.pending = [&] {
            ++lets;
            shown = r.digest();
            if (shown != waited[r.core.steps()]) {
                faults << QStringLiteral("let through at step %1").arg(r.core.steps());
            }
            if (lets == stopAt) {
                stoppedAt = r.core.steps();
                r.core.stop();
            }
        };
        r.stepped = [&] {
            if (lets > 0 && !solid && r.digest() != shown) {
                faults << QStringLiteral("changed at step %1").arg(r.core.steps());
            }
        };
        r.core.start();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 5).join(QStringLiteral(", "))));
        QVERIFY(lets >= 30);
        if (stopAt != 0) {
            QCOMPARE(lets, stopAt);
            QCOMPARE(r.core.steps(), stoppedAt);
            QVERIFY(r.digest() == waited[stoppedAt]);
        } else {
            QVERIFY(r.digest() == waitedEnd);
        }
    }

    // During a run End, Home and the arrows stay the field's and the
    // slider's, and the run goes on; without a run Escape and F7 do nothing.
    void keysKeepTheirMeaning() {
        Panel p;
        PanelModel& m = shortCourse(p);
        RunActions::attach(p.panel);
        QVERIFY(QTest::qWaitForWindowActive(&p.panel));
        bool checked = false;
        QStringList faults;
        p.duringWait = [&](int) {
            if (checked || m.steps() != 3) {
                return;
            }
            checked = true;
            QLineEdit* edit = p.panel.EditX1;
            edit->setFocus();
            edit->setCursorPosition(1);
            QTest::keyClick(edit, Qt::Key_End);
            if (edit->cursorPosition() != edit->text().size()) {
                faults << QStringLiteral("End");
            }
            QTest::keyClick(edit, Qt::Key_Home);
            if (edit->cursorPosition() != 0) {
                faults << QStringLiteral("Home");
            }
            QTest::keyClick(edit, Qt::Key_Right);
            if (edit->cursorPosition() != 1) {
                faults << QStringLiteral("Right");
            }
            p.panel.TrackBar1->setFocus();
            const int pace = m.pace();
            QTest::keyClick(p.panel.TrackBar1, Qt::Key_Down);
            if (m.pace() == pace) {
                faults << QStringLiteral("Down");
            }
            QTest::keyClick(p.panel.TrackBar1, Qt::Key_Up);
            if (m.pace() != pace) {
                faults << QStringLiteral("Up");
            }
            if (!m.running()) {
                faults << QStringLiteral("the run ended");
            }
        };
        QCOMPARE(p.start(), 80);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
        QVERIFY(checked);

        const QImage before = p.image();
        QSignalSpy started(&m, &PanelModel::runStarted);
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_F7}) {
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        QCOMPARE(started.count(), 0);
        QVERIFY(p.image() == before);
        // Nothing is left over for the next run.
        p.setting();
        QCOMPARE(p.start(), 80);
        QVERIFY(errors.isEmpty());
    }

    // Ctrl+Return in either window: the picture of Setting and Start
    // clicked; a Setting that fails starts no run.
    void settingThenStart_data() {
        QTest::addColumn<bool>("inPlane");
        QTest::newRow("the panel") << false;
        QTest::newRow("the plane") << true;
    }
    void settingThenStart() {
        QFETCH(bool, inPlane);
        QImage clicked;
        {
            Panel ref;
            shortCourse(ref);
            ref.start();
            clicked = ref.image();
        }
        Panel p;
        PanelModel& m = *p.panel.model();
        m.setText(PanelField::Speed, "8");
        RunActions::attach(p.panel);
        QWidget* window = inPlane ? static_cast<QWidget*>(&p.plane()) : &p.panel;
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QSignalSpy started(&m, &PanelModel::runStarted);
        QSignalSpy set(&m, &PanelModel::settingDone);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(set.count(), 1);
        QCOMPARE(started.count(), 1);
        QCOMPARE(p.steps, 80);
        QVERIFY(p.image() == clicked);

        m.setText(PanelField::X2, "-30");
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(set.count(), 2);
        QCOMPARE(set.at(1).at(0).toBool(), false);
        QCOMPARE(started.count(), 1);
        QCOMPARE(errors.size(), 1);
        errors.clear();
    }

    // The tooltip a field has from its description, and what the rule reads
    // a text typed into it as.
    void tooltipSaysTheReading_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note"); // empty: read whole
        QTest::newRow("-30 ") << "-30 "
                              << "Read as 30: the panel's rule stops at character 4, a blank, "
                                 "and keeps only the digits before it, without sign or scale.";
        QTest::newRow("1,5e2") << "1,5e2"
                               << "Read as 1: the panel's rule stops at character 2, \",\", "
                                  "and keeps only the digits before it, without sign or scale.";
        QTest::newRow("é7") << "é7"
                            << "Read as 0: the panel's rule stops at character 1, \"é\", "
                               "and keeps only the digits before it, without sign or scale.";
        QTest::newRow("2e") << "2e"
                            << "Read as 2: the text ends where the exponent's digits should "
                               "come, and the panel's rule keeps only the digits before it, "
                               "without sign or scale.";
        QTest::newRow("-30") << "-30" << QString();
        QTest::newRow(" 1.5e1") << " 1.5e1" << QString();
    }
    void tooltipSaysTheReading() {
        QFETCH(QString, text);
        QFETCH(QString, note);
        Panel p;
        new PanelAccessibility(p.panel);
        FieldReadingTips::attach(p.panel);
        Panel plain;
        QLineEdit* edit = p.panel.EditX1;
        QLineEdit* plainEdit = plain.panel.EditX1;
        const QString described = edit->toolTip();
        const QString name = edit->accessibleName();
        const QString description = edit->accessibleDescription();
        QVERIFY(!described.isEmpty());

        for (QLineEdit* e : {edit, plainEdit}) {
            e->setText(text);
        }
        QCOMPARE(p.panel.model()->text(PanelField::X1), text.toStdString());
        QCOMPARE(edit->toolTip(),
                 note.isEmpty() ? described : described + QStringLiteral("\n") + note);
        QCOMPARE(edit->accessibleName(), name);
        QCOMPARE(edit->accessibleDescription(), description);
        // The look is a field's without the tooltip.
        edit->setCursorPosition(0);
        plainEdit->setCursorPosition(0);
        QCOMPARE(edit->grab().toImage(), plainEdit->grab().toImage());

        // Set back to the default, the field has its own tooltip again.
        p.panel.model()->setText(PanelField::X1, "-30");
        QCOMPARE(edit->toolTip(), described);
    }

    // A field without a tooltip of its own gains only the line, and loses
    // it again; one whose tooltip is set while the line is on keeps that.
    void tooltipOfItsOwnIsKept() {
        Panel p;
        FieldReadingTips::attach(p.panel);
        PanelModel& m = *p.panel.model();
        QLineEdit* edit = m.fieldEdit(PanelField::BigR);
        QVERIFY(edit->toolTip().isEmpty());
        m.setText(PanelField::BigR, "16 ");
        QVERIFY(edit->toolTip().startsWith(QStringLiteral("Read as 16: ")));
        m.setText(PanelField::BigR, "16");
        QVERIFY(edit->toolTip().isEmpty());
        m.setText(PanelField::BigR, "16x");
        edit->setToolTip(QStringLiteral("R"));
        m.setText(PanelField::BigR, "16y");
        QVERIFY(edit->toolTip().startsWith(QStringLiteral("R\nRead as 16: ")));
        m.setText(PanelField::BigR, "16");
        QCOMPARE(edit->toolTip(), QStringLiteral("R"));
    }
};

QTEST_MAIN(TestRunActions)
#include "tst_runactions.moc"
