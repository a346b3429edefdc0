#include <QApplication>
#include <QTest>

#include "PanelFixture.h"

namespace {

const QRgb kTrace = qRgb(0, 50, 50);
const QRgb kFinalOnGreen = qRgb(255, 85, 75);
const QRgb kThinOnGreen = qRgb(255, 85, 55);

// Pixels of the wheel's figure at the default starting position, each on one
// of its lines only: the ring of radius 40 px about (500, 300), the long spoke
// from (560, 300) to (460, 300) and the cross spoke from (500, 260) to
// (500, 340).
const QPoint kWheelPixels[] = {{471, 271}, {528, 328}, {520, 300},
                               {559, 300}, {500, 280}, {500, 320}};

} // namespace

class TestRolling : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        ui::Application::setErrorHandler([](const QString& m) { errors << m; });
    }

    // The set-up picture

    void defaultSetupPicture() {
        Panel p;
        p.setting();
        QVERIFY(errors.isEmpty());
        // Fixed circle, radius 160 px about (300, 300), 2 px wide.
        for (QPoint at : {QPoint(460, 300), QPoint(459, 300), QPoint(140, 300), QPoint(300, 140),
                          QPoint(300, 460)}) {
            QCOMPARE(p.px(at.x(), at.y()), kGreen);
        }
        for (QPoint at : {QPoint(300, 300), QPoint(200, 300), QPoint(462, 280), QPoint(137, 300)}) {
            QCOMPARE(p.px(at.x(), at.y()), kWhite);
        }
        for (QPoint at : kWheelPixels) {
            QVERIFY2(p.px(at.x(), at.y()) == kGreen,
                     qPrintable(QString("%1,%2").arg(at.x()).arg(at.y())));
        }
        // White interior of the wheel, nothing past the pen tip, no trace.
        QCOMPARE(p.px(480, 320), kWhite);
        QCOMPARE(p.px(562, 300), kWhite);
        QVERIFY(!p.anyPixel(kTrace));
        // Every pixel drawn is green.
        const QImage im = p.image();
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 600; ++x) {
                QVERIFY(im.pixel(x, y) == kWhite || im.pixel(x, y) == kGreen);
            }
        }
        const AnimationState& s = p.s();
        QCOMPARE(s.WheelCenter, (TVector{20, 0, 1}));
        QCOMPARE(s.RimPoint, (TVector{24, 0, 1}));
        QCOMPARE(s.LastTip, (TVector{26, 0, 1}));
        QCOMPARE(p.plane().canvas().mode(), ui::Canvas::Mode::NotXor);
        QCOMPARE(p.plane().canvas().penWidth(), 1);
        QCOMPARE(p.plane().CurColor, (TRgb{0, 170, 0}));
        QCOMPARE(s.Speed.bytes(), (std::array<std::uint8_t, 6>{0x82, 0, 0, 0, 0, 0}));

        p.setting();
        QCOMPARE(p.image(), im);
    }

    void insideSetupPicture() {
        Panel p;
        p.click(p.panel.StaticText3);
        p.setting();
        QCOMPARE(p.s().WheelCenter, (TVector{12, 0, 1}));
        QCOMPARE(p.s().RimPoint, (TVector{8, 0, 1}));
        QCOMPARE(p.s().LastTip, (TVector{6, 0, 1}));
        for (QPoint at : {QPoint(380, 300), QPoint(360, 300), QPoint(400, 300), QPoint(458, 300),
                          QPoint(420, 261)}) {
            QCOMPARE(p.px(at.x(), at.y()), kGreen);
        }
        QCOMPARE(p.px(357, 300), kWhite);
        QCOMPARE(p.px(420, 320), kGreen);
        QCOMPARE(p.px(440, 320), kWhite);
    }

    void penFactorZeroPutsThePenOnTheCentre() {
        Panel p;
        p.panel.EditP->setText("0");
        p.setting();
        QCOMPARE(p.s().LastTip, (TVector{20, 0, 1}));
        QCOMPARE(p.px(470, 300), kGreen);
        QCOMPARE(p.px(530, 300), kWhite);
    }

    // Each row: the field and the text that make Setting fail, the message,
    // and what is left of the set-up. Before Setting, R is 20 and the speed 5,
    // so that a value read before the failure shows as 20 or 5 and one left
    // from start-up as 0 or 2. A failure never draws the set-up's green; the
    // fixed circle of R 20 passes through pixel (500, 300) and is left red
    // only when the failure comes after it was drawn.
    void settingFailures_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("bigR");
        QTest::addColumn<double>("smallR");
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("turns");
        QTest::addColumn<QRgb>("onFixedCircle");
        const QString divByZero = "Floating point division by zero.";
        const QString overflow = "Floating point overflow.";
        const QString invalid = "Invalid floating point operation.";
        const QRgb red = qRgb(170, 0, 0);
        QTest::newRow("equal x bounds") << "x1"
                                        << "30" << divByZero << 0.0 << 0.0 << 5.0 << 0.0 << kWhite;
        QTest::newRow("x bound 1e309") << "x1"
                                       << "1e309" << overflow << 0.0 << 0.0 << 5.0 << 0.0 << kWhite;
        QTest::newRow("speed 1e39") << "speed"
                                    << "1e39" << overflow << 20.0 << 4.0 << 5.0 << 1.0 << kWhite;
        QTest::newRow("fixed radius 1e300")
            << "fixed-radius"
            << "1e300" << invalid << 1e300 << 4.0 << 2.0 << 1.0 << kWhite;
        QTest::newRow("rolling radius 1e308")
            << "rolling-radius"
            << "1e308" << overflow << 20.0 << 1e308 << 2.0 << 1.0 << red;
    }
    void settingFailures() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(double, bigR);
        QFETCH(double, smallR);
        QFETCH(double, speed);
        QFETCH(double, turns);
        QFETCH(QRgb, onFixedCircle);
        Panel p;
        TControl_Panel& c = p.panel;
        c.EditR0->setText("20");
        p.s().Speed = Real48::fromExtended(5);
        p.plane().canvas().setMode(ui::Canvas::Mode::NotXor);
        QLineEdit* e = findControl<QLineEdit>(c, field);
        QVERIFY(e);
        const QString before = e->text();
        e->setText(text);
        p.setting();
        QCOMPARE(errors, QStringList{message});
        QCOMPARE(p.s().BigR, bigR);
        QCOMPARE(p.s().SmallR, smallR);
        QCOMPARE(double(p.s().Speed.toExtended()), speed);
        QCOMPARE(p.plane().Turns, turns);
        QCOMPARE(p.px(500, 300), onFixedCircle);
        QVERIFY(!p.anyPixel(kGreen));
        QCOMPARE(p.plane().canvas().mode(), ui::Canvas::Mode::Copy);
        // And the program keeps working.
        errors.clear();
        e->setText(before);
        c.EditR0->setText("16");
        p.setting();
        QVERIFY(errors.isEmpty());
        QCOMPARE(p.px(520, 300), kGreen);
    }

    // The rolling run

    void runs_data() {
        QTest::addColumn<QString>("turns");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<bool>("minus");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("endX");
        QTest::addColumn<double>("endY");
        QTest::newRow("defaults") << "1"
                                  << "2" << false << 320 << 20.0 << 0.0;
        QTest::newRow("minus direction") << "1"
                                         << "2" << true << 321 << 19.996 << -0.393;
        QTest::newRow("half a turn") << "0.5"
                                     << "2" << false << 160 << -20.0 << 0.0;
        QTest::newRow("no turns") << "0"
                                  << "2" << false << 1 << 19.996 << 0.393;
        QTest::newRow("negative turns") << "-1"
                                        << "2" << false << 1 << 19.996 << 0.393;
        QTest::newRow("speed 3") << "1"
                                 << "3" << false << 214 << 19.996 << 0.393;
    }
    void runs() {
        QFETCH(QString, turns);
        QFETCH(QString, speed);
        QFETCH(bool, minus);
        QFETCH(int, steps);
        QFETCH(double, endX);
        QFETCH(double, endY);
        Panel p;
        p.panel.EditN->setText(turns);
        p.panel.EditV2->setText(speed);
        if (minus) {
            p.click(p.panel.StaticText19);
        }
        p.setting();
        QCOMPARE(p.start(), steps);
        QVERIFY(errors.isEmpty());
        QVERIFY2(near(p.s().WheelCenter, endX, endY, 2e-3),
                 qPrintable(describe(p.s().WheelCenter)));
        QCOMPARE(p.plane().CurColor, (TRgb{0, 0, 200}));
    }

    void defaultRunPicture() {
        Panel p;
        p.setting();
        QCOMPARE(p.start(), 320);
        QVERIFY2(near(p.s().LastTip, 26, 0, 1e-9), qPrintable(describe(p.s().LastTip)));
        // The final wheel lies exactly over the green set-up wheel.
        for (QPoint at : kWheelPixels) {
            QVERIFY2(
                p.px(at.x(), at.y()) == kFinalOnGreen,
                qPrintable(
                    QString("%1,%2: %3").arg(at.x()).arg(at.y()).arg(p.px(at.x(), at.y()), 0, 16)));
        }
        // An even number of toggles leaves the fixed circle as it was drawn.
        QCOMPARE(p.px(300, 140), kGreen);
        QCOMPARE(p.px(140, 300), kGreen);
        // The pen is farthest out, 26 world units, on the axes.
        QCOMPARE(p.px(40, 300), kTrace);
        QCOMPARE(p.px(300, 40), kTrace);
        QCOMPARE(p.px(300, 560), kTrace);
    }

    void minusRunLeavesTheThinCircleToggled() {
        Panel p;
        p.click(p.panel.StaticText19);
        p.setting();
        QCOMPARE(p.start(), 321);
        QCOMPARE(p.px(300, 140), kThinOnGreen);
        QCOMPARE(p.px(300, 139), kGreen);
    }

    void runContinuesFromItsEnd() {
        Panel p;
        p.panel.EditN->setText("0.5");
        p.setting();
        QCOMPARE(p.start(), 160);
        QCOMPARE(p.start(), 160);
        QVERIFY(near(p.s().WheelCenter, 20, 0, 1e-9));
    }

    void penOnTheRimTracesCycloids_data() {
        QTest::addColumn<bool>("inside");
        QTest::addColumn<double>("far");
        QTest::newRow("epicycloid") << false << 24.0;
        QTest::newRow("hypocycloid") << true << 8.0;
    }
    void penOnTheRimTracesCycloids() {
        QFETCH(bool, inside);
        QFETCH(double, far);
        Panel p;
        p.panel.EditP->setText("1");
        if (inside) {
            p.click(p.panel.StaticText3);
        }
        p.setting();
        // The pen starts farthest from the fixed circle and touches it every
        // 80 steps (a full turn of the wheel) from step 40 on.
        QList<double> distance;
        p.duringWait = [&](int) { distance << std::hypot(p.s().PenTip.x, p.s().PenTip.y); };
        QCOMPARE(p.start(), 320);
        for (int cusp : {40, 120, 200, 280}) {
            QVERIFY2(std::fabs(distance[cusp] - 16) < 1e-9,
                     qPrintable(QString::number(distance[cusp])));
            QVERIFY(std::fabs(distance[cusp - 40] - far) < 1e-9);
        }
        for (double d : distance) {
            QVERIFY(inside ? d <= 16 + 1e-9 : d >= 16 - 1e-9);
        }
    }

    void runFailures_data() {
        QTest::addColumn<QString>("bigR");
        QTest::addColumn<QString>("smallR");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("message");
        QTest::newRow("r = 0") << "16"
                               << "0"
                               << "2"
                               << "Floating point division by zero.";
        QTest::newRow("R = 0") << "0"
                               << "4"
                               << "2"
                               << "Floating point division by zero.";
        QTest::newRow("r = 0, speed 0") << "16"
                                        << "0"
                                        << "0"
                                        << "Invalid floating point operation.";
    }
    void runFailures() {
        QFETCH(QString, bigR);
        QFETCH(QString, smallR);
        QFETCH(QString, speed);
        QFETCH(QString, message);
        Panel p;
        p.panel.EditR0->setText(bigR);
        p.panel.EditR1->setText(smallR);
        p.panel.EditV2->setText(speed);
        p.setting();
        QVERIFY(errors.isEmpty());
        const TMatrix motion = p.plane().Motion;
        QCOMPARE(p.start(), 0);
        QCOMPARE(errors, QStringList{message});
        QCOMPARE(p.plane().Motion, motion);
        QCOMPARE(p.plane().canvas().mode(), ui::Canvas::Mode::NotXor);
        // The program keeps working.
        errors.clear();
        p.panel.EditR0->setText("16");
        p.panel.EditR1->setText("4");
        p.panel.EditV2->setText("2");
        p.setting();
        QCOMPARE(p.start(), 320);
        QVERIFY(errors.isEmpty());
    }

    void startBeforeSetting() {
        Panel p;
        QCOMPARE(p.start(), 0);
        QCOMPARE(errors, QStringList{"Invalid floating point operation."});
        p.setting();
        QCOMPARE(p.px(520, 300), kGreen);
    }

    void speedZeroRollsNowhereUntilExit() {
        Panel p;
        p.panel.EditV2->setText("0");
        p.setting();
        const HaltThrows halts;
        p.duringWait = [&](int step) {
            if (step == 500) {
                p.panel.Exit();
            }
        };
        try {
            p.panel.Roll();
            QFAIL("the run ended");
        } catch (const Halted& h) {
            QCOMPARE(h.status, 0);
        }
        QCOMPARE(p.steps, 500);
        QCOMPARE(p.s().WheelCenter, (TVector{20, 0, 1}));
    }

    // What may happen while a run waits for its tick

    void nestedStart() {
        Panel p;
        p.panel.EditN->setText("0.5");
        p.setting();
        TVector shown;
        p.duringWait = [&](int step) {
            if (step == 5) {
                shown = p.s().WheelCenter;
                p.panel.Roll();
            }
        };
        QCOMPARE(p.start(), 5 + 160);
        // The outer run ends after the step it was in, its Rolled being past
        // its course. Its erasing and its final drawing both fall on the
        // nested run's end, where the wheel shows green on white; the wheel
        // it showed while waiting stays too.
        const TVector end = p.s().WheelCenter;
        QVERIFY(near(end, -shown.x, -shown.y, 1e-9));
        for (TVector c : {end, shown}) {
            QCOMPARE(p.px(p.plane().ScreenX(c.x), p.plane().ScreenY(c.y + 4)), kGreen);
        }
    }

    // Every wait starts another run: the nesting stops at a fixed depth, and
    // each run, the deepest first, then finishes its course.
    void nestingIsBounded() {
        Panel p;
        p.panel.EditN->setText("0.05");
        p.setting();
        int deepest = 0;
        int depth = 0;
        p.duringWait = [&](int) {
            ++depth;
            deepest = std::max(deepest, depth);
            p.panel.Roll();
            --depth;
        };
        p.panel.Roll();
        QCOMPARE(deepest, TControl_Panel::kMaxNestedRuns);
        QVERIFY(errors.isEmpty());
    }

    void nestedSetting() {
        Panel p;
        p.setting();
        TVector expectedAfter11;
        p.duringWait = [&](int step) {
            if (step == 10) {
                p.panel.CircleDraw();
                expectedAfter11 = p.s().NextWheelCenter;
            }
        };
        QCOMPARE(p.start(), 320);
        QCOMPARE(p.plane().CurColor, (TRgb{0, 170, 0}));
        // The step computed before the reset was applied and the run went on
        // from there to the end of its course.
        QVERIFY(expectedAfter11.x < 20);
        QVERIFY(near(p.s().WheelCenter, 20, 0, 1e-9));
    }

    void togglesDuringARun() {
        Panel p;
        p.setting();
        p.duringWait = [&](int step) {
            if (step == 1) {
                p.click(p.panel.StaticText3);
                p.click(p.panel.StaticText19);
            }
        };
        p.panel.EditN->setText("0");
        p.panel.Button2->click();
        QCOMPARE(p.start(), 1);
        // Direction: only at the next Start. Rolling rule: from the next step.
        TMatrix m;
        TVector centre{20, 0, 1};
        TVector rim{24, 0, 1};
        const double arc = p.s().StepArc;
        QVERIFY(arc > 0);
        p.duringWait = nullptr;
        QCOMPARE(p.start(), 1);
        QVERIFY(p.s().StepArc < 0);
        RollStepMat({0, 0, 1}, centre, 16, 4, arc, false, m);
        VecTimesMat(centre, m, centre);
        VecTimesMat(rim, m, rim);
        RollStepMat({0, 0, 1}, centre, 16, 4, -arc, true, m);
        VecTimesMat(rim, m, rim);
        QCOMPARE(p.s().RimPoint, rim);
    }
};

QTEST_MAIN(TestRolling)
#include "tst_rolling.moc"
