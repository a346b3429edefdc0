// The panel's core on its own, with no window and no Qt behind it: a host
// that stands for the event loop and an observer that writes down what the
// core reports.
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ControlPanel/PanelCore.h"
#include "Graph2d_2006/BlindPlane.h"
#include "Graph2d_2006/FloatCheck.h"

namespace {

// Each round of waiting runs `round` (the user's doing inside the wait) and
// then ticks, as the timer would.
struct Host : PanelHost {
    PanelCore* core = nullptr;
    std::function<void(int round)> round;
    int rounds = 0;
    void waitForEvents() override {
        ++rounds;
        if (round) {
            round(rounds);
        }
        core->tick();
    }
    void runBegun() override { ++begun; }
    int begun = 0;
    std::function<void()> pending;
    int pendings = 0;
    void dispatchPending() override {
        ++pendings;
        if (pending) {
            pending();
        }
    }
};

// A plane that counts the figures it was given while asked to hold them back.
struct DeferringPlane : BlindPlane {
    using BlindPlane::BlindPlane;
    bool deferring = false;
    long long heldBack = 0;
    void setDeferring(bool on) override { deferring = on; }

protected:
    void paintLine(int, int, int, int, TRgb) override { heldBack += deferring; }
    void paintLineOver(int, int, int, int, TRgb) override { heldBack += deferring; }
    void paintEllipse(int, int, int, int, TRgb) override { heldBack += deferring; }
};

struct Log : PanelObserver {
    std::vector<std::string> lines;
    void fieldChanged(PanelField f) override {
        lines.push_back("field " + std::to_string(static_cast<int>(f)));
    }
    void switchChanged(PanelSwitch s) override {
        lines.push_back(s == PanelSwitch::Inside ? "switch inside" : "switch clockwise");
    }
    void solidChanged(bool on) override { lines.push_back(on ? "solid on" : "solid off"); }
    void paceChanged(int pace) override { lines.push_back("pace " + std::to_string(pace)); }
    void settingDone(bool ok) override { lines.push_back(ok ? "setting" : "setting failed"); }
    void runStarted() override { lines.push_back("run"); }
    void stepMade(long long) override { ++steps; }
    void runEnded(long long n) override {
        lines.push_back("end " + std::to_string(n));
        if (ended) {
            ended();
        }
    }
    std::function<void()> ended;
    void pausedChanged(bool paused, long long n) override {
        lines.push_back((paused ? "paused " : "resumed ") + std::to_string(n));
    }
    long long steps = 0;
};

struct Core {
    Host host;
    DeferringPlane plane{600, 600};
    PanelCore core{host};
    Log log;
    Core() {
        host.core = &core;
        core.attachPlane(plane);
        core.addObserver(&log);
    }
};

// The steps the default course takes, from a run of its own.
long long defaultCourse() {
    BlindPlane plane(600, 600);
    RollRun run(plane, false, false);
    run.setting(PanelSettings{});
    return static_cast<long long>(run.rollThrough());
}

} // namespace

class PanelCoreTest : public QObject {
    Q_OBJECT
private slots:
    void runGoesToTheEndOfTheCourse();
    void startInsideAWaitRunsInside();
    void startsNestOnlySoDeep();
    void pauseHoldsTheRunUntilAStep();
    void commandsTellOnlyWhatChanged();
    void failedSettingIsReported();
    void stopEndsEveryRunAtOnce_data();
    void stopEndsEveryRunAtOnce();
    void finishRollsTheRestWithoutWaiting_data();
    void finishRollsTheRestWithoutWaiting();
    void stopAndFinishNeedARun();
    void finishingLetsEventsThrough();
    void finishHoldsFiguresBackBetweenLetsThrough_data();
    void finishHoldsFiguresBackBetweenLetsThrough();
};

void PanelCoreTest::runGoesToTheEndOfTheCourse() {
    Core c;
    c.core.setting();
    c.core.start();
    const long long n = defaultCourse();
    QVERIFY(n > 100);
    QCOMPARE(c.log.steps, n);
    QCOMPARE(c.core.steps(), n);
    QCOMPARE(c.host.rounds, int(n));
    QCOMPARE(c.host.begun, 1);
    QVERIFY(!c.core.running());
    const std::vector<std::string> expected{"setting", "run", "end " + std::to_string(n)};
    QCOMPARE(c.log.lines, expected);
}

void PanelCoreTest::startInsideAWaitRunsInside() {
    Core c;
    c.core.setting();
    int deepest = 0;
    c.host.round = [&](int round) {
        deepest = std::max(deepest, c.core.runDepth());
        if (round == 5) {
            c.core.start();
        }
    };
    c.core.start();
    QCOMPARE(deepest, 2);
    // The inner run covers a whole course from where the outer one stood;
    // the outer one then rolls on to its own end.
    const long long n = defaultCourse();
    QCOMPARE(c.log.lines.size(), std::size_t(5));
    QCOMPARE(c.log.lines[1], std::string("run"));
    QCOMPARE(c.log.lines[2], std::string("run"));
    QCOMPARE(c.log.lines[3], "end " + std::to_string(n));
    QVERIFY(c.log.lines[4].rfind("end ", 0) == 0);
}

void PanelCoreTest::startsNestOnlySoDeep() {
    Core c;
    c.core.setting();
    int deepest = 0;
    c.host.round = [&](int) {
        deepest = std::max(deepest, c.core.runDepth());
        if (c.core.runDepth() <= PanelCore::kMaxNestedRuns) {
            c.core.start();
        }
    };
    c.core.start();
    QCOMPARE(deepest, PanelCore::kMaxNestedRuns);
    QVERIFY(!c.core.running());
}

void PanelCoreTest::pauseHoldsTheRunUntilAStep() {
    Core c;
    c.core.setting();
    long long stepsWhenHeld = -1;
    c.host.round = [&](int round) {
        if (round == 3) {
            c.core.pause();
            stepsWhenHeld = c.log.steps;
        } else if (round > 3 && round < 20) {
            // Ticks come and go while held: no step.
            QCOMPARE(c.log.steps, stepsWhenHeld);
        } else if (round == 20) {
            c.core.stepOnce();
        } else if (round == 21) {
            // One step, then held again.
            QCOMPARE(c.log.steps, stepsWhenHeld + 1);
            QVERIFY(c.core.paused());
        } else if (round == 30) {
            c.core.resume();
        }
    };
    c.core.start();
    QCOMPARE(stepsWhenHeld, 2LL);
    QCOMPARE(c.log.steps, defaultCourse());
    QCOMPARE(c.log.lines[2], std::string("paused 2"));
    QCOMPARE(c.log.lines[3], std::string("resumed 3"));
    // With no run, holding does nothing.
    c.core.pause();
    QVERIFY(!c.core.paused());
}

void PanelCoreTest::commandsTellOnlyWhatChanged() {
    Core c;
    c.core.setText(PanelField::BigR, "16");
    c.core.setSwitch(PanelSwitch::Inside, false);
    c.core.setSolid(false);
    c.core.setPace(1);
    QVERIFY(c.log.lines.empty());

    PanelSettings s;
    s.bigR = "20";
    s.inside = true;
    s.solid = true;
    c.core.apply(s);
    const std::vector<std::string> expected{
        "field " + std::to_string(static_cast<int>(PanelField::BigR)), "switch inside", "solid on"};
    QCOMPARE(c.log.lines, expected);
    QVERIFY(c.core.settings() == s);
    // The switch is the module state the run reads.
    QVERIFY(c.core.state().Inside);
    QVERIFY(c.core.state().PlusDir);

    c.core.setPace(42);
    QCOMPARE(c.core.pace(), PanelCore::kMaxPace);
    QCOMPARE(c.core.tickInterval(), 200);
}

void PanelCoreTest::failedSettingIsReported() {
    Core c;
    c.core.setText(PanelField::X2, "-30");
    QVERIFY_THROWS_EXCEPTION(FloatError, c.core.setting());
    QCOMPARE(c.log.lines.back(), std::string("setting failed"));
    QVERIFY(c.core.lastSetting().has_value());
    QCOMPARE(c.core.lastSetting()->x2, std::string("-30"));
}

namespace {

// A run with runs started inside it at the given rounds, and a command given
// at a round; the rounds go on until the outermost run ends.
struct Nested {
    std::vector<int> startsAt;
    int commandAt = 0;
    std::function<void(PanelCore&)> command;
    // Holds the innermost run a few rounds before the command.
    bool held = false;
};

void runNested(Core& c, const Nested& n) {
    c.core.setting();
    c.host.round = [&c, &n](int round) {
        if (std::find(n.startsAt.begin(), n.startsAt.end(), round) != n.startsAt.end()) {
            c.core.start();
        }
        if (n.held && round == n.commandAt - 3) {
            c.core.pause();
        }
        if (round == n.commandAt && n.command) {
            n.command(c.core);
        }
        // A command that did nothing would leave a held run held for ever.
        if (n.held && round == n.commandAt + 50) {
            c.core.resume();
        }
    };
    c.core.start();
}

bool samePlace(const AnimationState& a, const AnimationState& b) {
    return a.WheelCenter.x == b.WheelCenter.x && a.WheelCenter.y == b.WheelCenter.y &&
           a.RimPoint.x == b.RimPoint.x && a.RimPoint.y == b.RimPoint.y && a.Rolled == b.Rolled &&
           a.LastTip.x == b.LastTip.x && a.LastTip.y == b.LastTip.y;
}

} // namespace

// Stop in the innermost run's wait: no round after it, every run ends, the
// innermost first, each with the steps it made, the held ones without being
// told held again; the wheel stays where the stop found it, and a Start then
// rolls a whole course from there.
void PanelCoreTest::stopEndsEveryRunAtOnce_data() {
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("held");
    QTest::newRow("one run") << 1 << false;
    QTest::newRow("three runs") << 3 << false;
    QTest::newRow("three runs, the innermost held") << 3 << true;
}

void PanelCoreTest::stopEndsEveryRunAtOnce() {
    QFETCH(int, depth);
    QFETCH(bool, held);
    Core c;
    Nested n;
    for (int d = 1; d < depth; ++d) {
        n.startsAt.push_back(5 * d);
    }
    n.commandAt = 5 * depth + 7;
    n.held = held;
    AnimationState atStop;
    n.command = [&atStop](PanelCore& core) {
        core.stop();
        atStop = core.state();
    };
    runNested(c, n);
    QCOMPARE(c.host.rounds, n.commandAt);
    QVERIFY(!c.core.running());
    QVERIFY(!c.core.paused());
    QVERIFY(samePlace(c.core.state(), atStop));
    std::vector<std::string> ends;
    for (const std::string& line : c.log.lines) {
        if (line.rfind("end ", 0) == 0 || line.rfind("paused", 0) == 0) {
            ends.push_back(line);
        }
    }
    // The innermost run's first wait is 5 rounds after its start and the
    // stop is in its 12th: 11 steps, 8 when held from its 9th; each outer
    // run had made 4 when the next one started, in the order they unwind.
    std::vector<std::string> expected;
    if (held) {
        expected.push_back("paused 8");
    }
    expected.push_back(held ? "end 8" : "end 11");
    for (int d = 1; d < depth; ++d) {
        expected.push_back("end 4");
    }
    QCOMPARE(ends, expected);

    const int rounds = c.host.rounds;
    c.host.round = nullptr;
    c.core.start();
    QCOMPARE(c.core.steps(), defaultCourse());
    QCOMPARE(c.host.rounds - rounds, int(defaultCourse()));
}

// Finish in the innermost run's wait: no round after it, and every run, held
// or not, rolls to its end: the same steps, the same wheel and the same trace
// as the same runs waited out.
void PanelCoreTest::finishRollsTheRestWithoutWaiting_data() {
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("held");
    QTest::newRow("one run") << 1 << false;
    QTest::newRow("three runs") << 3 << false;
    QTest::newRow("three runs, the innermost held") << 3 << true;
}

void PanelCoreTest::finishRollsTheRestWithoutWaiting() {
    QFETCH(int, depth);
    QFETCH(bool, held);
    Nested n;
    for (int d = 1; d < depth; ++d) {
        n.startsAt.push_back(5 * d);
    }
    n.commandAt = 5 * depth + 7;
    Core waited;
    runNested(waited, n);

    Core c;
    n.held = held;
    n.command = [](PanelCore& core) { core.finish(); };
    runNested(c, n);
    QCOMPARE(c.host.rounds, n.commandAt);
    QVERIFY(!c.core.running());
    QCOMPARE(c.log.steps, waited.log.steps);
    QVERIFY(samePlace(c.core.state(), waited.core.state()));
    // Held or not, the runs end as the waited ones did.
    std::vector<std::string> ends;
    for (const std::string& line : c.log.lines) {
        if (line.rfind("end ", 0) == 0) {
            ends.push_back(line);
        }
    }
    std::vector<std::string> waitedEnds;
    for (const std::string& line : waited.log.lines) {
        if (line.rfind("end ", 0) == 0) {
            waitedEnds.push_back(line);
        }
    }
    QCOMPARE(ends, waitedEnds);
    QCOMPARE(int(ends.size()), depth);
}

// Without a run both do nothing, and leave nothing for the next run.
void PanelCoreTest::stopAndFinishNeedARun() {
    Core c;
    c.core.setting();
    c.core.stop();
    c.core.finish();
    QCOMPARE(c.log.lines, std::vector<std::string>{"setting"});
    c.core.start();
    QCOMPARE(c.host.rounds, int(defaultCourse()));
    QCOMPARE(c.core.steps(), defaultCourse());
}

// A finishing run lets the face's pending events through once a slice (here
// never, then at every step after the one it was in), without waiting for
// ticks; a pause among them does not hold it, a Stop ends it there.
void PanelCoreTest::finishingLetsEventsThrough() {
    Nested n;
    n.commandAt = 7;
    n.command = [](PanelCore& core) { core.finish(); };
    {
        Core c;
        c.core.setFinishSlice(std::chrono::hours(1));
        runNested(c, n);
        QCOMPARE(c.host.pendings, 0);
        QCOMPARE(c.log.steps, defaultCourse());
    }
    Core c;
    c.core.setFinishSlice(std::chrono::milliseconds(0));
    long long stepsAtStop = -1;
    c.host.pending = [&c, &stepsAtStop] {
        // Nor does a pause hold it.
        if (c.host.pendings == 10) {
            c.core.pause();
        }
        if (c.host.pendings == 20) {
            stepsAtStop = c.log.steps;
            c.core.stop();
        }
    };
    runNested(c, n);
    QCOMPARE(c.host.rounds, 7);
    QCOMPARE(c.host.pendings, 20);
    QCOMPARE(stepsAtStop, 7 + 19);
    QCOMPARE(c.log.steps, stepsAtStop);
    QVERIFY(!c.core.running());
    QVERIFY(std::none_of(c.log.lines.begin(), c.log.lines.end(),
                         [](const std::string& l) { return l.rfind("paused", 0) == 0; }));
}

// Finishing, the plane is asked to hold figures back only while the run
// rolls between two lets-through of events: never in a waited step, never
// while the events go through (a run started among them is a waited one),
// and no longer once a run has ended, however it ended.
void PanelCoreTest::finishHoldsFiguresBackBetweenLetsThrough_data() {
    QTest::addColumn<bool>("finish");
    QTest::addColumn<int>("sliceMs"); // between lets-through
    QTest::addColumn<int>("startAt"); // the let-through with a Start, 0: none
    QTest::addColumn<int>("stopAt");  // the let-through with a Stop, 0: none
    QTest::newRow("waited") << false << 0 << 0 << 0;
    QTest::newRow("finished, no let-through") << true << 3600000 << 0 << 0;
    QTest::newRow("finished, every step let through") << true << 0 << 0 << 0;
    QTest::newRow("finished, stopped at the 20th let-through") << true << 0 << 0 << 20;
    QTest::newRow("finished, a run started at the 5th let-through") << true << 0 << 5 << 0;
}

void PanelCoreTest::finishHoldsFiguresBackBetweenLetsThrough() {
    QFETCH(bool, finish);
    QFETCH(int, sliceMs);
    QFETCH(int, startAt);
    QFETCH(int, stopAt);
    Core c;
    c.core.setting();
    c.core.setFinishSlice(std::chrono::milliseconds(sliceMs));
    std::vector<std::string> faults;
    const auto notHolding = [&c, &faults](const char* where) {
        if (c.plane.deferring) {
            faults.push_back(where);
        }
    };
    c.host.round = [&](int round) {
        notHolding("held back in a wait");
        if (finish && round == 7) {
            c.core.finish();
        }
    };
    long long heldAtStart = -1;
    c.host.pending = [&] {
        notHolding("held back while the events go through");
        if (c.host.pendings == startAt) {
            heldAtStart = c.plane.heldBack;
            c.core.start();
            // The run inside drew every figure at once.
            if (c.plane.heldBack != heldAtStart) {
                faults.push_back("held back in the run inside");
            }
        }
        if (c.host.pendings == stopAt) {
            c.core.stop();
        }
    };
    c.log.ended = [&] { notHolding("held back at a run's end"); };
    c.core.start();
    QVERIFY(!c.core.running());
    QCOMPARE(faults, std::vector<std::string>{});
    QVERIFY(!c.plane.deferring);
    // A step draws the wheel twice and the fixed circle once, and those of
    // every step after the first let-through are held back (the run started
    // inside rolls the rest of the course, and the finishing one then ends).
    const long long finishedSteps = startAt != 0 ? startAt : c.log.steps - 7;
    if (finish) {
        QVERIFY2(c.plane.heldBack >= 3 * (finishedSteps - 1),
                 qPrintable(QString::number(c.plane.heldBack)));
    } else {
        QCOMPARE(c.plane.heldBack, 0LL);
    }
    if (stopAt != 0) {
        QCOMPARE(c.host.pendings, stopAt);
    }
    if (startAt != 0) {
        QVERIFY(heldAtStart >= 0);
    }
}

QTEST_GUILESS_MAIN(PanelCoreTest)
#include "tst_panelcore.moc"
