// A close request to the plane during a run: the run and every handler inside
// its wait go on as usual, error boxes included, and the program ends when
// the run's handler returns.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include "PanelFixture.h"
#include "tests/common/WallClock.h"

class TestClosing : public QObject {
    Q_OBJECT
private slots:
    void errorBoxAfterACloseRequestWaitsForOk() {
        Panel p;
        TControl_Panel& c = p.panel;
        p.setting();
        // The real modal box, answered by the "user" after a while.
        ui::Application::setErrorHandler(nullptr);
        const auto restore = qScopeGuard(
            [] { ui::Application::setErrorHandler([](const QString& m) { errors << m; }); });

        constexpr int kAnswerAfterMs = 300;
        QString boxText;
        qint64 boxOpenMs = -1;
        p.duringWait = [&](int step) {
            if (step == 3) {
                p.plane().close();
                QVERIFY(ui::Application::terminationPending());
            }
            if (step == 5) {
                c.EditX1->setText("30");
                QTimer::singleShot(kAnswerAfterMs, &c, [&] {
                    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                        boxText = box->text();
                        box->button(QMessageBox::Ok)->click();
                    }
                });
                QElapsedTimer open;
                open.start();
                QTest::mouseClick(c.Button2, Qt::LeftButton);
                boxOpenMs = open.elapsed();
                c.EditX1->setText("-30");
            }
        };
        QTimer::singleShot(0, &c, [&] { QTest::mouseClick(c.Start_Button, Qt::LeftButton); });
        QTimer::singleShot(20000, &c, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 0);

        QCOMPARE(boxText, QString("Floating point division by zero."));
        QVERIFY2(boxOpenMs >= kAnswerAfterMs, qPrintable(QString::number(boxOpenMs)));
        // The run went on to its end after the failed Setting.
        QCOMPARE(p.steps, 320);
        QVERIFY(!ui::Application::terminationPending());
    }

    // Without a handler running, a close request ends the loop at once.
    void closeRequestOutsideAHandlerEndsAtOnce() {
        Panel p;
        QTimer::singleShot(0, &p.panel, [&] { p.plane().close(); });
        QTimer::singleShot(5000, &p.panel, [] { QCoreApplication::exit(7); });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(QApplication::exec(), 0);
        if (wallClockBoundsChecked()) {
            QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
        }
    }
};

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
