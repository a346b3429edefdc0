#include <QtTest>

#include "CurveFacts/CurveFactsWindow.h"
#include "PanelFixture.h"
#include "Settings/PanelSettingsIO.h"

namespace {

// Counts the timeouts of every QTimer in the program while it lives.
class TimerCount : public QObject {
public:
    TimerCount() { qApp->installEventFilter(this); }
    ~TimerCount() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched)) {
            ++count;
        }
        return false;
    }
};

} // namespace

class TestFactsWindow : public QObject {
    Q_OBJECT

private slots:
    void runLineStaysAfterTheSameRunAgain();
    void followsWithoutWaiting_data();
    void followsWithoutWaiting();
    void noTimerWhileNothingChanges();
};

// A second Setting and Start with the same fields ends on the very arc the
// first run ended on; the window must still say how far the run got.
void TestFactsWindow::runLineStaysAfterTheSameRunAgain() {
    Panel p;
    CurveFactsWindow* w = CurveFactsWindow::attach(p.panel);
    w->toggle();
    const QString runLine = "Run: step 320, turn 1.000 of 1 reached.";
    for (int round = 1; round <= 2; ++round) {
        p.setting();
        QVERIFY2(!w->text().contains("Run:"), qPrintable(w->text()));
        QCOMPARE(p.start(), 320);
        QVERIFY2(w->text().contains(runLine),
                 qPrintable(QString("round %1:\n%2").arg(round).arg(w->text())));
    }
}

// Each change shows as it happens, with no event processed in between: no
// poll is needed to see it. The panel's own handlers run as the user's clicks
// and keys run them, or are called directly as code does.
void TestFactsWindow::followsWithoutWaiting_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("gone");
    const QString changed = "Changed since the last \"Setting\": ";
    QTest::newRow("R typed") << "R typed" << changed + "R." << QString();
    QTest::newRow("side clicked") << "side clicked" << changed + "Circle in/out." << QString();
    QTest::newRow("side switched by code")
        << "side switched by code" << changed + "Circle in/out." << QString();
    QTest::newRow("settings applied")
        << "settings applied" << changed + "No of Turn, Turn Dir." << QString();
    QTest::newRow("Setting after a change") << "Setting after a change" << QString() << changed;
    QTest::newRow("a step of a run") << "a step of a run"
                                     << "Run: step 9, turn 0.028 of 1" << QString();
}

void TestFactsWindow::followsWithoutWaiting() {
    QFETCH(QString, change);
    QFETCH(QString, shows);
    QFETCH(QString, gone);
    Panel p;
    CurveFactsWindow* w = CurveFactsWindow::attach(p.panel);
    w->toggle();
    p.setting();
    const QString before = w->text();
    QString during;
    if (change == "R typed") {
        p.panel.EditR0->selectAll();
        QTest::keyClicks(p.panel.EditR0, "48");
    } else if (change == "side clicked") {
        p.click(p.panel.StaticText3);
    } else if (change == "side switched by code") {
        p.panel.SetUvnitr();
    } else if (change == "settings applied") {
        PanelSettings s;
        // Not assigned from a literal: GCC 12 warns falsely (-Wrestrict) here.
        s.turns = std::string(1, '3');
        s.clockwise = true;
        PanelSettingsIO::apply(p.panel, s);
    } else if (change == "Setting after a change") {
        p.panel.EditN->setText("3");
        QVERIFY(w->text().contains(gone));
        p.setting();
    } else if (change == "a step of a run") {
        // The run's line follows at a readable pace, not at every step:
        // a step made a while after the last one shown shows.
        p.duringWait = [&](int n) {
            if (n == 9) {
                QThread::msleep(150);
            } else if (n == 10) {
                during = w->text();
            }
        };
        p.start();
    }
    const QString now = during.isEmpty() ? w->text() : during;
    QVERIFY2(now != before || gone.isEmpty(), qPrintable(now));
    if (!shows.isEmpty()) {
        QVERIFY2(now.contains(shows), qPrintable(now));
    }
    if (!gone.isEmpty()) {
        QVERIFY2(!now.contains(gone), qPrintable(now));
    }
    QVERIFY(errors.isEmpty());
}

// With the window open and nothing changing, no timer goes off: the panel's
// own tick timer is stopped, and nothing else may tick.
void TestFactsWindow::noTimerWhileNothingChanges() {
    Panel p;
    delete p.panel.Timer1;
    p.panel.Timer1 = nullptr;
    CurveFactsWindow* w = CurveFactsWindow::attach(p.panel);
    w->toggle();
    QVERIFY(w->isVisible());
    TimerCount timers;
    QTest::qWait(450);
    QCOMPARE(timers.count, 0);
}

QTEST_MAIN(TestFactsWindow)
#include "tst_factswindow.moc"
