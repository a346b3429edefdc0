#include <QtTest>

#include "ControlPanel/qt/KeepLinesAction.h"
#include "ControlPanel/qt/PanelModel.h"
#include "PanelFixture.h"

// The panel's model as its listeners meet it: one signal for each thing that
// happens, whichever way it is made to happen (a click, a key, a command).
class TestPanelModel : public QObject {
    Q_OBJECT

    static QList<long long> stepArgs(const QSignalSpy& spy) {
        QList<long long> out;
        for (const QList<QVariant>& args : spy) {
            out << args.at(0).toLongLong();
        }
        return out;
    }
    static QList<long long> range(long long from, long long to) {
        QList<long long> out;
        for (long long i = from; i <= to; ++i) {
            out << i;
        }
        return out;
    }

    // Speed 8: the default course in 80 steps, set up.
    static PanelModel& shortCourse(Panel& p) {
        PanelModel& m = *p.panel.model();
        m.setText(PanelField::Speed, "8");
        p.setting();
        return m;
    }

private slots:
    void initTestCase() {
        ui::Application::setErrorHandler([](const QString& m) { errors << m; });
    }

    void settingEmitsOnceAndKeepsTheTexts_data() {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("click") << true;
        QTest::newRow("command") << false;
    }
    void settingEmitsOnceAndKeepsTheTexts() {
        QFETCH(bool, byClick);
        Panel p;
        PanelModel& m = *p.panel.model();
        QVERIFY(!m.lastSetting());
        m.setText(PanelField::BigR, "20");
        QSignalSpy done(&m, &PanelModel::settingDone);
        byClick ? p.setting() : m.setting();
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), true);
        QVERIFY(m.lastSetting());
        QCOMPARE(m.lastSetting()->bigR, std::string("20"));
        QCOMPARE(p.s().BigR, 20.0);
        // Typed afterwards: the texts change, the last Setting's do not.
        m.setText(PanelField::BigR, "30");
        QCOMPARE(m.settings().bigR, std::string("30"));
        QCOMPARE(m.lastSetting()->bigR, std::string("20"));
    }

    // The error box is shown and the Setting is still over, once, failed.
    void failedSettingEmitsItsOutcome() {
        Panel p;
        PanelModel& m = *p.panel.model();
        m.setText(PanelField::BigR, "1e300");
        QSignalSpy done(&m, &PanelModel::settingDone);
        m.setting();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), false);
        QCOMPARE(m.lastSetting()->bigR, std::string("1e300"));
        errors.clear();
    }

    void runEmitsEachStepAndOneEnd() {
        Panel p;
        PanelModel& m = shortCourse(p);
        QSignalSpy started(&m, &PanelModel::runStarted);
        QSignalSpy steps(&m, &PanelModel::stepMade);
        QSignalSpy ended(&m, &PanelModel::runEnded);
        bool runningInside = false;
        p.duringWait = [&](int) { runningInside = m.running(); };
        QCOMPARE(p.start(), 80);
        QVERIFY(runningInside);
        QCOMPARE(started.count(), 1);
        QCOMPARE(stepArgs(steps), range(1, 80));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0).at(0).toLongLong(), 80LL);
        QVERIFY(!m.running());
        QCOMPARE(m.steps(), 80LL);
        // Start again continues: a run of its own, counted from 1.
        steps.clear();
        m.start();
        QCOMPARE(stepArgs(steps), range(1, 80));
        p.setting();
        QCOMPARE(m.steps(), 0LL);
        QVERIFY(errors.isEmpty());
    }

    // "Start" during the fifth wait: the inner run rolls the whole course,
    // then the outer one makes its fifth step and finds the course done.
    void nestedRunsCountApart() {
        Panel p;
        PanelModel& m = shortCourse(p);
        QSignalSpy steps(&m, &PanelModel::stepMade);
        QSignalSpy ended(&m, &PanelModel::runEnded);
        int deepest = 0;
        p.duringWait = [&](int n) {
            deepest = std::max(deepest, m.runDepth());
            if (n == 5) {
                m.start();
                QCOMPARE(m.runDepth(), 1);
                QCOMPARE(m.steps(), 4LL);
            }
        };
        p.start();
        QCOMPARE(deepest, 2);
        QCOMPARE(stepArgs(steps), range(1, 4) + range(1, 80) + QList<long long>{5});
        QCOMPARE(stepArgs(ended), (QList<long long>{80, 5}));
        QVERIFY(!m.running());
        QVERIFY(errors.isEmpty());
    }

    // A run abandoned by a failure still ends, with the steps it made.
    void failedRunEnds() {
        Panel p;
        PanelModel& m = *p.panel.model();
        p.setting();
        QSignalSpy ended(&m, &PanelModel::runEnded);
        p.duringWait = [&](int n) {
            if (n == 3) {
                throw FloatError(FloatError::Kind::InvalidOperation);
            }
        };
        p.start();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(stepArgs(ended), QList<long long>{2});
        QVERIFY(!m.running());
        errors.clear();
    }

    void typingEmitsTheField() {
        Panel p;
        PanelModel& m = *p.panel.model();
        QSignalSpy changed(&m, &PanelModel::fieldChanged);
        QLineEdit* edit = p.panel.fieldEdit(PanelField::Turns);
        edit->selectAll();
        QTest::keyClicks(edit, "25");
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).value<PanelField>(), PanelField::Turns);
        QCOMPARE(m.text(PanelField::Turns), std::string("25"));
        QCOMPARE(m.settings().turns, std::string("25"));
    }

    void switchesEmitAndCaptionsFollow() {
        Panel p;
        PanelModel& m = *p.panel.model();
        QSignalSpy switched(&m, &PanelModel::switchChanged);
        p.click(p.panel.switchLabel(PanelSwitch::Inside));
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.at(0).at(0).value<PanelSwitch>(), PanelSwitch::Inside);
        QVERIFY(m.inside());
        QCOMPARE(p.panel.switchLabel(PanelSwitch::Inside)->text(), QString("Circle in"));

        m.setSwitch(PanelSwitch::Clockwise, true);
        QCOMPARE(switched.count(), 2);
        QCOMPARE(switched.at(1).at(0).value<PanelSwitch>(), PanelSwitch::Clockwise);
        QVERIFY(m.clockwise());
        QVERIFY(!p.s().PlusDir);
        QCOMPARE(p.panel.switchLabel(PanelSwitch::Clockwise)->text(), QString(" -"));
        // Already so: nothing is clicked.
        m.setSwitch(PanelSwitch::Clockwise, true);
        QCOMPARE(switched.count(), 2);
    }

    void applyRoundTrips() {
        Panel p;
        PanelModel& m = *p.panel.model();
        PanelSettings s;
        s.x1 = "-10";
        s.speed = "0.5";
        s.pen = "äöü";
        s.inside = true;
        s.clockwise = true;
        QSignalSpy changed(&m, &PanelModel::fieldChanged);
        m.apply(s);
        QCOMPARE(m.settings(), s);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(p.panel.fieldEdit(PanelField::Pen)->text(), QString("äöü"));
        m.apply(PanelSettings{});
        QCOMPARE(m.settings(), PanelSettings{});
    }

    // "Keep every line": one check in both windows' menus, which shows the
    // model's option however it is set and sets it; off at start. The last
    // Setting's settings, which a saved picture records, follow it.
    void keepEveryLineChecksBothWays() {
        Panel p;
        PanelModel& m = *p.panel.model();
        KeepLinesAction* check = KeepLinesAction::attach(p.panel);
        for (QWidget* w : {static_cast<QWidget*>(&p.panel), static_cast<QWidget*>(&p.plane())}) {
            QVERIFY(w->actions().contains(check));
            QCOMPARE(w->contextMenuPolicy(), Qt::ActionsContextMenu);
        }
        QCOMPARE(check->text(), QString("Keep every line"));
        QVERIFY(check->isCheckable());
        QVERIFY(!check->isChecked());
        QVERIFY(!m.solid());
        p.setting();
        QSignalSpy changed(&m, &PanelModel::solidChanged);
        check->trigger();
        QVERIFY(m.solid());
        QVERIFY(m.lastSetting()->solid);
        QCOMPARE(changed.count(), 1);
        m.setSolid(false);
        QVERIFY(!check->isChecked());
        QVERIFY(!m.lastSetting()->solid);
        PanelSettings opened;
        opened.solid = true;
        m.apply(opened);
        QVERIFY(check->isChecked());
        QCOMPARE(changed.count(), 3);
        // Already so: nothing changes.
        m.setSolid(true);
        QCOMPARE(changed.count(), 3);
    }
};

QTEST_MAIN(TestPanelModel)
#include "tst_panelmodel.moc"
