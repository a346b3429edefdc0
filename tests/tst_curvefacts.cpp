/*
 * Checks the facts worked out for a curve drawn by one circle rolling on another: lobes, closure,
 * kind, name, step counts, warnings and equation. Field texts go into PanelSettings,
 * computeCurveFacts turns them into facts, and these are read directly, as JSON, as window lines,
 * as an equation or against a guess. Expected values come from tables, from a numeric reading of
 * the drawn curve, or from the run itself stepped on a plane without a window. Tests share no
 * state, so each can run alone.
 */
#include <QtTest>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <complex>
#include <numeric>

#include "ControlPanel/FieldText.h"
#include "ControlPanel/Real48.h"
#include "ControlPanel/RollMath.h"
#include "ControlPanel/RollRun.h"
#include "CurveFacts/CurveEquation.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/ExactField.h"
#include "CurveFacts/FactsGuess.h"
#include "CurveFacts/FactsJson.h"
#include "CurveFacts/FactsText.h"
#include "CurveFacts/RunSteps.h"
#include "Graph2d_2006/BlindPlane.h"
#include "Graph2d_2006/Transforms.h"
#include "tests/common/WallClock.h"

namespace {

// Marks "no number" in the integer columns: a curve that does not close, or a run with no step
// count. Real counts start at 1, so -1 cannot be mistaken for one.
constexpr qint64 kNull = -1;

// The run's loop itself, step by step: what countRunSteps must agree with.
qint64 bruteForceSteps(double BigR, double Turns, double StepArc) {
    qint64 k = 0;
    double Rolled = 0;
    // The first step is taken before the course is tested, so a course of 0 or fewer turns still
    // counts 1 step.
    do {
        // The sum is rounded back by store on each step. Those roundings add up and can move the
        // end by a step, so the loop must round exactly where the run does.
        Rolled = store(Ext(Rolled) + Ext(StepArc));
        ++k;
    } while (courseGoesOn(BigR, Turns, StepArc, Rolled));
    return k;
}

double stepArcFor(const char* speed, bool clockwise) {
    // The speed takes the panel's own path from text through Real48 to an arc, since a speed such
    // as 0.1 changes slightly on the way and long counts show it. The second argument means
    // counter-clockwise, hence the negation.
    return stepArcOf(Real48::fromExtended(parseFieldText(speed).value), !clockwise);
}

QJsonObject jsonOf(const CurveFacts& f) {
    // Text that does not parse gives an empty object, and looking up a key in it gives an
    // undefined value, which is not the same as null.
    return QJsonDocument::fromJson(QByteArray::fromStdString(curveFactsJson(f))).object();
}

// The kind as --facts gives it, "" for null (read from the text: a lobe count
// of hundreds of digits is more than a JSON reader's number holds).
QString kindOf(const CurveFacts& f) {
    // Group 1 stays empty when the null branch matches, and also when nothing matches.
    static const QRegularExpression kind(R"re("kind":(?:"(\w+)"|null))re");
    return kind.match(QString::fromStdString(curveFactsJson(f))).captured(1);
}

PanelSettings shape(const QString& R, const QString& r, const QString& pen, bool inside) {
    // The fields not set here keep the defaults of PanelSettings. Radii and pen stay as text
    // because the facts are worked out from the decimals as typed, not from rounded reals.
    PanelSettings s;
    s.bigR = R.toStdString();
    s.smallR = r.toStdString();
    s.pen = pen.toStdString();
    s.inside = inside;
    return s;
}

// The kind of lobe told from the drawn curve alone, in double: the pen's
// position comes from the run's own transforms (one rolling step of the
// whole arc from the starting position), and the kinds are read off it as
// the user's guide (docs/guide.md) defines them. A lobe's tip is where the
// pen is slowest, and the lobe is symmetric about the line through the tip
// and the fixed centre, so the arcs leaving the tip either way meet exactly
// where one of them crosses that line. The arcs are followed to the next point farthest from the
// fixed centre: that is the next tip when the tip itself is farthest (the
// two turnings run in opposite senses), the lobe's end when the tip is
// nearest.
class NumericCurve {
public:
    // The period is the arc rolled until the curve closes. For R = 16 and r = 6.4 the ratio is
    // 5/2, so it closes after 2 turns and the period is 64 pi.
    NumericCurve(double R, double r, double pen, bool inside, int turnsToClose)
        : m_R(R), m_r(r), m_pen(pen), m_inside(inside), m_period(2 * M_PI * R * turnsToClose) {
        placeAtStart({0, 0, 1}, R, r, inside, m_centre, m_rim);
    }

    // Each position is one step of the whole arc from the start, so no rounding builds up from
    // call to call and s may be negative, which kind() uses to walk backwards from the tip.
    std::complex<double> at(double s) const {
        TMatrix m;
        RollStepMat({0, 0, 1}, m_centre, m_R, m_r, s, m_inside, m);
        TVector c;
        TVector p;
        // The centre and the marked rim point go through the same matrix; the pen's tip is then
        // placed on the line they give.
        VecTimesMat(m_centre, m, c);
        VecTimesMat(m_rim, m, p);
        TVector tip{0, 0, 1};
        penTipOf(c, p, m_pen, tip);
        return {tip.x, tip.y};
    }

    // Samples one full period, finds where the pen is slowest, and then decides in a fixed order:
    // point, circle, cusps, loops, waves. The order matters, because a pen that stands still or
    // keeps an even speed has no tip, and the later tests need one.
    QString kind() const {
        const int n = 8000;
        const double ds = m_period / n;
        std::vector<std::complex<double>> z(n);
        for (int i = 0; i < n; ++i) {
            z[i] = at(i * ds);
        }
        double lo = HUGE_VAL;
        double hi = 0;
        int slowest = 0;
        double reach = 0;
        for (int i = 0; i < n; ++i) {
            // The speed is the chord between the two neighbours over two steps of arc. The indices
            // wrap round because the curve is closed: sample 0 uses samples 1 and 7999.
            const double v = std::abs(z[(i + 1) % n] - z[(i + n - 1) % n]) / (2 * ds);
            if (v < lo) {
                lo = v;
                slowest = i;
            }
            hi = std::max(hi, v);
            // The greatest distance from the first sample shows whether the pen moves at all.
            reach = std::max(reach, std::abs(z[i] - z[0]));
        }
        // This has to be decided first: for a pen at rest, lo and hi are mere rounding noise, and
        // the direction at the tip would be a division by almost nothing. The limit grows with the
        // radii, so the size of the figure does not matter.
        if (reach < 1e-9 * (m_R + m_r)) {
            return "point";
        }
        // An even speed means that only one arm turns the pen, so there is no slowest point to
        // call a tip.
        if (hi - lo < 1e-9 * hi) {
            return "circle";
        }
        // The tip to a small fraction of a step, by golden section.
        double a = (slowest - 1) * ds;
        // The true minimum lies within one sample of the slowest one, on either side. For sample 0
        // the bracket starts at a negative arc, which at() accepts.
        double b = (slowest + 1) * ds;
        // Each pass keeps about 0.618 of the bracket, so 80 passes shrink it to about 2e-17 of its
        // width, which is as fine as a double can tell.
        const double g = (std::sqrt(5.0) - 1) / 2;
        for (int i = 0; i < 80; ++i) {
            const double c = b - g * (b - a);
            const double d = a + g * (b - a);
            // The half with the slower inner point is kept, since the minimum lies there.
            if (speed(c) < speed(d)) {
                b = d;
            } else {
                a = c;
            }
        }
        const double tip = (a + b) / 2;
        // At a cusp the pen comes to rest. A difference quotient seldom gives exactly 0, so a
        // millionth of the top speed counts as rest.
        if (speed(tip) < 1e-6 * hi) {
            return "cusps";
        }
        // Follow the two arcs to the next local maximum of the distance from
        // the fixed centre; a change of side of the tip's line is a crossing.
        const std::complex<double> dir = at(tip + 1e-6 * ds) - at(tip - 1e-6 * ds);
        // At the tip the pen moves at right angles to the line of symmetry, so this unit vector
        // points straight across that line.
        const std::complex<double> along = dir / std::abs(dir);
        const int m = 8000;
        const double du = m_period / m;
        double last = std::abs(at(tip));
        // When the tip is the farthest point, the distance falls first. A fall therefore counts as
        // "past the next farthest point" only after the distance has risen.
        bool rising = false;
        // Half a period each way covers the whole curve, so the walk need not go further.
        for (int j = 1; j < m / 2; ++j) {
            const double u = j * du;
            const std::complex<double> fwd = at(tip + u);
            const double dist = std::abs(fwd);
            if (rising && dist < last) {
                break; // past the farthest point
            }
            rising = rising || dist > last;
            last = dist;
            // The two points are mirror images in the tip's line, so the gap between them runs
            // along the tip's direction. It starts out positive, and a negative product means that
            // the arcs have changed sides, that is, crossed.
            const std::complex<double> gap = fwd - at(tip - u);
            if (gap.real() * along.real() + gap.imag() * along.imag() < 0) {
                return "loops";
            }
        }
        // The arcs reached the end of the lobe without crossing, and the pen did not come to rest
        // at the tip.
        return "waves";
    }

private:
    double speed(double s) const {
        // The step is a ten-thousandth of a sampling step: small beside the bracket of the search,
        // yet large enough for the difference to stand clear of rounding.
        const double h = 1e-4 * m_period / 8000;
        return std::abs(at(s + h) - at(s - h)) / (2 * h);
    }

    double m_R;
    double m_r;
    double m_pen;
    bool m_inside;
    // The rolled arc of one closure, not a time or an angle.
    double m_period;
    // The centre and rim point of the starting position. They are not changed after construction,
    // so at() depends on its argument alone.
    TVector m_centre;
    TVector m_rim;
};

} // namespace

// The slots ending in _data fill the table for the slot of the same name, which then runs once per
// row; the others run once.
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
    void kindAgreesWithTheDrawnCurve_data();
    void kindAgreesWithTheDrawnCurve();
    void circleAndPointHaveNoLobes_data();
    void circleAndPointHaveNoLobes();
    void turningDirection_data();
    void turningDirection();
    void jsonIsUtf8WhateverTheBytes_data();
    void jsonIsUtf8WhateverTheBytes();
    void jsonGivesLongNumbersAsText_data();
    void jsonGivesLongNumbersAsText();
    void pictureNotes_data();
    void pictureNotes();
    void drawingFindings_data();
    void drawingFindings();
    void everyFieldReadInPartHasANote_data();
    void everyFieldReadInPartHasANote();
    void wheelTurnsAsTheRunTurnsIt_data();
    void wheelTurnsAsTheRunTurnsIt();
    void equationText_data();
    void equationText();
    void equationFollowsTheRun_data();
    void equationFollowsTheRun();
    void guessAgainstTheFacts_data();
    void guessAgainstTheFacts();
};

void TestCurveFacts::facts_data() {
    QTest::addColumn<QString>("R");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("pen");
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("clockwise");
    // Lobes are compared as text because a count here can have 601 digits, which no integer column
    // holds.
    QTest::addColumn<QString>("lobes");
    QTest::addColumn<qint64>("turnsToClose");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    // A full turn takes 40 R / speed steps, rounded up: for the defaults 40 * 16 / 2 = 320. steps
    // belongs to the turns asked for, stepsToClose to the turns that close the curve.
    QTest::addColumn<qint64>("steps");
    QTest::addColumn<qint64>("stepsToClose");

    // Keeps the column order in one place; the values must be streamed in the order the columns
    // were added.
    auto row = [](const char* tag, const char* R, const char* r, const char* pen, const char* turns,
                  const char* speed, bool inside, bool clockwise, const char* lobes, qint64 close,
                  const char* kind, const char* name, qint64 steps, qint64 stepsToClose) {
        QTest::newRow(tag) << QString(R) << QString(r) << QString(pen) << QString(turns)
                           << QString(speed) << inside << clockwise << QString(lobes) << close
                           << QString(kind) << QString(name) << steps << stepsToClose;
    };
    // The run's step counts.
    row("defaults", "16", "4", "1.5", "1", "2", false, false, "4", 1, "loops", "", 320, 320);
    // With " -" the same course takes one step more, 321 for 320.
    row("defaults -", "16", "4", "1.5", "1", "2", false, true, "4", 1, "loops", "", 321, 321);
    // 640 / 3 is 213.3, so the run needs 214 steps to cover the course.
    row("speed 3", "16", "4", "1.5", "1", "3", false, false, "4", 1, "loops", "", 214, 214);
    // No turns still gives one step, because the run steps before it tests the course; the steps
    // to close do not depend on the turns asked for.
    row("turns 0", "16", "4", "1.5", "0", "2", false, false, "4", 1, "loops", "", 1, 320);
    row("turns -2", "16", "4", "1.5", "-2", "2", false, false, "4", 1, "loops", "", 1, 320);
    row("turns 0.5", "16", "4", "1.5", "0.5", "2", false, false, "4", 1, "loops", "", 160, 320);
    // A step of no length never covers the course, so there is neither count, though lobes,
    // closure and kind are still known.
    row("speed 0", "16", "4", "1.5", "1", "0", false, false, "4", 1, "loops", "", kNull, kNull);
    row("inside -", "16", "4", "1.5", "1", "2", true, true, "4", 1, "loops", "", 321, 321);

    // The special curves.
    row("cardioid", "4", "4", "1", "1", "2", false, false, "1", 1, "cusps", "cardioid", 80, 80);
    // The same radii as the cardioid with a pen of 2: the cusp opens into a loop and the name
    // changes.
    row("limacon", "4", "4", "2", "1", "2", false, false, "1", 1, "loops", "limaçon", 80, 80);
    row("nephroid", "8", "4", "-1", "1", "2", false, false, "2", 1, "cusps", "nephroid", 160, 160);
    row("deltoid", "12", "4", "1", "1", "2", true, false, "3", 1, "cusps", "deltoid", 240, 240);
    // Inside, R / r = 4 gives four cusps; the outside curve with the same ratio has no name of its
    // own in this table.
    row("astroid", "16", "4", "1", "1", "2", true, false, "4", 1, "cusps", "astroid", 320, 320);
    row("diameter", "8", "4", "1", "1", "2", true, false, "2", 1, "cusps", "diameter", 160, 160);
    row("ellipse", "8", "4", "0.5", "1", "2", true, false, "2", 1, "waves", "ellipse", 160, 160);
    // Inside with R = r the wheel cannot roll, yet the run still makes its 40 * 4 / 2 = 80 steps.
    row("point", "4", "4", "1.5", "1", "2", true, false, "0", 1, "", "point", 80, 80);
    row("circle", "16", "4", "0", "1", "2", false, false, "0", 1, "", "circle", 320, 320);
    // A circle closes after one turn whatever R / r.
    row("circle 16/6.4", "16", "6.4", "0", "1", "2", false, false, "0", 1, "", "circle", 320, 320);
    row("circle inside 3/2", "3", "2", "0", "1", "2", true, false, "0", 1, "", "circle", 60, 60);
    // The same shapes as R, R - r, 1 / pen: the centre's arm turns faster
    // than the pen's, so a short pen loops and a long one waves.
    row("deltoid 3/2", "3", "2", "1", "2", "2", true, false, "3", 2, "cusps", "deltoid", 120, 120);
    row("astroid 4/3", "4", "3", "-1", "3", "2", true, false, "4", 3, "cusps", "astroid", 240, 240);
    row("inside 3/2 pen 2", "3", "2", "2", "2", "2", true, false, "3", 2, "waves", "", 120, 120);
    // By the swap described above, a pen of 0.75 acts as 1 / 0.75 = 1.33, longer than the radius,
    // so it loops.
    row("inside 3/2 pen 0.75", "3", "2", "0.75", "2", "2", true, false, "3", 2, "loops", "", 120,
        120);
    // Here R - r = 2 - 4 = -2, which stands for a wheel of 2 rolling outside on 2, and the pen of
    // 0.5 acts as 2. That is the limaçon with R = r and pen 2 from above.
    row("inside 2/4 pen 0.5", "2", "4", "0.5", "2", "2", true, false, "1", 2, "loops", "limaçon",
        80, 80);
    row("ellipse pen 3", "8", "4", "3", "1", "2", true, false, "2", 1, "waves", "ellipse", 160,
        160);
    // One turn takes 40 * 2 / 2 = 40 steps, but this curve needs two turns, hence 40 and 80.
    row("cardioid inside r=2R", "2", "4", "1", "1", "2", true, false, "1", 2, "cusps", "cardioid",
        40, 80);
    row("no name outside R=3r", "12", "4", "1", "1", "2", false, false, "3", 1, "cusps", "", 240,
        240);
    row("waves", "16", "4", "0.5", "1", "2", false, false, "4", 1, "waves", "", 320, 320);

    // Ratios in lowest terms, from decimals as typed.
    row("48/18", "48", "18", "1.5", "1", "2", false, false, "8", 3, "loops", "", 960, 2880);
    // The one extra step of " -" comes once per run, not once per turn: 961 and 2881.
    row("48/18 inside -", "48", "18", "1.5", "1", "2", true, true, "8", 3, "loops", "", 961, 2881);
    // 16 / 6.4 = 5/2: the numerator is the number of lobes and the denominator the number of turns
    // to close.
    row("16/6.4", "16", "6.4", "1.5", "1", "2", false, false, "5", 2, "loops", "", 320, 640);
    // The same two values written with exponents; they must reduce to the same 5/2.
    row("1.6e1/64e-1", "1.6e1", "64e-1", "1.5", "1", "2", false, false, "5", 2, "loops", "", 320,
        640);
    row("0.48E+2/180e-1", "0.48E+2", "180e-1", "1.5", "1", "2", false, false, "8", 3, "loops", "",
        960, 2880);
    // The malformed text 6,4 is worth 6, as the panel reads it.
    row("16/6,4", "16", "6,4", "1.5", "1", "2", false, false, "8", 3, "loops", "", 320, 960);
    // The ratio 7/3 is exact however large the radii, so the shape is known while the run is not.
    row("7e300/3e300", "7e300", "3e300", "1.5", "1", "2", false, false, "7", 3, "loops", "", kNull,
        kNull);
    // The course is so short that the first step already covers it.
    row("10^-300 radii", "7e-300", "3e-300", "1.5", "1", "2", false, false, "7", 3, "loops", "", 1,
        1);
    // A hundred 3s over a hundred 1s is exactly 3, which 64-bit reals could only approximate.
    row("100 digits", QByteArray(100, '3').constData(), QByteArray(100, '1').constData(), "1.5",
        "1", "2", false, false, "3", 1, "loops", "", kNull, kNull);
    // 10^10 / (10^10 + 1): closes only after 10^10 + 1 turns.
    row("not within 1e9 turns", "1", "1.0000000001", "1.5", "1", "2", false, false, "10000000000",
        kNull, "loops", "", 20, kNull);
    // 1e300 / 3e-300 is 10^600 / 3, already in lowest terms, so there are 10^600 lobes and 3
    // turns. The temporary string lives until the call ends, and row copies its text before that.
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

    // The shape is checked first and its problem printed, because the facts below mean something
    // only when there is one.
    QVERIFY2(f.hasShape(), f.shapeProblem.c_str());
    QCOMPARE(QString::fromStdString(f.lobes), lobes);
    // turnsToClose is read only when the curve closes; otherwise the marker takes its place.
    QCOMPARE(f.closes ? qint64(f.turnsToClose) : kNull, turnsToClose);
    QCOMPARE(kindOf(f), kind);
    // Both sides are decoded as UTF-8, which the cedilla in limaçon depends on.
    QCOMPARE(QString::fromStdString(f.name), name);
    // Radii of 10^300 put the set-up picture beyond the pixel range: no run.
    QCOMPARE(f.hasRun() && f.run.end == RunSteps::End::Steps ? qint64(f.run.steps) : kNull, steps);
    QCOMPARE(f.hasStepsToClose ? qint64(f.stepsToClose) : kNull, stepsToClose);
}

// The shape and the run can fail apart from each other: R = -16 has no facts yet runs, while r =
// 1e308 has facts but no run. The last column holds a step count or the text of the failure.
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
    // A negative R makes the course negative, so the run stops after the one step it makes before
    // testing.
    QTest::newRow("R -16") << "-16"
                           << "4"
                           << "R is negative (-16): the facts need two positive radii."
                           << "1 steps";
    // The length of the run depends on R, turns and speed, not on r, so the count is the usual
    // 320.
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
    // The panel keeps the digits before the first wrong character; here there are none, so the
    // value is 0.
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
    // A run can be missing because Setting failed, or be there and fail in its steps. The two
    // messages sit in different members, and this order finds the right one.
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
    // lobes must be null exactly when the shape has a problem, so the check works in both
    // directions.
    QCOMPARE(json.find("\"lobes\":null") != std::string::npos, !shapeProblem.isEmpty());
    // Without a run the JSON must say that steps is null instead of giving a number.
    QVERIFY(json.find("\"steps\":null") != std::string::npos || f.hasRun());
}

void TestCurveFacts::coverage_data() {
    QTest::addColumn<QString>("turns");
    // The enumeration is kept as an int, so it needs no registration as a column type.
    QTest::addColumn<int>("coverage");
    QTest::addColumn<QString>("times");

    // R / r = 2 / 1 outside... with R = 16, r = 8: closes after 1 turn; with
    // r = 6.4 after 2.
    QTest::newRow("3 of 2") << "3" << int(CurveFacts::Coverage::MoreThanOnce) << "1.5";
    QTest::newRow("2 of 2") << "2" << int(CurveFacts::Coverage::Closes) << "1";
    QTest::newRow("1 of 2") << "1" << int(CurveFacts::Coverage::FallsShort) << "0.5";
    // 0.666 / 2 is exactly 0.333 and is given as it is. The row with 0.6666666 comes to 0.3333333,
    // which is cut to three places and marked "about".
    QTest::newRow("2/3 of 2") << "0.666" << int(CurveFacts::Coverage::FallsShort) << "0.333";
    QTest::newRow("2e0 of 2") << "2e0" << int(CurveFacts::Coverage::Closes) << "1";
    QTest::newRow("2/3 of 2 exactly")
        << "0.6666666" << int(CurveFacts::Coverage::FallsShort) << "about 0.333";
    // 1e-9 / 2 would be cut to 0.000, so it is told as a bound instead.
    QTest::newRow("1e-9 of 2") << "1e-9" << int(CurveFacts::Coverage::FallsShort)
                               << "less than 0.001";
    QTest::newRow("3 of 2 as 3.00") << "3.00" << int(CurveFacts::Coverage::MoreThanOnce) << "1.5";
    // With no turns, or fewer than none, there is no share of the curve to name, hence the empty
    // text.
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
    // The rows are worked out for a curve that closes after 2 turns (16 / 6.4 = 5/2), so this is
    // settled before the share is looked at.
    QCOMPARE(f.turnsToClose, std::uint64_t(2));
    QCOMPARE(int(f.coverage), coverage);
    QCOMPARE(QString::fromStdString(f.timesDrawn), times);
}

// A text is worth digits * 10^scale, with the sign apart. Places after the point lower the scale:
// in +.5E+3 one place off an exponent of 3 leaves 2.
void TestCurveFacts::scan_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<qint64>("scale");
    QTest::addColumn<bool>("wellFormed");

    QTest::newRow("16") << "16" << false << "16" << qint64(0) << true;
    // The one place after the point cancels the exponent: 16 * 10^0.
    QTest::newRow("-1.6e1") << "-1.6e1" << true << "16" << qint64(0) << true;
    // The zero at the end stays in the digits and the scale stays at -1; the scan does not reduce
    // them.
    QTest::newRow("160e-1") << "160e-1" << false << "160" << qint64(-1) << true;
    QTest::newRow("' +.5E+3'") << " +.5E+3" << false << "5" << qint64(2) << true;
    // A sign and a point without digits still count as well formed, with no digits at all.
    QTest::newRow("-.") << "-." << true << "" << qint64(0) << true;
    QTest::newRow("e5") << "e5" << false << "" << qint64(5) << true;
    // The exponent is held at 10^15, so one with twenty digits cannot overflow the 64-bit scale.
    QTest::newRow("1e99999999999999999999")
        << "1e99999999999999999999" << false << "1" << qint64(1'000'000'000'000'000) << true;
    // Malformed: no sign, no scale, the digits before the fault.
    QTest::newRow("-1.5x") << "-1.5x" << false << "15" << qint64(0) << false;
    QTest::newRow("16,5") << "16,5" << false << "16" << qint64(0) << false;
    // An exponent letter with no digits after it is the fault here; the 2 before it is kept.
    QTest::newRow("2e") << "2e" << false << "2" << qint64(0) << false;
}

void TestCurveFacts::scan() {
    QFETCH(QString, text);
    QFETCH(bool, negative);
    QFETCH(QString, digits);
    QFETCH(qint64, scale);
    QFETCH(bool, wellFormed);
    const FieldDecimal d = scanFieldText(text.toStdString());
    // For a malformed text the sign is expected to be gone, even where one was typed, as in -1.5x.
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
    // An empty list would mean the wrong directory, and the test would then pass without comparing
    // a thing.
    QVERIFY(!files.isEmpty());
    int compared = 0;
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray base = file.readAll();
        // Each corpus text is tried in six forms: as it is, with a sign, with a fault at the end,
        // with a blank in front, with an exponent and moved behind a point. Some of these are
        // malformed on purpose, and both readers must treat them alike.
        for (const QByteArray& text :
             {base, "-" + base, base + "x", " " + base, base + "e-3", "0.0" + base}) {
            const std::string t = text.toStdString();
            double panel = 0;
            try {
                panel = readField(t);
            } catch (const FloatError&) {
                // What the panel refuses, the exact reader must refuse too.
                QVERIFY2(!readExactField(t).reads(), t.c_str());
                continue;
            }
            const ExactField exact = readExactField(t);
            QVERIFY2(exact.reads(), t.c_str());
            // Zero would be a divisor below, and close to the smallest doubles a real has fewer
            // digits left, so the relative limit would no longer be fair.
            if (panel == 0 || std::fabs(panel) < 1e-300) {
                continue;
            }
            // A double turns into a fraction without loss, so the distance of this ratio from 1 is
            // the panel's own rounding and nothing else.
            const mpq_class ratio = exact.value / mpq_class(panel);
            // 1e-12 is some thousands of times the spacing of doubles near 1, which leaves room
            // for several roundings but not for a wrong digit early in the number.
            QVERIFY2(abs(ratio - 1) < mpq_class(1, 1'000'000'000'000), t.c_str());
            ++compared;
        }
    }
    // Guards against a corpus in which every text was skipped.
    QVERIFY(compared > 0);
}

// The rows mix directions, fractions of a turn, and speeds that are not exact in binary, where the
// rounded sum can end a step away from the plain quotient.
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
    // 40 * 1e6 * 11 / 9.7 is about 45 million steps, the longest row; the brute loop really makes
    // each of them.
    QTest::newRow("R 1e6 speed 9.7 turns 11") << 1e6 << 11.0 << QByteArray("9.7") << false;
}

void TestCurveFacts::stepCountMatchesTheRunsLoop() {
    QFETCH(double, BigR);
    QFETCH(double, Turns);
    QFETCH(QByteArray, speed);
    QFETCH(bool, clockwise);
    const double StepArc = stepArcFor(speed.constData(), clockwise);
    // The wheel's radius of 4 has no counterpart in the brute loop, as the course depends on R
    // alone.
    const RunSteps counted = countRunSteps(BigR, 4, Turns, StepArc, false);
    // The way the run ends is compared first, since the count belongs to a run that ends by its
    // steps.
    QCOMPARE(int(counted.end), int(RunSteps::End::Steps));
    QCOMPARE(qint64(counted.steps), bruteForceSteps(BigR, Turns, StepArc));
}

// A course too long for the rolled arc to cover: the sum stops growing and the
// run never ends; a long one that ends is counted without stepping through it.
void TestCurveFacts::hugeCoursesNeverEndOrCountFast() {
    // A step at speed 2 is about 0.314. Past 2^52 neighbouring doubles lie 1 apart, so adding
    // 0.314 changes nothing and the sum stays far below a course of 1e300 turns.
    QCOMPARE(int(countRunSteps(16, 4, 1e300, stepArcFor("2", false), false).end),
             int(RunSteps::End::NeverEnds));
    // A step of 0 is the plain case of the same thing.
    QCOMPARE(int(countRunSteps(16, 4, 1, 0, false).end), int(RunSteps::End::NeverEnds));
    QElapsedTimer timer;
    timer.start();
    // 1e9 turns at 320 steps each are 3.2e11 steps, far too many to make one by one in a test.
    const RunSteps many = countRunSteps(16, 4, 1e9, stepArcFor("2", false), false);
    QCOMPARE(int(many.end), int(RunSteps::End::Steps));
    // 320 steps a turn; the sum's rounding makes the count differ a little.
    QVERIFY(many.steps > 319'000'000'000ULL && many.steps < 321'000'000'000ULL);
    // The count is checked in each run, but the 2 seconds only where wallClockBoundsChecked()
    // permits, since elapsed time also depends on the load of the machine.
    if (wallClockBoundsChecked()) {
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    }
}

void TestCurveFacts::json() {
    PanelSettings s;
    s.bigR = "48";
    s.smallR = "18";
    // The whole line is compared, so the order of the keys and the spelling of null count too, and
    // a new key has to be added here. The numbers for 48/18 = 8/3: 2880 / 8 = 360 steps a lobe, 1
    // of 3 turns drawn, 8/3 + 1 = 11/3 wheel turns, arms of 48 + 18 = 66 and 1.5 * 18 = 27, and 6
    // as the common divisor of the teeth.
    QCOMPARE(QString::fromStdString(curveFactsJson(computeCurveFacts(s))),
             QStringLiteral("{\"lobes\":8,\"turnsToClose\":3,\"kind\":\"loops\",\"name\":null,"
                            "\"steps\":960,\"stepsToClose\":2880,\"ratio\":\"8/3\","
                            "\"coverage\":\"fallsShort\",\"timesDrawn\":\"1/3\","
                            "\"neverEnds\":false,\"problem\":null,\"runProblem\":null,"
                            "\"notes\":[],\"exactStepsToClose\":2880,\"stepsPerLobe\":\"360\","
                            "\"erased\":null,\"lobesText\":\"8\",\"stepsText\":\"960\","
                            "\"stepsToCloseText\":\"2880\",\"exactStepsToCloseText\":\"2880\","
                            "\"erasedWhere\":[],\"drawing\":null,\"wheelTurns\":\"11/3\","
                            "\"equation\":\"x(t) = 66 cos t + 27 cos(11t/3), y(t) = 66 sin t + "
                            "27 sin(11t/3)\",\"teeth\":{\"ring\":48,\"wheel\":18,"
                            "\"shared\":6}}"));
    // A quote and a line feed in a field must both come out escaped, or the note that quotes them
    // would break the JSON.
    s.smallR = "4\"\n";
    const std::string json = curveFactsJson(computeCurveFacts(s));
    QVERIFY2(json.find(R"(r \"4\"\u000a\" is not a number)") != std::string::npos, json.c_str());
}

// Every kind against the numeric reading of the drawn curve. The grid keeps
// to where that reading is sure: outside with R >= r and inside with
// r <= 2R. Beyond (outside with R < r, inside with r > 2R) every lobe coils
// round the fixed centre, and even a wave meets itself before it gets to its
// farthest point; the kinds there follow the same comparison (docs/guide.md).
void TestCurveFacts::kindAgreesWithTheDrawnCurve_data() {
    QTest::addColumn<QString>("R");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("pen");
    QTest::addColumn<bool>("inside");

    // The ratios have denominators of 1 and more, and 16/6.4 is a decimal pair worth 5/2.
    const char* outside[][2] = {{"1", "1"},    {"5", "4"}, {"3", "2"},  {"7", "4"}, {"2", "1"},
                                {"16", "6.4"}, {"3", "1"}, {"10", "3"}, {"4", "1"}, {"7", "1"}};
    // This list also holds wheels larger than the fixed circle, up to r = 2R, and the pair 1/1,
    // where nothing moves.
    const char* inside[][2] = {{"2", "1"}, {"3", "1"}, {"4", "1"}, {"5", "1"},      {"5", "2"},
                               {"7", "3"}, {"3", "2"}, {"4", "3"}, {"5", "3"},      {"5", "4"},
                               {"7", "4"}, {"7", "5"}, {"6", "5"}, {"1.6", "0.64"}, {"1", "1"},
                               {"1", "2"}, {"2", "3"}, {"3", "4"}, {"3", "5"},      {"4", "5"},
                               {"4", "7"}, {"5", "9"}, {"5", "6"}};
    // Pens on both sides of 1 and of -1, the cusp values themselves, and 0 for the circle. With 10
    // outside and 23 inside pairs this makes 33 * 11 = 363 rows.
    const char* pens[] = {"0", "0.25", "-0.5", "0.75", "1", "-1", "1.25", "1.5", "2", "-3", "6"};
    for (const char* pen : pens) {
        for (const auto& [R, r] : outside) {
            QTest::addRow("outside R=%s r=%s pen=%s", R, r, pen) << R << r << pen << false;
        }
        for (const auto& [R, r] : inside) {
            QTest::addRow("inside R=%s r=%s pen=%s", R, r, pen) << R << r << pen << true;
        }
    }
}

void TestCurveFacts::kindAgreesWithTheDrawnCurve() {
    QFETCH(QString, R);
    QFETCH(QString, r);
    QFETCH(QString, pen);
    QFETCH(bool, inside);
    const CurveFacts f = computeCurveFacts(shape(R, r, pen, inside));
    QVERIFY2(f.hasShape(), f.shapeProblem.c_str());
    // The ratio is built from the exact decimals, because 6.4 is not exact as a double. Its
    // reduced denominator is the number of turns to close, for 7/4 it is 4, so the numeric curve
    // gets its period without relying on the facts under test.
    const mpq_class ratio =
        readExactField(R.toStdString()).value / readExactField(r.toStdString()).value;
    const NumericCurve curve(R.toDouble(), r.toDouble(), pen.toDouble(), inside,
                             int(ratio.get_den().get_si()));
    const QString drawn = curve.kind();
    // The circle and the point have no kind of lobe; their name says what
    // they are.
    const QString told = kindOf(f).isEmpty() ? QString::fromStdString(f.name) : kindOf(f);
    QCOMPARE(told, drawn);
}

// No lobes, so no kind of lobe, and closed after one turn: the pen's arm is
// missing (pen 0) or nothing moves at all (inside with R = r).
void TestCurveFacts::circleAndPointHaveNoLobes_data() {
    // In these rows the pen is worth 0, or the radii are equal, or both.
    QTest::addColumn<QString>("R");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("pen");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QString>("lobesLine");

    const QString circle = "No lobes: the pen at the wheel's centre draws a circle.";
    const QString point = "No lobes: inside with R = r the pen stays at one point.";
    QTest::newRow("16/6.4 pen 0") << "16"
                                  << "6.4"
                                  << "0" << false << circle;
    // A pen of -0 must count as no arm at all, just as 0 does.
    QTest::newRow("inside 48/18 pen -0") << "48"
                                         << "18"
                                         << "-0" << true << circle;
    QTest::newRow("inside 4/4 pen 1.5") << "4"
                                        << "4"
                                        << "1.5" << true << point;
    // With R = r the wheel's centre does not move either, so even a pen of 0 gives a point and not
    // a circle.
    QTest::newRow("inside 2.5/2.50 pen 0") << "2.5"
                                           << "2.50"
                                           << "0" << true << point;
}

void TestCurveFacts::circleAndPointHaveNoLobes() {
    QFETCH(QString, R);
    QFETCH(QString, r);
    QFETCH(QString, pen);
    QFETCH(bool, inside);
    QFETCH(QString, lobesLine);
    const PanelSettings s = shape(R, r, pen, inside);
    const CurveFacts f = computeCurveFacts(s);
    const QJsonObject o = jsonOf(f);
    // The default of -1 keeps a missing key from passing as the expected 0.
    QCOMPARE(o.value("lobes").toInt(-1), 0);
    // isNull() holds for a null that is present; a missing key is undefined and fails here.
    QVERIFY(o.value("kind").isNull());
    QCOMPARE(o.value("turnsToClose").toInt(), 1);
    QCOMPARE(o.value("coverage").toString(), QStringLiteral("closes"));
    QCOMPARE(o.value("timesDrawn").toString(), QStringLiteral("1"));
    QStringList text;
    for (const FactLine& line : curveFactsLines(f, s)) {
        text << QString::fromStdString(line.text);
    }
    // contains() looks for a whole line equal to the text, not for a part of one; the joined lines
    // are printed on failure.
    QVERIFY2(text.contains(lobesLine), qPrintable(text.join('\n')));
    QVERIFY2(text.contains("The curve closes after 1 turn round the fixed circle."),
             qPrintable(text.join('\n')));
    QVERIFY2(text.contains("No of Turn = 1 closes the curve."), qPrintable(text.join('\n')));
}

// The way the wheel goes is the sign of the step: the switch's, turned round
// by a negative speed.
void TestCurveFacts::turningDirection_data() {
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<QString>("line");

    QTest::newRow("2 +") << "2" << false << "Outside, turning counter-clockwise (+).";
    QTest::newRow("2 -") << "2" << true << "Outside, turning clockwise (-).";
    QTest::newRow("-2 +") << "-2" << false
                          << "Outside, turning clockwise (\" +\" with a negative speed).";
    QTest::newRow("-0.5 -") << "-0.5" << true
                            << "Outside, turning counter-clockwise (\" -\" with a negative "
                               "speed).";
    QTest::newRow("0 +") << "0" << false << "Outside, not turning: speed 0 with \" +\".";
}

void TestCurveFacts::turningDirection() {
    QFETCH(QString, speed);
    QFETCH(bool, clockwise);
    QFETCH(QString, line);
    PanelSettings s;
    s.speed = speed.toStdString();
    s.clockwise = clockwise;
    const std::vector<FactLine> lines = curveFactsLines(computeCurveFacts(s), s);
    // The direction is told in the first line, and at() throws if there are no lines at all.
    QCOMPARE(QString::fromStdString(lines.at(0).text), line);
}

// The fields hold whatever bytes the command line or a picture gave them;
// the JSON quotes them in its notes and must stay UTF-8 that any reader takes.
void TestCurveFacts::jsonIsUtf8WhateverTheBytes_data() {
    // Each input begins with 30, so the panel reads a number from it whatever bytes follow, and a
    // note quotes the text back.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("quoted");

    // The replacement mark appears once for each byte that cannot be used: the overlong pair gives
    // two, the encoded surrogate three, the four-byte value past the Unicode range four.
    const QChar bad(0xFFFD);
    QTest::newRow("lone FF") << QByteArray("30\xff") << QString("30") + bad;
    QTest::newRow("cut short C3") << QByteArray("30x\xc3") << QString("30x") + bad;
    QTest::newRow("overlong C0 AF") << QByteArray("30\xc0\xaf") << QString("30") + bad + bad;
    QTest::newRow("surrogate ED A0 80")
        << QByteArray("30\xed\xa0\x80") << QString("30") + bad + bad + bad;
    QTest::newRow("past 10FFFF F4 90 80 80")
        << QByteArray("30\xf4\x90\x80\x80") << QString("30") + bad + bad + bad + bad;
    // A stray byte must not swallow the good character after it.
    QTest::newRow("continuation alone 80 then e-acute")
        << QByteArray("30\x80\xc3\xa9") << QString("30") + bad + QChar(0xE9);
    // Control characters are valid UTF-8, so they come back unchanged once the JSON escapes are
    // undone.
    QTest::newRow("controls 01 1F 7F tab newline")
        << QByteArray("30\x01\x1f\x7f\t\n") << QString("30\x01\x1f\x7f\t\n");
    // The explicit length of 4 carries the zero byte into the array; without it the text would end
    // at 30.
    QTest::newRow("NUL inside") << QByteArray("30\0x", 4) << QString::fromUtf8("30\0x", 4);
    QTest::newRow("quote backslash") << QByteArray("30\"\\") << QString("30\"\\");
    QTest::newRow("well-formed 2 3 4 bytes")
        << QByteArray("30\xc3\xa9\xe2\x88\x91\xf0\x9f\x98\x80")
        << QString::fromUtf8("30\xc3\xa9\xe2\x88\x91\xf0\x9f\x98\x80");
}

void TestCurveFacts::jsonIsUtf8WhateverTheBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, quoted);
    PanelSettings s;
    s.x1 = bytes.toStdString();
    // The pen's text becomes 1.5 followed by the same bytes, so a second note with another field
    // name goes through the same quoting.
    s.pen = ("1.5" + bytes).toStdString();
    const QByteArray json = QByteArray::fromStdString(curveFactsJson(computeCurveFacts(s)));
    // Stateless makes the decoder report a sequence cut off at the end of the input, which it
    // would otherwise keep for a next call.
    QStringDecoder strict(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The decoding takes place when the result is turned into a QString, so this has to come
    // before hasError() is asked.
    const QString decoded = strict.decode(json);
    QVERIFY2(!strict.hasError(), json.toPercentEncoding(" :{}[],\"").constData());
    // A zero byte from a field must appear as an escape, not as a raw character in the text.
    QVERIFY(!decoded.contains(QChar(0)));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // Comparing the messages with that of a default error, which means no error, shows the
    // parser's own words on failure.
    QCOMPARE(error.errorString(), QJsonParseError().errorString());
    const QJsonArray notes = doc.object().value("notes").toArray();
    QCOMPARE(notes.size(), 2);
    QCOMPARE(notes.at(0).toString(),
             "x1 \"" + quoted +
                 "\" is not a number by the panel's rule; the panel reads it as 30.");
    // The value the panel reads from the pen's text is not repeated here; only the field name and
    // the quoted text are compared.
    QVERIFY(notes.at(1).toString().startsWith("Length of the Pen \"1.5" + quoted + "\""));
}

// Every whole number also as a string of its digits: past 2^53 a reader that
// holds numbers as 64-bit reals rounds it, past 10^308 some refuse the line.
void TestCurveFacts::jsonGivesLongNumbersAsText_data() {
    QTest::addColumn<QString>("R");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("digits");
    // False means that the number itself must be null and the digits are found only in the text.
    QTest::addColumn<bool>("numberToo");

    // With exact sums 4e13 turns would take 320 * 4e13 = 1.28e16 steps. Past 2^51 doubles lie 0.5
    // apart, so each step of 0.314 counts as 0.5 there and the run ends earlier.
    QTest::newRow("steps 11344783893786308 > 2^53") << "16"
                                                    << "4"
                                                    << "4e13"
                                                    << "steps"
                                                    << "11344783893786308" << true;
    // 1000001/1000000 is in lowest terms, so it closes after 10^6 turns of 40 * 1000001 / 2 =
    // 20000020 steps.
    QTest::newRow("exact steps to close 2e13") << "1000001"
                                               << "1000000"
                                               << "1"
                                               << "exactStepsToClose"
                                               << "20000020000000" << true;
    // 10^600 lies beyond the largest double, about 1.8 * 10^308, so no number is given for it.
    QTest::newRow("lobes of 601 digits") << "1e300"
                                         << "3e-300"
                                         << "1"
                                         << "lobes" << QString("1") + QString(600, '0') << false;
    // 1e300 / 3 gives 10^300 lobes in 3 turns, which is still inside a double's range and
    // therefore also written as a number.
    QTest::newRow("lobes of 301 digits") << "1e300"
                                         << "3"
                                         << "1"
                                         << "lobes" << QString("1") + QString(300, '0') << true;
}

void TestCurveFacts::jsonGivesLongNumbersAsText() {
    QFETCH(QString, R);
    QFETCH(QString, r);
    QFETCH(QString, turns);
    QFETCH(QString, key);
    QFETCH(QString, digits);
    QFETCH(bool, numberToo);
    PanelSettings s = shape(R, r, "1.5", false);
    s.turns = turns.toStdString();
    const std::string json = curveFactsJson(computeCurveFacts(s));
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error).object();
    QCOMPARE(error.errorString(), QJsonParseError().errorString());
    QCOMPARE(o.value(key + "Text").toString(), digits);
    // The number itself with all its digits, or null beyond a real's range.
    const std::string number = "\"" + key.toStdString() + "\":" + digits.toStdString() + ",";
    // The search includes the key before the digits and the comma after them, so a number that is
    // cut short, or written with an exponent, does not match.
    QCOMPARE(json.find(number) != std::string::npos, numberToo);
    QCOMPARE(o.value(key).isNull(), !numberToo);
}

// What the picture will not show. The run draws by inverting pixels; a closed
// curve of a whole number N of steps is retraced step for step by each pass,
// so of its N steps those drawn an even number of times vanish (counted
// against renders: -R 16 -r 6.4 --turns 5 keeps 1807 of the 3606 trace
// pixels that --turns 2 has, --turns 4 none). Otherwise passes cross without
// retracing and the curve breaks up.
void TestCurveFacts::pictureNotes_data() {
    QTest::addColumn<QString>("R");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<QString>("erased");
    QTest::addColumn<QString>("note");

    // An empty erased stands for null in the JSON, and an empty note for a list without notes.
    auto row = [](const char* tag, const char* R, const char* r, const char* turns,
                  const char* speed, bool inside, bool clockwise, const char* erased,
                  const QString& note) {
        QTest::newRow(tag) << R << r << turns << speed << inside << clockwise << erased << note;
    };
    const char* none = "";
    // Each note on lost lines ends with the way to keep them.
    const QString keep = " Keep every line (a check in the right-click menu; --solid on the "
                         "command line) keeps them.";
    // The curve closes after 2 turns, 640 steps, and 5 turns make 1600. That is two passes and 320
    // steps more: the first 320 steps are drawn three times and stay, the other 320 twice and
    // vanish.
    row("16/6.4 turns 5", "16", "6.4", "5", "2", false, false, "part",
        "The run draws by inverting pixels, so the steps of the closed curve that it draws an "
        "even number of times vanish: 320 of its 640 steps; the picture keeps 0.5 of the curve." +
            keep);
    // One closure is 40 * 15 / 2 = 300 steps, and 2 turns draw each of them exactly twice.
    row("inside 15/5 turns 2", "15", "5", "2", "2", true, false, "all",
        "The run draws by inverting pixels and draws every step of the closed curve 2 times, an "
        "even number: nothing of the curve stays in the picture." +
            keep);
    // " -" ends one step later: the first step is drawn a third time.
    row("inside 15/5 turns 2 -", "15", "5", "2", "2", true, true, "part",
        "The run draws by inverting pixels, so the steps of the closed curve that it draws an "
        "even number of times vanish: 299 of its 300 steps; the picture keeps 1/300 of the "
        "curve." +
            keep);
    // 1.25 turns are 400 steps: the first 80 of 320 are drawn a second time and vanish, which
    // leaves 240 / 320 = 0.75.
    row("16/4 turns 1.25", "16", "4", "1.25", "2", false, false, "part",
        "The run draws by inverting pixels, so the steps of the closed curve that it draws an "
        "even number of times vanish: 80 of its 320 steps; the picture keeps 0.75 of the curve." +
            keep);
    // Three passes are an odd number, so each step stays in the picture.
    row("16/4 turns 3 shows all", "16", "4", "3", "2", false, false, "", none);
    row("16/4 turns 0.5 falls short", "16", "4", "0.5", "2", false, false, "", none);
    // 14/4 = 7/2 closes after 2 turns, which is 40 * 14 * 2 / 0.7 = 1600 steps. That is a whole
    // number although 0.7 is not exact in binary, so the passes do count as retracing.
    row("14/4 turns 4 speed 0.7", "14", "4", "4", "0.7", false, false, "all",
        "The run draws by inverting pixels and draws every step of the closed curve 2 times, an "
        "even number: nothing of the curve stays in the picture." +
            keep);
    // One closure is 40 * 16 * 2 / 3 = 1280/3 steps, so the second pass starts a third of a step
    // out of place.
    row("16/6.4 turns 4 speed 3", "16", "6.4", "4", "3", false, false, "broken",
        "The run draws by inverting pixels, and one closed curve is not a whole number of steps "
        "(1280/3): the passes after the first cross its steps without retracing them, and the "
        "pixels they share vanish, leaving the curve in dots and dashes." +
            keep);
    // 40 * 0.3 / 2 = 6 steps a lobe, under the limit of 12.
    row("160 lobes in 960 steps", "16", "0.3", "3", "2", false, false, "",
        "Each lobe gets only 6 steps (40 r / speed): with fewer than 12 straight steps a lobe "
        "looks like a polygon, not round; a lower speed draws it rounder.");
    // 40 * 0.6 / 2 = 12 steps a lobe is the limit itself and draws no note.
    row("12 steps a lobe", "16", "0.6", "3", "2", false, false, "", none);
    // The difference is 20000020000000 - 19997961992291 = 2058007709 steps, all of it from
    // rounding in the running sum.
    row("1000001/1000000", "1000001", "1000000", "1", "2", false, false, "",
        "One closed curve takes 20000020000000 steps with exact sums, but the run's own sum of "
        "the rounded steps ends it after 19997961992291: 2058007709 steps short of the "
        "closure.");
}

void TestCurveFacts::pictureNotes() {
    QFETCH(QString, R);
    QFETCH(QString, r);
    QFETCH(QString, turns);
    QFETCH(QString, speed);
    QFETCH(bool, inside);
    QFETCH(bool, clockwise);
    QFETCH(QString, erased);
    QFETCH(QString, note);
    PanelSettings s = shape(R, r, "1.5", inside);
    s.turns = turns.toStdString();
    s.speed = speed.toStdString();
    s.clockwise = clockwise;
    const CurveFacts f = computeCurveFacts(s);
    const QJsonObject o = jsonOf(f);
    // A null in the JSON reads as an empty text here, which is what the rows without a loss
    // expect.
    QCOMPARE(o.value("erased").toString(), erased);
    // Where: the retraced part, or the whole curve.
    const QStringList where = erased.isEmpty()   ? QStringList()
                              : erased == "part" ? QStringList{"stretches"}
                                                 : QStringList{"wholeCurve"};
    QCOMPARE(o.value("erasedWhere").toVariant().toStringList(), where);
    QStringList notes;
    for (const QJsonValue& n : o.value("notes").toArray()) {
        notes << n.toString();
    }
    // Joining the notes compares their number and order as well as their wording.
    QCOMPARE(notes.join('\n'), note);
    // The window shows the same sentences.
    QStringList lines;
    for (const FactLine& line : curveFactsLines(f, s)) {
        if (line.key == "note") {
            lines << QString::fromStdString(line.text);
        }
    }
    // The JSON and the window must not drift apart, so both lists have to be equal sentence by
    // sentence.
    QCOMPARE(lines, notes);

    // Keeping every line, nothing of the curve vanishes; the other notes stay.
    s.solid = true;
    const QJsonObject kept = jsonOf(computeCurveFacts(s));
    QCOMPARE(kept.value("erased").toString(), QString());
    QStringList keptNotes;
    for (const QJsonValue& n : kept.value("notes").toArray()) {
        keptNotes << n.toString();
    }
    // Where nothing was erased, the note is about something else and must remain; where something
    // was, its note has to go.
    QCOMPARE(keptNotes.join('\n'), erased.isEmpty() ? note : QString());
}

// What a drawing of the run found, as the facts phrase it: the thresholds
// between a pixel lost at a crossing and a loss worth a note, and how the
// drawing's findings meet the passes' count.
void TestCurveFacts::drawingFindings_data() {
    QTest::addColumn<QString>("turns");
    QTest::addColumn<bool>("solid");
    // tracePixels, lostPixels, lostAtCusps, shortCusps, lostInStretches,
    // circlePixels, circleHidden
    QTest::addColumn<QList<int>>("found");
    QTest::addColumn<QString>("erased");
    QTest::addColumn<QStringList>("where");
    QTest::addColumn<QString>("noteHas");

    // At 1 turn the passes erase nothing, so what those rows report comes from the counts alone;
    // at 1.25 and 2 turns both sources speak.
    auto row = [](const char* tag, const char* turns, bool solid, QList<int> found,
                  const char* erased, QStringList where, const char* noteHas) {
        QTest::newRow(tag) << turns << solid << found << erased << where << noteHas;
    };
    row("nothing lost", "1", false, {1000, 0, 0, 0, 0, 800, 0}, "", {}, "");
    // 40 pixels are lost, but none of them at cusps or in stretches, and 3 hidden circle pixels
    // are few, so no note is due.
    row("a pixel at each crossing", "1", false, {1000, 40, 0, 0, 0, 800, 3}, "", {}, "");
    // 1000 - 900 = 100 pixels kept, exactly 10 %, still counts as the whole curve lost; with 110
    // kept, the next row speaks of a part.
    row("kept 10 %", "1", false, {1000, 900, 0, 0, 900, 800, 0}, "all", {"wholeCurve"},
        "keeps 100 of its 1000 pixels");
    row("kept 11 %", "1", false, {1000, 890, 0, 0, 890, 800, 0}, "part", {"stretches"},
        "loses 890 of the curve's 1000 pixels");
    // 49 of 1000 pixels in stretches is under the limit of 5 %, and 50 reaches it.
    row("stretches 4.9 %", "1", false, {1000, 49, 0, 0, 49, 800, 0}, "", {}, "");
    row("stretches 5 %", "1", false, {1000, 50, 0, 0, 50, 800, 0}, "part", {"stretches"},
        "the pen goes twice over stretches");
    // Cusps have no such share to reach: a single short cusp with 5 lost pixels is worth a note.
    row("one short cusp", "1", false, {1000, 5, 5, 1, 0, 800, 0}, "part", {"cusps"},
        "1 cusp stops short of the fixed circle (5 pixels lost)");
    // The circle has its own limit, measured on its own pixels: 99 of 1000 hidden is passed over,
    // 100 is told.
    row("circle 9 % hidden", "1", false, {1000, 0, 0, 0, 0, 1000, 99}, "", {}, "");
    row("circle 10 % hidden", "1", false, {1000, 0, 0, 0, 0, 1000, 100}, "part", {"fixedCircle"},
        "shows 900 of the circle's 1000 pixels");
    // Laid, the trace loses nothing; the circle is hidden all the same.
    row("kept lines", "1", true, {1000, 900, 20, 3, 900, 1000, 900}, "part", {"fixedCircle"},
        "Keep every line does not change this");
    // The passes' note stands, the cusps come after it.
    row("retraced, and cusps", "1.25", false, {1000, 300, 9, 2, 250, 800, 0}, "part",
        {"stretches", "cusps"}, "2 cusps stop short");
    // A pen back over its own path overrules what the passes say stays.
    row("retraced, and all lost", "1.25", false, {1000, 1000, 0, 0, 1000, 800, 0}, "all",
        {"wholeCurve"}, "the way back erases the way out");
    // When the passes already erase everything, their sentence stands alone; the four short cusps
    // in the counts add neither a place nor a note.
    row("all by the passes", "2", false, {1000, 1000, 30, 4, 970, 800, 0}, "all", {"wholeCurve"},
        "draws every step of the closed curve 2 times");
}

void TestCurveFacts::drawingFindings() {
    QFETCH(QString, turns);
    QFETCH(bool, solid);
    QFETCH(QList<int>, found);
    QFETCH(QString, erased);
    QFETCH(QStringList, where);
    QFETCH(QString, noteHas);
    PanelSettings s;
    s.turns = turns.toStdString();
    s.solid = solid;
    DrawingLoss d;
    // Marks the counts below as the findings of a drawing that took place.
    d.check = DrawingLoss::Check::Made;
    d.tracePixels = found[0];
    d.lostPixels = found[1];
    d.lostAtCusps = found[2];
    d.shortCusps = found[3];
    d.lostInStretches = found[4];
    d.circlePixels = found[5];
    d.circleHidden = found[6];
    // The second argument is the function that would draw the run and count pixels. This one hands
    // back the row's numbers, so the wording is tested without drawing. Capturing d by reference
    // is enough, since it outlives the call.
    const CurveFacts f =
        computeCurveFacts(s, [&d](const PanelSettings&, const CurveFacts&) { return d; });
    const QJsonObject o = jsonOf(f);
    QCOMPARE(o.value("erased").toString(), erased);
    QCOMPARE(o.value("erasedWhere").toVariant().toStringList(), where);
    QCOMPARE(o.value("drawing").toObject().value("lostPixels").toInt(), found[1]);
    const QString notes = o.value("notes").toVariant().toStringList().join('\n');
    // An empty noteHas demands that there are no notes at all, not merely that something is
    // missing from them.
    QVERIFY2(noteHas.isEmpty() ? notes.isEmpty() : notes.contains(noteHas), qPrintable(notes));
    // One note for each place, and none repeats the passes' count.
    QCOMPARE(o.value("notes").toArray().size(), where.size());
}

// A text the panel reads only up to its first wrong character, whatever the
// field, is worth a note.
void TestCurveFacts::everyFieldReadInPartHasANote_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note");

    // A malformed text loses its sign as well as its tail, so -30abc is worth 30 and not -30.
    QTest::newRow("x1 -30abc") << "x1"
                               << "-30abc"
                               << "x1 \"-30abc\" is not a number by the panel's rule; the panel "
                                  "reads it as 30.";
    // The second character is the letter O, so reading stops after the 3.
    QTest::newRow("x2 3O") << "x2"
                           << "3O"
                           << "x2 \"3O\" is not a number by the panel's rule; the panel reads it "
                              "as 3.";
    QTest::newRow("y1 -2,5") << "y1"
                             << "-2,5"
                             << "y1 \"-2,5\" is not a number by the panel's rule; the panel reads "
                                "it as 2.";
    // The second point is the fault. The digits before it, 305, are taken without their place
    // after the first point, so the value is ten times what it seems.
    QTest::newRow("y2 30.5.") << "y2"
                              << "30.5."
                              << "y2 \"30.5.\" is not a number by the panel's rule; the panel "
                                 "reads it as 305.";
    QTest::newRow("speed 2x") << "speed"
                              << "2x"
                              << "speed \"2x\" is not a number by the panel's rule; the panel "
                                 "reads it as 2.";
    // This text is well formed; it gets a note because its value is too small and becomes 0.
    QTest::newRow("speed 1e-320") << "speed"
                                  << "1e-320"
                                  << "speed \"1e-320\" is too close to 0 for the panel, which "
                                     "reads it as 0.";
}

void TestCurveFacts::everyFieldReadInPartHasANote() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, note);
    PanelSettings s;
    // x1, x2, y1 and y2 are picked by name and speed is what remains, so a new field in the table
    // needs its own branch here.
    std::string* target = field == "x1"   ? &s.x1
                          : field == "x2" ? &s.x2
                          : field == "y1" ? &s.y1
                          : field == "y2" ? &s.y2
                                          : &s.speed;
    *target = text.toStdString();
    const QJsonArray notes = jsonOf(computeCurveFacts(s)).value("notes").toArray();
    // The other fields keep their defaults, which give no notes, so a second note would be a fault
    // of the field under test.
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes.at(0).toString(), note);
}

namespace {

struct Sample {
    // The wheel's own turning so far, in turns, and the rolled arc.
    double wheelTurns = 0;
    // Carries the sign of the step, so it runs below 0 when the wheel goes clockwise.
    double rolled = 0;
    TVector pen{0, 0, 1};
};

// The run of Setting and Start, as the windows make it, sampled after every
// step: the angle of the spoke to the marked rim point, followed through
// each step's small turn, and the pen.
std::vector<Sample> runSamples(const PanelSettings& s) {
    // The plane has the drawing window's client size of 600 by 600, so Setting finds the same
    // conditions without a window.
    BlindPlane plane(600, 600);
    RollRun run(plane, s.inside, s.clockwise);
    // Setting places the wheel, so it must come before the first angle is read and before roll.
    run.setting(s);
    std::vector<Sample> out;
    Sample now;
    // A reference to the live state: the hook below sees the values of the step just made, while a
    // copy would stay at the start.
    const AnimationState& a = run.state();
    double angle = std::atan2(a.RimPoint.y - a.WheelCenter.y, a.RimPoint.x - a.WheelCenter.x);
    double turned = 0;
    RollRun::Hooks hooks;
    hooks.stepped = [&](std::uint64_t) {
        const double next =
            std::atan2(a.RimPoint.y - a.WheelCenter.y, a.RimPoint.x - a.WheelCenter.x);
        // atan2 jumps from pi to -pi, and remainder brings the difference back to the nearer way
        // round: from 3.1 to -3.1 it gives +0.083 and not -6.2. This holds as long as one step
        // turns the spoke by less than half a turn.
        turned += std::remainder(next - angle, 2 * M_PI);
        angle = next;
        Sample sample;
        sample.wheelTurns = turned / (2 * M_PI);
        sample.rolled = a.Rolled;
        // The tip is worked out afresh from the centre and rim of this step, so an error cannot
        // build up in the samples.
        penTipOf(a.WheelCenter, a.RimPoint, a.PenFactor, sample.pen);
        out.push_back(sample);
    };
    // The hook is called while roll runs, so the locals it captured by reference are still there.
    run.roll(hooks);
    return out;
}

} // namespace

// The wheel's own turns over the course, exact, and as the run turns the
// wheel: the spoke's angle summed over the steps, which the run's last step
// may carry past the course by less than one step's turn.
void TestCurveFacts::wheelTurnsAsTheRunTurnsIt_data() {
    QTest::addColumn<QString>("R");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("turns");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QString>("wheelTurns");
    // The wheel turns turns * (R / r + 1) times outside and turns * |R / r - 1| times inside: here
    // 4 + 1 = 5, and 4 - 1 = 3 in the next row.
    QTest::newRow("defaults") << "16"
                              << "4"
                              << "1" << false << "5";
    QTest::newRow("defaults inside") << "16"
                                     << "4"
                                     << "1" << true << "3";
    // 2 * (5/2 + 1) = 7 outside, and 2 * (5/2 - 1) = 3 in the inside row.
    QTest::newRow("16/6.4 turns 2") << "16"
                                    << "6.4"
                                    << "2" << false << "7";
    QTest::newRow("16/6.4 turns 2 inside") << "16"
                                           << "6.4"
                                           << "2" << true << "3";
    QTest::newRow("16/6.4 turns 1") << "16"
                                    << "6.4"
                                    << "1" << false << "7/2";
    // R / r - 1 = 1/4 - 1 = -3/4; the fact gives the amount without the sign.
    QTest::newRow("r > R inside") << "4"
                                  << "16"
                                  << "1" << true << "3/4";
    QTest::newRow("turns 1.5") << "16"
                               << "4"
                               << "1.5" << false << "15/2";
    // The spoke does not turn at all. That is the answer 0, which is not the same as the empty
    // text for no turns.
    QTest::newRow("R = r inside") << "4"
                                  << "4"
                                  << "1" << true << "0";
    QTest::newRow("turns 0") << "16"
                             << "4"
                             << "0" << false << "";
}

void TestCurveFacts::wheelTurnsAsTheRunTurnsIt() {
    QFETCH(QString, R);
    QFETCH(QString, r);
    QFETCH(QString, turns);
    QFETCH(bool, inside);
    QFETCH(QString, wheelTurns);
    PanelSettings s = shape(R, r, "1.5", inside);
    s.turns = turns.toStdString();
    // A low speed makes the allowed error small: for the defaults 40 * 16 / 0.5 = 1280 steps share
    // 5 wheel turns, so one step is 1/256 of a turn.
    s.speed = "0.5";
    const CurveFacts f = computeCurveFacts(s);
    QCOMPARE(QString::fromStdString(f.wheelTurns), wheelTurns);
    // A JSON null becomes a variant holding nullptr, so the expected side has to be built the same
    // way.
    QCOMPARE(jsonOf(f).value("wheelTurns").toVariant(),
             wheelTurns.isEmpty() ? QVariant::fromValue(nullptr) : QVariant(wheelTurns));
    // Without turns there is no number to measure the run against.
    if (wheelTurns.isEmpty()) {
        return;
    }
    const mpq_class exact(wheelTurns.toStdString());
    const std::vector<Sample> run = runSamples(s);
    QVERIFY(run.size() > 1);
    // One step's turn of the wheel about its centre.
    const double perStep = std::fabs(run[0].wheelTurns) + 1e-9;
    // The wheel may turn either way, and the fact has no sign, so amounts are compared. The 1e-9
    // in perStep leaves room for rounding when R = r and the first step turns nothing.
    const double measured = std::fabs(run.back().wheelTurns);
    QVERIFY2(std::fabs(measured - exact.get_d()) <= perStep,
             qPrintable(QStringLiteral("the run turns the wheel %1 times").arg(measured)));
}

void TestCurveFacts::equationText_data() {
    QTest::addColumn<QString>("R");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("pen");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("latex");
    // The arms are R + r = 20 and pen * r = 6, and the second one turns R / r + 1 = 5 times as
    // fast.
    QTest::newRow("defaults") << "16"
                              << "4"
                              << "1.5" << false << false
                              << "x(t) = 20 cos t + 6 cos 5t, y(t) = 20 sin t + 6 sin 5t"
                              << "x(t) = 20\\cos t + 6\\cos 5t,\\quad y(t) = 20\\sin t + 6\\sin 5t";
    // Inside, the arms are 16 - 4 = 12 and 6 and the factor is 4 - 1 = 3. The second arm turns the
    // other way, so its cosine is subtracted and its sine added.
    QTest::newRow("defaults inside")
        << "16"
        << "4"
        << "1.5" << true << false << "x(t) = 12 cos t - 6 cos 3t, y(t) = 12 sin t + 6 sin 3t"
        << "x(t) = 12\\cos t - 6\\cos 3t,\\quad y(t) = 12\\sin t + 6\\sin 3t";
    // Turning clockwise mirrors the curve in the x axis, so the signs change in y only.
    QTest::newRow("defaults -")
        << "16"
        << "4"
        << "1.5" << false << true << "x(t) = 20 cos t + 6 cos 5t, y(t) = -20 sin t - 6 sin 5t"
        << "x(t) = 20\\cos t + 6\\cos 5t,\\quad y(t) = -20\\sin t - 6\\sin 5t";
    // 16 / 6.4 + 1 = 3.5 ends as a decimal and is written as one.
    QTest::newRow("16/6.4") << "16"
                            << "6.4"
                            << "1.5" << false << false
                            << "x(t) = 22.4 cos t + 9.6 cos 3.5t, y(t) = 22.4 sin t + 9.6 sin 3.5t"
                            << "x(t) = 22.4\\cos t + 9.6\\cos 3.5t,\\quad y(t) = 22.4\\sin t + "
                               "9.6\\sin 3.5t";
    // 16 / 6 + 1 = 11/3 does not end as a decimal, so it stays a fraction, with brackets in the
    // plain text and a fraction command in the other.
    QTest::newRow("16/6 thirds")
        << "16"
        << "6"
        << "1" << false << false << "x(t) = 22 cos t + 6 cos(11t/3), y(t) = 22 sin t + 6 sin(11t/3)"
        << "x(t) = 22\\cos t + 6\\cos\\frac{11t}{3},\\quad y(t) = 22\\sin t + 6\\sin\\frac{11t}{3}";
    // Both arms turn once a turn, opposite ways: one term each.
    QTest::newRow("ellipse") << "8"
                             << "4"
                             << "0.5" << true << false << "x(t) = 2 cos t, y(t) = 6 sin t"
                             << "x(t) = 2\\cos t,\\quad y(t) = 6\\sin t";
    // The arms are 4 and 4: they cancel in x, which is written as 0, and add up to 8 in y.
    QTest::newRow("diameter") << "8"
                              << "4"
                              << "1" << true << false << "x(t) = 0, y(t) = 8 sin t"
                              << "x(t) = 0,\\quad y(t) = 8\\sin t";
    // The first arm is 4 - 4 = 0 and the second does not turn, so constants remain: x = -1.5 * 4 =
    // -6.
    QTest::newRow("point") << "4"
                           << "4"
                           << "1.5" << true << false << "x(t) = -6, y(t) = 0"
                           << "x(t) = -6,\\quad y(t) = 0";
    // A pen of 0 removes the second arm, and its term is left out instead of being written with a
    // 0.
    QTest::newRow("circle") << "16"
                            << "4"
                            << "0" << false << false << "x(t) = 20 cos t, y(t) = 20 sin t"
                            << "x(t) = 20\\cos t,\\quad y(t) = 20\\sin t";
    // A negative pen shows as a minus before the second term in both x and y, unlike the inside
    // case, where the two signs differ.
    QTest::newRow("cardioid pen -1")
        << "4"
        << "4"
        << "-1" << false << false << "x(t) = 8 cos t - 4 cos 2t, y(t) = 8 sin t - 4 sin 2t"
        << "x(t) = 8\\cos t - 4\\cos 2t,\\quad y(t) = 8\\sin t - "
           "4\\sin 2t";
    // An arm of 1 is written without its factor: cos 3t and not 1 cos 3t.
    QTest::newRow("r 1 pen 1") << "2"
                               << "1"
                               << "1" << false << false
                               << "x(t) = 3 cos t + cos 3t, y(t) = 3 sin t + sin 3t"
                               << "x(t) = 3\\cos t + \\cos 3t,\\quad y(t) = 3\\sin t + \\sin 3t";
    // Without a shape both texts are empty, and the JSON gives null.
    QTest::newRow("r 0") << "16"
                         << "0"
                         << "1.5" << false << false << ""
                         << "";
}

void TestCurveFacts::equationText() {
    QFETCH(QString, R);
    QFETCH(QString, r);
    QFETCH(QString, pen);
    QFETCH(bool, inside);
    QFETCH(bool, clockwise);
    QFETCH(QString, text);
    QFETCH(QString, latex);
    PanelSettings s = shape(R, r, pen, inside);
    s.clockwise = clockwise;
    const CurveFacts f = computeCurveFacts(s);
    QCOMPARE(QString::fromStdString(f.equation), text);
    QCOMPARE(QString::fromStdString(f.equationLatex), latex);
    QCOMPARE(jsonOf(f).value("equation").toVariant(),
             text.isEmpty() ? QVariant::fromValue(nullptr) : QVariant(text));
}

// The equation's numbers against the pen of the run itself, at every step:
// t is the angle the wheel's centre has gone round, the rolled arc over R.
void TestCurveFacts::equationFollowsTheRun_data() {
    QTest::addColumn<QString>("R");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("pen");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("clockwise");
    // The direction changes in two ways here, by the switch and by a negative speed, and the last
    // rows have a wheel larger than the fixed circle.
    QTest::newRow("defaults") << "16"
                              << "4"
                              << "1.5"
                              << "2" << false << false;
    QTest::newRow("defaults inside") << "16"
                                     << "4"
                                     << "1.5"
                                     << "2" << true << false;
    QTest::newRow("defaults -") << "16"
                                << "4"
                                << "1.5"
                                << "2" << false << true;
    QTest::newRow("inside - pen -0.7") << "16"
                                       << "6.4"
                                       << "-0.7"
                                       << "2" << true << true;
    QTest::newRow("speed -2 +") << "16"
                                << "4"
                                << "1.5"
                                << "-2" << false << false;
    QTest::newRow("r > R inside") << "4"
                                  << "10"
                                  << "2"
                                  << "1" << true << false;
    QTest::newRow("r > R outside") << "4"
                                   << "16"
                                   << "1.5"
                                   << "1" << false << false;
}

void TestCurveFacts::equationFollowsTheRun() {
    QFETCH(QString, R);
    QFETCH(QString, r);
    QFETCH(QString, pen);
    QFETCH(QString, speed);
    QFETCH(bool, inside);
    QFETCH(bool, clockwise);
    PanelSettings s = shape(R, r, pen, inside);
    s.speed = speed.toStdString();
    s.clockwise = clockwise;
    // Two turns also carry t past 2 pi, where a wrong speed factor of the second arm would show.
    s.turns = "2";
    const CurveEquation e = curveEquation(s, computeCurveFacts(s));
    // The numbers below are filled for a known equation, so this comes first.
    QVERIFY(e.known);
    const double d = e.d.get_d();
    const double h = e.h.get_d();
    const double k = e.k.get_d();
    // The equation keeps d, h and k as for counter-clockwise and tells the direction separately,
    // as a mirroring of y.
    const double sign = e.mirrored ? -1 : 1;
    const double bigR = readField(s.bigR);
    // The farthest the pen can get from the fixed centre, which makes the allowed distance fit the
    // size of the curve.
    const double size = std::fabs(d) + std::fabs(h);
    const std::vector<Sample> run = runSamples(s);
    // A run cut short would leave the loop below with little or nothing to compare.
    QVERIFY(run.size() > 100);
    for (const Sample& at : run) {
        // Rolled is negative when the wheel goes clockwise. The amount is used because the
        // direction is already in sign; using both would turn y round twice.
        const double t = std::fabs(at.rolled) / bigR;
        const double x = d * std::cos(t) + h * std::cos(k * t);
        const double y = sign * (d * std::sin(t) + h * std::sin(k * t));
        // Each sample carries the run's summed roundings, yet over these few hundred steps it must
        // stay within a billionth of the curve's size.
        QVERIFY2(std::hypot(at.pen.x - x, at.pen.y - y) < 1e-9 * size,
                 qPrintable(QStringLiteral("t = %1: the run's pen at (%2, %3), the equation's "
                                           "(%4, %5)")
                                .arg(t)
                                .arg(at.pen.x)
                                .arg(at.pen.y)
                                .arg(x)
                                .arg(y)));
    }
}

void TestCurveFacts::guessAgainstTheFacts_data() {
    QTest::addColumn<QString>("R");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("pen");
    QTest::addColumn<QStringList>("guess");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("guessed");
    // The guess is compared by its value, so " 04 " is right for 4, but the answer repeats it as
    // typed, without the blanks.
    QTest::newRow("blanks and a leading zero")
        << "16"
        << "4"
        << "1.5" << QStringList{" 04 ", "1", "loops"}
        << QStringList{"Lobes: 04, right.", "Turns to close: 1, right.", "Kind: loops, right."} << 3
        << 3;
    // An answer that is not a whole number still counts as guessed, while an empty one does not:
    // hence 0 right of 2 guessed.
    QTest::newRow("not a number") << "16"
                                  << "6.4"
                                  << "1" << QStringList{"five", "-2", ""}
                                  << QStringList{"Lobes: \"five\" is not a whole number; it is 5.",
                                                 "Turns to close: \"-2\" is not a whole number; "
                                                 "it is 2.",
                                                 "Kind: no guess; it is cusps."}
                                  << 0 << 2;
    // A circle has no kind of lobe, and none is the right answer for it.
    QTest::newRow("circle") << "16"
                            << "4"
                            << "0" << QStringList{"0", "1", "none"}
                            << QStringList{"Lobes: 0, right.", "Turns to close: 1, right.",
                                           "Kind: none, right."}
                            << 3 << 3;
    // 1 / 1.0000000001 is 10^10 / (10^10 + 1). The lobes are known exactly, but closure is not
    // followed past 10^9 turns, so the answer names that bound instead of a number.
    QTest::newRow("does not close")
        << "1"
        << "1.0000000001"
        << "0.5" << QStringList{"10000000000", "3", "loops"}
        << QStringList{"Lobes: 10000000000, right.",
                       "Turns to close: 3 guessed; it is more than 10^9 (it does not close).",
                       "Kind: loops guessed; it is waves."}
        << 1 << 3;
    // Without a shape there is nothing to compare: one line gives the reason and no guess is
    // counted, right or wrong.
    QTest::newRow("no shape") << "16"
                              << "0"
                              << "1" << QStringList{"4", "1", "loops"}
                              << QStringList{"No curve to check the guess against: r is 0: a "
                                             "wheel of no size draws nothing."}
                              << 0 << 0;
}

void TestCurveFacts::guessAgainstTheFacts() {
    QFETCH(QString, R);
    QFETCH(QString, r);
    QFETCH(QString, pen);
    QFETCH(QStringList, guess);
    QFETCH(QStringList, told);
    QFETCH(int, right);
    QFETCH(int, guessed);
    // The three texts are lobes, turns to close and kind, in that order.
    const FactsGuess g{guess[0].toStdString(), guess[1].toStdString(), guess[2].toStdString()};
    const GuessCheck check = checkGuess(g, computeCurveFacts(shape(R, r, pen, false)));
    QStringList lines;
    for (const std::string& line : check.lines) {
        lines << QString::fromStdString(line);
    }
    // The whole list is compared, so an extra line fails as well as a wrong one.
    QCOMPARE(lines, told);
    QCOMPARE(check.right, right);
    QCOMPARE(check.guessed, guessed);
}

// These tests need no window, so this main creates a QCoreApplication and runs without a display.
// The moc include below is needed because the class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestCurveFacts)
#include "tst_curvefacts.moc"
