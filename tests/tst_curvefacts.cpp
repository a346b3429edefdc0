#include <QtTest>

#include <QDir>

#include "ControlPanel/FieldText.h"
#include "ControlPanel/Real48.h"
#include "ControlPanel/RollMath.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/ExactField.h"
#include "CurveFacts/FactsJson.h"
#include "CurveFacts/RunSteps.h"

namespace {

constexpr qint64 kNull = -1;

// The run's loop itself, step by step: what countRunSteps must agree with.
qint64 bruteForceSteps(double BigR, double Turns, double StepArc) {
    qint64 k = 0;
    double Rolled = 0;
    do {
        Rolled = store(Ext(Rolled) + Ext(StepArc));
        ++k;
    } while (courseGoesOn(BigR, Turns, StepArc, Rolled));
    return k;
}

double stepArcFor(const char* speed, bool clockwise) {
    return stepArcOf(Real48::fromExtended(parseFieldText(speed).value), !clockwise);
}

const char* kindName(CurveFacts::Kind k) {
    switch (k) {
    case CurveFacts::Kind::Loops:
        return "loops";
    case CurveFacts::Kind::Cusps:
        return "cusps";
    case CurveFacts::Kind::Waves:
        return "waves";
    case CurveFacts::Kind::Circle:
        break;
    }
    return "circle";
}

} // namespace

class TestCurveFacts : public QObject {
    Q_OBJECT

private slots:
    void facts_data();
    void facts();
    void problems_data();
    void problems();
    void coverage_data();
    void coverage();
    void scan_data();
    void scan();
    void exactAgreesWithPanelOnCorpus();
    void stepCountMatchesTheRunsLoop_data();
    void stepCountMatchesTheRunsLoop();
    void hugeCoursesNeverEndOrCountFast();
    void json();
};

void TestCurveFacts::facts_data() {
    QTest::addColumn<QString>("R");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("pen");
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<QString>("lobes");
    QTest::addColumn<qint64>("turnsToClose");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("steps");
    QTest::addColumn<qint64>("stepsToClose");

    auto row = [](const char* tag, const char* R, const char* r, const char* pen, const char* turns,
                  const char* speed, bool inside, bool clockwise, const char* lobes, qint64 close,
                  const char* kind, const char* name, qint64 steps, qint64 stepsToClose) {
        QTest::newRow(tag) << QString(R) << QString(r) << QString(pen) << QString(turns)
                           << QString(speed) << inside << clockwise << QString(lobes) << close
                           << QString(kind) << QString(name) << steps << stepsToClose;
    };
    // The run's step counts.
    row("defaults", "16", "4", "1.5", "1", "2", false, false, "4", 1, "loops", "", 320, 320);
    row("defaults -", "16", "4", "1.5", "1", "2", false, true, "4", 1, "loops", "", 321, 321);
    row("speed 3", "16", "4", "1.5", "1", "3", false, false, "4", 1, "loops", "", 214, 214);
    row("turns 0", "16", "4", "1.5", "0", "2", false, false, "4", 1, "loops", "", 1, 320);
    row("turns -2", "16", "4", "1.5", "-2", "2", false, false, "4", 1, "loops", "", 1, 320);
    row("turns 0.5", "16", "4", "1.5", "0.5", "2", false, false, "4", 1, "loops", "", 160, 320);
    row("speed 0", "16", "4", "1.5", "1", "0", false, false, "4", 1, "loops", "", kNull, kNull);
    row("inside -", "16", "4", "1.5", "1", "2", true, true, "4", 1, "loops", "", 321, 321);

    // The special curves.
    row("cardioid", "4", "4", "1", "1", "2", false, false, "1", 1, "cusps", "cardioid", 80, 80);
    row("limacon", "4", "4", "2", "1", "2", false, false, "1", 1, "loops", "limaçon", 80, 80);
    row("nephroid", "8", "4", "-1", "1", "2", false, false, "2", 1, "cusps", "nephroid", 160, 160);
    row("deltoid", "12", "4", "1", "1", "2", true, false, "3", 1, "cusps", "deltoid", 240, 240);
    row("astroid", "16", "4", "1", "1", "2", true, false, "4", 1, "cusps", "astroid", 320, 320);
    row("diameter", "8", "4", "1", "1", "2", true, false, "2", 1, "cusps", "diameter", 160, 160);
    row("ellipse", "8", "4", "0.5", "1", "2", true, false, "2", 1, "waves", "ellipse", 160, 160);
    row("point", "4", "4", "1.5", "1", "2", true, false, "1", 1, "loops", "point", 80, 80);
    row("circle", "16", "4", "0", "1", "2", false, false, "4", 1, "circle", "circle", 320, 320);
    row("cardioid inside r=2R", "2", "4", "1", "1", "2", true, false, "1", 2, "cusps", "cardioid",
        40, 80);
    row("no name outside R=3r", "12", "4", "1", "1", "2", false, false, "3", 1, "cusps", "", 240,
        240);
    row("waves", "16", "4", "0.5", "1", "2", false, false, "4", 1, "waves", "", 320, 320);

    // Ratios in lowest terms, from decimals as typed.
    row("48/18", "48", "18", "1.5", "1", "2", false, false, "8", 3, "loops", "", 960, 2880);
    row("48/18 inside -", "48", "18", "1.5", "1", "2", true, true, "8", 3, "loops", "", 961, 2881);
    row("16/6.4", "16", "6.4", "1.5", "1", "2", false, false, "5", 2, "loops", "", 320, 640);
    row("1.6e1/64e-1", "1.6e1", "64e-1", "1.5", "1", "2", false, false, "5", 2, "loops", "", 320,
        640);
    row("0.48E+2/180e-1", "0.48E+2", "180e-1", "1.5", "1", "2", false, false, "8", 3, "loops", "",
        960, 2880);
    // The malformed text 6,4 is worth 6, as the panel reads it.
    row("16/6,4", "16", "6,4", "1.5", "1", "2", false, false, "8", 3, "loops", "", 320, 960);
    row("7e300/3e300", "7e300", "3e300", "1.5", "1", "2", false, false, "7", 3, "loops", "", kNull,
        kNull);
    row("10^-300 radii", "7e-300", "3e-300", "1.5", "1", "2", false, false, "7", 3, "loops", "", 1,
        1);
    row("100 digits", QByteArray(100, '3').constData(), QByteArray(100, '1').constData(), "1.5",
        "1", "2", false, false, "3", 1, "loops", "", kNull, kNull);
    // 10^10 / (10^10 + 1): closes only after 10^10 + 1 turns.
    row("not within 1e9 turns", "1", "1.0000000001", "1.5", "1", "2", false, false, "10000000000",
        kNull, "loops", "", 20, kNull);
    row("1e300/3e-300", "1e300", "3e-300", "1.5", "1", "2", false, false,
        ("1" + std::string(600, '0')).c_str(), 3, "loops", "", kNull, kNull);
}

void TestCurveFacts::facts() {
    QFETCH(QString, R);
    QFETCH(QString, r);
    QFETCH(QString, pen);
    QFETCH(QString, turns);
    QFETCH(QString, speed);
    QFETCH(bool, inside);
    QFETCH(bool, clockwise);
    QFETCH(QString, lobes);
    QFETCH(qint64, turnsToClose);
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(qint64, steps);
    QFETCH(qint64, stepsToClose);

    PanelSettings s;
    s.bigR = R.toStdString();
    s.smallR = r.toStdString();
    s.pen = pen.toStdString();
    s.turns = turns.toStdString();
    s.speed = speed.toStdString();
    s.inside = inside;
    s.clockwise = clockwise;
    const CurveFacts f = computeCurveFacts(s);

    QVERIFY2(f.hasShape(), f.shapeProblem.c_str());
    QCOMPARE(QString::fromStdString(f.lobes), lobes);
    QCOMPARE(f.closes ? qint64(f.turnsToClose) : kNull, turnsToClose);
    QCOMPARE(QString(kindName(f.kind)), kind);
    QCOMPARE(QString::fromStdString(f.name), name);
    // Radii of 10^300 put the set-up picture beyond the pixel range: no run.
    QCOMPARE(f.hasRun() && f.run.end == RunSteps::End::Steps ? qint64(f.run.steps) : kNull, steps);
    QCOMPARE(f.hasStepsToClose ? qint64(f.stepsToClose) : kNull, stepsToClose);
}

void TestCurveFacts::problems_data() {
    QTest::addColumn<QString>("R");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("shapeProblem");
    QTest::addColumn<QString>("steps");

    QTest::newRow("R 0") << "0"
                         << "4"
                         << "R is 0: there is no fixed circle to roll on."
                         << "Floating point division by zero";
    QTest::newRow("r 0") << "16"
                         << "0"
                         << "r is 0: a wheel of no size draws nothing."
                         << "Floating point division by zero";
    QTest::newRow("r -.0") << "16"
                           << "-.0"
                           << "r is 0: a wheel of no size draws nothing."
                           << "Floating point division by zero";
    QTest::newRow("R -16") << "-16"
                           << "4"
                           << "R is negative (-16): the facts need two positive radii."
                           << "1 steps";
    QTest::newRow("r -4") << "16"
                          << "-4"
                          << "r is negative (-4): the facts need two positive radii."
                          << "320 steps";
    // Beyond the 64-bit range: "Setting" would fail on it.
    QTest::newRow("R 1e5000") << "1e5000"
                              << "4"
                              << "R \"1e5000\" cannot be read: Floating point overflow."
                              << "\"Setting\" fails on R: Floating point overflow.";
    QTest::newRow("r 1e309") << "16"
                             << "1e309"
                             << "r \"1e309\" cannot be read: Floating point overflow."
                             << "\"Setting\" fails on r: Floating point overflow.";
    // Readable, but the set-up picture fails: no run to count.
    QTest::newRow("R 1e300") << "1e300"
                             << "4"
                             << ""
                             << "\"Setting\" fails on the fixed circle: Invalid floating point "
                                "operation.";
    QTest::newRow("r 1e308") << "16"
                             << "1e308"
                             << ""
                             << "\"Setting\" fails on the starting position: Floating point "
                                "overflow.";
    // Too small for a 64-bit real: the panel reads 0.
    QTest::newRow("r 1e-400") << "16"
                              << "1e-400"
                              << "r is 0: a wheel of no size draws nothing."
                              << "Floating point division by zero";
    QTest::newRow("R abc") << "abc"
                           << "4"
                           << "R is 0: there is no fixed circle to roll on."
                           << "Floating point division by zero";
}

void TestCurveFacts::problems() {
    QFETCH(QString, R);
    QFETCH(QString, r);
    QFETCH(QString, shapeProblem);
    QFETCH(QString, steps);

    PanelSettings s;
    s.bigR = R.toStdString();
    s.smallR = r.toStdString();
    const CurveFacts f = computeCurveFacts(s);
    QCOMPARE(QString::fromStdString(f.shapeProblem), shapeProblem);
    QString got;
    if (!f.hasRun()) {
        got = QString::fromStdString(f.runProblem);
    } else if (f.run.end == RunSteps::End::Fails) {
        got = QString::fromStdString(f.run.failure);
    } else {
        got = QString::number(f.run.steps) + " steps";
    }
    QCOMPARE(got, steps);
    // The JSON holds up whatever the fields.
    const std::string json = curveFactsJson(f);
    QCOMPARE(json.find("\"lobes\":null") != std::string::npos, !shapeProblem.isEmpty());
    QVERIFY(json.find("\"steps\":null") != std::string::npos || f.hasRun());
}

void TestCurveFacts::coverage_data() {
    QTest::addColumn<QString>("turns");
    QTest::addColumn<int>("coverage");
    QTest::addColumn<QString>("times");

    // R / r = 2 / 1 outside... with R = 16, r = 8: closes after 1 turn; with
    // r = 6.4 after 2.
    QTest::newRow("3 of 2") << "3" << int(CurveFacts::Coverage::MoreThanOnce) << "1.5";
    QTest::newRow("2 of 2") << "2" << int(CurveFacts::Coverage::Closes) << "1";
    QTest::newRow("1 of 2") << "1" << int(CurveFacts::Coverage::FallsShort) << "0.5";
    QTest::newRow("2/3 of 2") << "0.666" << int(CurveFacts::Coverage::FallsShort) << "0.333";
    QTest::newRow("2e0 of 2") << "2e0" << int(CurveFacts::Coverage::Closes) << "1";
    QTest::newRow("2/3 of 2 exactly")
        << "0.6666666" << int(CurveFacts::Coverage::FallsShort) << "about 0.333";
    QTest::newRow("1e-9 of 2") << "1e-9" << int(CurveFacts::Coverage::FallsShort)
                               << "less than 0.001";
    QTest::newRow("3 of 2 as 3.00") << "3.00" << int(CurveFacts::Coverage::MoreThanOnce) << "1.5";
    QTest::newRow("0 of 2") << "0" << int(CurveFacts::Coverage::NoTurns) << "";
    QTest::newRow("-1 of 2") << "-1" << int(CurveFacts::Coverage::NoTurns) << "";
}

void TestCurveFacts::coverage() {
    QFETCH(QString, turns);
    QFETCH(int, coverage);
    QFETCH(QString, times);
    PanelSettings s;
    s.smallR = "6.4";
    s.turns = turns.toStdString();
    const CurveFacts f = computeCurveFacts(s);
    QCOMPARE(f.turnsToClose, std::uint64_t(2));
    QCOMPARE(int(f.coverage), coverage);
    QCOMPARE(QString::fromStdString(f.timesDrawn), times);
}

void TestCurveFacts::scan_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<qint64>("scale");
    QTest::addColumn<bool>("wellFormed");

    QTest::newRow("16") << "16" << false << "16" << qint64(0) << true;
    QTest::newRow("-1.6e1") << "-1.6e1" << true << "16" << qint64(0) << true;
    QTest::newRow("160e-1") << "160e-1" << false << "160" << qint64(-1) << true;
    QTest::newRow("' +.5E+3'") << " +.5E+3" << false << "5" << qint64(2) << true;
    QTest::newRow("-.") << "-." << true << "" << qint64(0) << true;
    QTest::newRow("e5") << "e5" << false << "" << qint64(5) << true;
    QTest::newRow("1e99999999999999999999")
        << "1e99999999999999999999" << false << "1" << qint64(1'000'000'000'000'000) << true;
    // Malformed: no sign, no scale, the digits before the fault.
    QTest::newRow("-1.5x") << "-1.5x" << false << "15" << qint64(0) << false;
    QTest::newRow("16,5") << "16,5" << false << "16" << qint64(0) << false;
    QTest::newRow("2e") << "2e" << false << "2" << qint64(0) << false;
}

void TestCurveFacts::scan() {
    QFETCH(QString, text);
    QFETCH(bool, negative);
    QFETCH(QString, digits);
    QFETCH(qint64, scale);
    QFETCH(bool, wellFormed);
    const FieldDecimal d = scanFieldText(text.toStdString());
    QCOMPARE(d.negative, negative);
    QCOMPARE(QString::fromStdString(d.digits), digits);
    QCOMPARE(qint64(d.scale), scale);
    QCOMPARE(d.wellFormed(), wellFormed);
}

// Every text of the fuzzing corpus, and variants of it: where the panel reads
// a non-zero real, the exact value rounds to it (within the few roundings
// the panel's own conversion makes).
void TestCurveFacts::exactAgreesWithPanelOnCorpus() {
    QDir dir(QStringLiteral(RC_FIELDTEXT_CORPUS));
    const QStringList files = dir.entryList(QDir::Files);
    QVERIFY(!files.isEmpty());
    int compared = 0;
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray base = file.readAll();
        for (const QByteArray& text :
             {base, "-" + base, base + "x", " " + base, base + "e-3", "0.0" + base}) {
            const std::string t = text.toStdString();
            double panel = 0;
            try {
                panel = readField(t);
            } catch (const FloatError&) {
                QVERIFY2(!readExactField(t).reads(), t.c_str());
                continue;
            }
            const ExactField exact = readExactField(t);
            QVERIFY2(exact.reads(), t.c_str());
            if (panel == 0 || std::fabs(panel) < 1e-300) {
                continue;
            }
            const mpq_class ratio = exact.value / mpq_class(panel);
            QVERIFY2(abs(ratio - 1) < mpq_class(1, 1'000'000'000'000), t.c_str());
            ++compared;
        }
    }
    QVERIFY(compared > 0);
}

void TestCurveFacts::stepCountMatchesTheRunsLoop_data() {
    QTest::addColumn<double>("BigR");
    QTest::addColumn<double>("Turns");
    QTest::addColumn<QByteArray>("speed");
    QTest::addColumn<bool>("clockwise");

    QTest::newRow("defaults") << 16.0 << 1.0 << QByteArray("2") << false;
    QTest::newRow("R 48 turns 3 -") << 48.0 << 3.0 << QByteArray("2") << true;
    QTest::newRow("speed 0.1 turns 7") << 16.0 << 7.0 << QByteArray("0.1") << false;
    QTest::newRow("speed 0.7 turns 1234.5 -") << 16.0 << 1234.5 << QByteArray("0.7") << true;
    QTest::newRow("speed 1e-3 turns 30") << 16.0 << 30.0 << QByteArray("1e-3") << false;
    QTest::newRow("R 1e-5 speed 3e-9") << 1e-5 << 1.0 << QByteArray("3e-9") << true;
    QTest::newRow("R 1e6 speed 9.7 turns 11") << 1e6 << 11.0 << QByteArray("9.7") << false;
}

void TestCurveFacts::stepCountMatchesTheRunsLoop() {
    QFETCH(double, BigR);
    QFETCH(double, Turns);
    QFETCH(QByteArray, speed);
    QFETCH(bool, clockwise);
    const double StepArc = stepArcFor(speed.constData(), clockwise);
    const RunSteps counted = countRunSteps(BigR, 4, Turns, StepArc, false);
    QCOMPARE(int(counted.end), int(RunSteps::End::Steps));
    QCOMPARE(qint64(counted.steps), bruteForceSteps(BigR, Turns, StepArc));
}

// A course too long for the rolled arc to cover: the sum stops growing and the
// run never ends; a long one that ends is counted without stepping through it.
void TestCurveFacts::hugeCoursesNeverEndOrCountFast() {
    QCOMPARE(int(countRunSteps(16, 4, 1e300, stepArcFor("2", false), false).end),
             int(RunSteps::End::NeverEnds));
    QCOMPARE(int(countRunSteps(16, 4, 1, 0, false).end), int(RunSteps::End::NeverEnds));
    QElapsedTimer timer;
    timer.start();
    const RunSteps many = countRunSteps(16, 4, 1e9, stepArcFor("2", false), false);
    QCOMPARE(int(many.end), int(RunSteps::End::Steps));
    // 320 steps a turn; the sum's rounding makes the count differ a little.
    QVERIFY(many.steps > 319'000'000'000ULL && many.steps < 321'000'000'000ULL);
    QVERIFY(timer.elapsed() < 2000);
}

void TestCurveFacts::json() {
    PanelSettings s;
    s.bigR = "48";
    s.smallR = "18";
    QCOMPARE(QString::fromStdString(curveFactsJson(computeCurveFacts(s))),
             QStringLiteral("{\"lobes\":8,\"turnsToClose\":3,\"kind\":\"loops\",\"name\":null,"
                            "\"steps\":960,\"stepsToClose\":2880,\"ratio\":\"8/3\","
                            "\"coverage\":\"fallsShort\",\"timesDrawn\":\"1/3\","
                            "\"neverEnds\":false,\"problem\":null,\"runProblem\":null,"
                            "\"notes\":[]}"));
    s.smallR = "4\"\n";
    const std::string json = curveFactsJson(computeCurveFacts(s));
    QVERIFY2(json.find(R"(r \"4\"\u000a\" is not a number)") != std::string::npos, json.c_str());
}

QTEST_GUILESS_MAIN(TestCurveFacts)
#include "tst_curvefacts.moc"
