#include <QtTest>

#include "CurveFacts/CurveFactsWindow.h"
#include "PanelFixture.h"

class TestFactsWindow : public QObject {
    Q_OBJECT

private slots:
    void runLineStaysAfterTheSameRunAgain();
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
        w->refresh();
        QVERIFY2(!w->text().contains("Run:"), qPrintable(w->text()));
        QCOMPARE(p.start(), 320);
        // As the window's poll would, after the run.
        w->refresh();
        QVERIFY2(w->text().contains(runLine),
                 qPrintable(QString("round %1:\n%2").arg(round).arg(w->text())));
    }
}

QTEST_MAIN(TestFactsWindow)
#include "tst_factswindow.moc"
