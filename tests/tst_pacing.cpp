// The timer and the run against the wall clock. These checks bound the time
// from above as well as from below, so a loaded machine can fail them without
// a fault in the program: ctest labels them "timing" (see tests/CMakeLists.txt).

#include <QElapsedTimer>
#include <QTest>

#include "PanelFixture.h"

class TestPacing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        ui::Application::setErrorHandler([](const QString& m) { errors << m; });
    }

    // The timer for real: the first tick a second after start-up, then the
    // slider's pause, a change taking effect from the tick after.
    void timerPacing() {
        TControl_Panel panel;
        QElapsedTimer clock;
        clock.start();
        panel.WaitTick();
        QVERIFY2(clock.elapsed() >= 950, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(panel.Timer1->interval(), 20);
        clock.restart();
        for (int i = 0; i < 10; ++i) {
            panel.WaitTick();
        }
        const qint64 ten = clock.elapsed();
        QVERIFY2(ten >= 180 && ten < 600, qPrintable(QString::number(ten)));

        panel.TrackBar1->setValue(10);
        clock.restart();
        panel.WaitTick();
        const qint64 first = clock.elapsed();
        QVERIFY2(first < 150, qPrintable(QString::number(first)));
        QCOMPARE(panel.Timer1->interval(), 200);
        clock.restart();
        panel.WaitTick();
        panel.WaitTick();
        const qint64 two = clock.elapsed();
        QVERIFY2(two >= 380 && two < 800, qPrintable(QString::number(two)));
    }

    // The program's own pacing, for real: one step per 20 ms tick.
    void realPacing() {
        TControl_Panel panel;
        errors.clear();
        panel.EditN->setText("0.05");
        panel.CircleDraw();
        panel.WaitTick(); // past the first, one-second tick
        QElapsedTimer clock;
        clock.start();
        panel.Roll();
        const qint64 ms = clock.elapsed();
        QVERIFY(errors.isEmpty());
        // 16 steps: 2 pi 16 x 0.05 / (pi / 10) = 16.
        QVERIFY2(ms >= 15 * 20 && ms < 16 * 20 + 400, qPrintable(QString::number(ms)));
    }
};

QTEST_MAIN(TestPacing)
#include "tst_pacing.moc"
