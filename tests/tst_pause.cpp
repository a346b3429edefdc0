// Holding a run: F5 pauses and resumes, F6 makes one step while paused, the
// same from the windows' right-click menus. While held, ticks come and go and
// no step is made; the picture in the end is that of a run never held; a
// "Start" inside a held run begins a run of its own that goes, after which
// the held one is held again. Without a run nothing of this does anything.

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <ctime>

#include "Accessibility/qt/PanelAccessibility.h"
#include "ControlPanel/qt/PanelModel.h"
#include "ControlPanel/qt/PauseActions.h"
#include "CurveFacts/qt/CurveFactsWindow.h"
#include "PanelFixture.h"

namespace {

// Speed 8: the default course in 80 steps, set up.
PanelModel& shortCourse(Panel& p) {
    PanelModel& m = *p.panel.model();
    m.setText(PanelField::Speed, "8");
    p.setting();
    return m;
}

QAction* planeAction(Panel& p, const QString& text) {
    for (QAction* a : p.plane().actions()) {
        if (a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

using Held = QPair<bool, long long>;

QList<Held> heldArgs(const QSignalSpy& spy) {
    QList<Held> out;
    for (const QList<QVariant>& args : spy) {
        out << Held{args.at(0).toBool(), args.at(1).toLongLong()};
    }
    return out;
}

} // namespace

class TestPause : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        ui::Application::setErrorHandler([](const QString& m) { errors << m; });
    }

    // Held at step 10 for 50 ticks, one step, held for 20 more, resumed.
    void pauseStepResume_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("F5 and F6 on the panel") << true;
        QTest::newRow("the plane's menu entries") << false;
    }
    void pauseStepResume() {
        QFETCH(bool, byKeys);
        QImage uninterrupted;
        {
            Panel ref;
            shortCourse(ref);
            QCOMPARE(ref.start(), 80);
            uninterrupted = ref.image();
        }

        Panel p;
        PanelModel& m = shortCourse(p);
        PauseActions* actions = PauseActions::attach(p.panel);
        QVERIFY(QTest::qWaitForWindowActive(&p.panel));
        QAction* pauseEntry = planeAction(p, QStringLiteral("Pause"));
        QAction* stepEntry = planeAction(p, QStringLiteral("Step"));
        QVERIFY(pauseEntry && stepEntry);
        QVERIFY(p.panel.actions().contains(pauseEntry) && p.panel.actions().contains(stepEntry));
        auto press = [&](Qt::Key key) {
            if (byKeys) {
                QTest::keyClick(QApplication::focusWidget(), key);
            } else {
                (key == Qt::Key_F5 ? pauseEntry : stepEntry)->trigger();
            }
        };
        QSignalSpy made(&m, &PanelModel::stepMade);
        QSignalSpy held(&m, &PanelModel::pausedChanged);

        enum class Phase { Rolling, Held, Stepped, Resumed } phase = Phase::Rolling;
        int waits = 0;
        QImage atPause;
        QStringList faults;
        auto expect = [&](bool ok, const QString& what) {
            if (!ok && faults.size() < 10) {
                faults << QStringLiteral("%1 (step %2)").arg(what).arg(m.steps());
            }
        };
        p.duringWait = [&](int) {
            switch (phase) {
            case Phase::Rolling:
                expect(pauseEntry->isEnabled() && !stepEntry->isEnabled(), "entries while going");
                if (m.steps() == 10) {
                    press(Qt::Key_F5);
                    expect(m.paused() && pauseEntry->isChecked() && stepEntry->isEnabled(),
                           "entries once paused");
                    atPause = p.image();
                    phase = Phase::Held;
                }
                break;
            case Phase::Held:
                expect(made.count() == 10 && p.image() == atPause, "held: no step");
                if (++waits == 50) {
                    press(Qt::Key_F6);
                    waits = 0;
                    phase = Phase::Stepped;
                }
                break;
            case Phase::Stepped:
                expect(made.count() == 11 && m.paused(), "one step, held again");
                expect(p.image() != atPause, "the step changed the plane");
                if (++waits == 20) {
                    press(Qt::Key_F5);
                    expect(!m.paused() && !pauseEntry->isChecked() && !stepEntry->isEnabled(),
                           "entries once resumed");
                    phase = Phase::Resumed;
                }
                break;
            case Phase::Resumed:
                break;
            }
        };
        p.start();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QCOMPARE(phase, Phase::Resumed);
        QCOMPARE(made.count(), 80);
        QCOMPARE(heldArgs(held), (QList<Held>{{true, 10}, {false, 11}}));
        QVERIFY(p.image() == uninterrupted);
        QVERIFY(!actions->pauseAction()->isEnabled() && !actions->stepAction()->isEnabled());
        QVERIFY(errors.isEmpty());
    }

    // No run: the entries are disabled, the keys and the commands change
    // nothing, and nothing is left over for the next run.
    void nothingWithoutARun() {
        Panel p;
        PanelModel& m = shortCourse(p);
        PauseActions* actions = PauseActions::attach(p.panel);
        QVERIFY(QTest::qWaitForWindowActive(&p.panel));
        QSignalSpy held(&m, &PanelModel::pausedChanged);
        const QImage before = p.image();
        for (Qt::Key key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F5}) {
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        m.pause();
        m.stepOnce();
        m.togglePause();
        QVERIFY(!actions->pauseAction()->isEnabled() && !actions->stepAction()->isEnabled());
        QVERIFY(!m.paused());
        QCOMPARE(held.count(), 0);
        QVERIFY(p.image() == before);
        // Every wait ends with its tick.
        QCOMPARE(p.start(), 80);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QVERIFY(!m.paused());
        QCOMPARE(held.count(), 0);
        QVERIFY(errors.isEmpty());
    }

    // Held after 5 steps, "Start": the inner run goes, is paused and resumed
    // on its own, and when it ends the outer run is held again at its 5
    // steps; resumed, it ends as a run with the same nesting never held does.
    void startInsideAHeldRun() {
        QImage unheld;
        {
            Panel ref;
            PanelModel& m = shortCourse(ref);
            bool nested = false;
            ref.duringWait = [&](int) {
                if (m.runDepth() == 1 && m.steps() == 5 && !nested) {
                    nested = true;
                    m.start();
                }
            };
            ref.start();
            unheld = ref.image();
        }

        Panel p;
        PanelModel& m = shortCourse(p);
        PauseActions::attach(p.panel);
        QVERIFY(QTest::qWaitForWindowActive(&p.panel));
        QSignalSpy held(&m, &PanelModel::pausedChanged);
        QSignalSpy made(&m, &PanelModel::stepMade);
        enum class Phase { Outer, OuterHeld, Inner, InnerHeld, InnerGoing, OuterHeldAgain, Done };
        Phase phase = Phase::Outer;
        int waits = 0;
        QStringList faults;
        auto expect = [&](bool ok, const QString& what) {
            if (!ok && faults.size() < 10) {
                faults << QStringLiteral("%1 (depth %2, step %3)")
                              .arg(what)
                              .arg(m.runDepth())
                              .arg(m.steps());
            }
        };
        auto f5 = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); };
        p.duringWait = [&](int) {
            switch (phase) {
            case Phase::Outer:
                if (m.steps() == 5) {
                    f5();
                    phase = Phase::OuterHeld;
                }
                break;
            case Phase::OuterHeld:
                if (++waits == 3) {
                    waits = 0;
                    phase = Phase::Inner;
                    p.click(p.panel.Start_Button);
                    // The inner run is over.
                    expect(m.runDepth() == 1 && m.paused() && m.steps() == 5, "held again");
                    phase = Phase::OuterHeldAgain;
                }
                break;
            case Phase::Inner:
                expect(m.runDepth() == 2 && !m.paused(), "the inner run goes");
                if (m.steps() == 3) {
                    f5();
                    phase = Phase::InnerHeld;
                }
                break;
            case Phase::InnerHeld:
                expect(m.paused() && m.steps() == 3, "the inner run held");
                if (++waits == 10) {
                    waits = 0;
                    f5();
                    phase = Phase::InnerGoing;
                }
                break;
            case Phase::InnerGoing:
                break;
            case Phase::OuterHeldAgain:
                expect(m.runDepth() == 1 && m.steps() == 5, "the outer run stays held");
                if (++waits == 10) {
                    f5();
                    phase = Phase::Done;
                }
                break;
            case Phase::Done:
                break;
            }
        };
        p.start();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QCOMPARE(phase, Phase::Done);
        QCOMPARE(
            heldArgs(held),
            (QList<Held>{{true, 5}, {false, 0}, {true, 3}, {false, 3}, {true, 5}, {false, 5}}));
        // 5 outer steps, 80 inner ones, and the outer one's last.
        QCOMPARE(made.count(), 86);
        QVERIFY(!m.running() && !m.paused());
        QVERIFY(p.image() == unheld);
        QVERIFY(errors.isEmpty());
    }

    // The facts window's run line and the plane's description, held at step
    // 7, after one step, and going again.
    void factsAndDescriptionSayPaused() {
        Panel p;
        CurveFactsWindow* facts = CurveFactsWindow::attach(p.panel);
        facts->show();
        // Before the Setting, which it records.
        auto* access = new PanelAccessibility(p.panel);
        PanelModel& m = shortCourse(p);
        QStringList lines;
        QStringList descriptions;
        auto note = [&] {
            const QStringList text = facts->text().split(QLatin1Char('\n'));
            lines << (text.isEmpty() ? QString() : text.constLast());
            const QString d = access->planeDescription();
            descriptions << d.mid(d.lastIndexOf(QStringLiteral(". ")) + 2);
        };
        int phase = 0;
        p.duringWait = [&](int) {
            if (phase == 0 && m.steps() == 7) {
                m.pause();
                note();
                m.stepOnce();
                phase = 1;
            } else if (phase == 1) {
                note();
                m.resume();
                note();
                phase = 2;
            }
        };
        p.start();
        note();
        QCOMPARE(lines, (QStringList{
                            QStringLiteral("Run: paused at step 7, turn 0.087 of 1 reached."),
                            QStringLiteral("Run: paused at step 8, turn 0.100 of 1 reached."),
                            QStringLiteral("Run: step 8, turn 0.100 of 1 reached."),
                            QStringLiteral("Run: step 80, turn 1.000 of 1 reached."),
                        }));
        QCOMPARE(descriptions, (QStringList{
                                   QStringLiteral("Rolling, paused at step 7."),
                                   QStringLiteral("Rolling, paused at step 8."),
                                   QStringLiteral("Rolling: 8 steps rolled so far."),
                                   QStringLiteral("Run finished after 80 steps."),
                               }));
        QVERIFY(errors.isEmpty());
    }

    // Closing the plane while a run is held: the program ends when the run
    // does, so the hold gives way and the run rolls to its end.
    void closeWhileHeldEndsTheRun() {
        Panel p;
        PanelModel& m = shortCourse(p);
        int heldWaits = 0;
        p.duringWait = [&](int) {
            if (m.steps() == 3 && !m.paused() && heldWaits == 0) {
                m.pause();
            }
            if (m.paused() && ++heldWaits == 5) {
                p.plane().close();
            }
            // Held for good: give up rather than wait for ever.
            if (heldWaits == 1000) {
                m.resume();
            }
        };
        QTimer::singleShot(0, &p.panel, [&] { p.click(p.panel.Start_Button); });
        QTimer::singleShot(20000, &p.panel, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY2(heldWaits < 1000, "the close request did not end the hold");
        QCOMPARE(m.steps(), 80LL);
        QVERIFY(!ui::Application::terminationPending());
        QVERIFY(errors.isEmpty());
    }

    // With the real timer: while held the ticks keep coming, no step is
    // made, and the wait sleeps in the event loop instead of spinning.
    void heldWaitSleeps() {
        Panel p;
        p.panel.setTickDriver(nullptr);
        PanelModel& m = *p.panel.model();
        m.setText(PanelField::Speed, "8");
        m.setText(PanelField::Turns, "0.1");
        p.setting();
        constexpr int kHoldMs = 600;
        int ticksHeld = -1;
        int stepsHeld = -1;
        double cpuMs = -1;
        QSignalSpy made(&m, &PanelModel::stepMade);
        connect(&m, &PanelModel::stepMade, &p.panel, [&](long long step) {
            if (step != 2) {
                return;
            }
            m.pause();
            auto* ticks = new QSignalSpy(p.panel.Timer1, &ui::TickTimer::ticked);
            const std::clock_t cpu = std::clock();
            QTimer::singleShot(kHoldMs, &p.panel, [&, ticks, cpu] {
                cpuMs = 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
                ticksHeld = static_cast<int>(ticks->count());
                stepsHeld = static_cast<int>(made.count()) - 2;
                delete ticks;
                m.resume();
            });
        });
        p.click(p.panel.Start_Button);
        QCOMPARE(made.count(), 8);
        QCOMPARE(stepsHeld, 0);
        // 20 ms ticks: about 30 of them.
        QVERIFY2(ticksHeld >= 10, qPrintable(QString::number(ticksHeld)));
        // Asleep it takes about 3 ms; a wait that spun would take all the
        // processor it is given, a quarter of it even on a machine loaded
        // four times over.
        QVERIFY2(cpuMs < kHoldMs / 10.0, qPrintable(QString::number(cpuMs)));
        QVERIFY(errors.isEmpty());
    }
};

QTEST_MAIN(TestPause)
#include "tst_pause.moc"
