// The explaining layer's geometry, apart from any drawing: where the circles
// touch, the wheel's centre and its path, the arm's end and the wheel's own
// turns, from the plane the program's own run leaves (on a plane that keeps
// no pixels), and the counter's words.

#include <QTest>

#include <cmath>
#include <optional>

#include "ControlPanel/ExplainGeometry.h"
#include "ControlPanel/RollRun.h"
#include "Graph2d_2006/BlindPlane.h"
#include "Graph2d_2006/FloatCheck.h"

namespace {

struct Point {
    double x;
    double y;
};

// Setting, then a run of `steps` steps (0: none, -1: the whole course).
PlaneShown afterRun(const PanelSettings& settings, long long steps) {
    BlindPlane plane(600, 600);
    RollRun run(plane, settings.inside, settings.clockwise);
    run.setting(settings);
    if (steps != 0) {
        run.rollThrough(steps < 0 ? UINT64_MAX : std::uint64_t(steps));
    }
    return run.shown();
}

PanelSettings curve(const char* R, const char* r, const char* turns, bool inside) {
    PanelSettings s;
    s.bigR = R;
    s.smallR = r;
    s.turns = turns;
    s.inside = inside;
    return s;
}

bool near(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

} // namespace

Q_DECLARE_METATYPE(PanelSettings)
Q_DECLARE_METATYPE(std::optional<Point>)
Q_DECLARE_METATYPE(Point)

class TestExplainGeometry : public QObject {
    Q_OBJECT
private slots:
    // Where Setting puts the wheel, in both sides and with the wheel larger
    // than the fixed circle: the points are exact.
    void atStart_data() {
        QTest::addColumn<PanelSettings>("settings");
        QTest::addColumn<std::optional<Point>>("contact");
        QTest::addColumn<Point>("center");
        QTest::addColumn<double>("pathRadius");
        QTest::addColumn<Point>("pen");
        QTest::newRow("R 16 r 4 outside")
            << curve("16", "4", "1", false) << std::optional<Point>(Point{16, 0}) << Point{20, 0}
            << 20.0 << Point{26, 0};
        QTest::newRow("R 16 r 4 inside")
            << curve("16", "4", "1", true) << std::optional<Point>(Point{16, 0}) << Point{12, 0}
            << 12.0 << Point{6, 0};
        // The centre beyond the fixed one: the contact stays at R, on the
        // far side of the fixed centre from the wheel's.
        QTest::newRow("R 4 r 16 inside")
            << curve("4", "16", "1", true) << std::optional<Point>(Point{4, 0}) << Point{-12, 0}
            << 12.0 << Point{-36, 0};
        QTest::newRow("R 4 r 4 inside") << curve("4", "4", "1", true) << std::optional<Point>()
                                        << Point{0, 0} << 0.0 << Point{-6, 0};
    }
    void atStart() {
        QFETCH(PanelSettings, settings);
        QFETCH(std::optional<Point>, contact);
        QFETCH(Point, center);
        QFETCH(double, pathRadius);
        QFETCH(Point, pen);
        // An earlier run's arc is left in the state until the next run: it
        // must not count once Setting has put the wheel back.
        PlaneShown shown = afterRun(settings, 0);
        shown.rolled = 1000;
        const ExplainGeometry g = ExplainGeometry::of(shown, false);
        QCOMPARE(g.contact.has_value(), contact.has_value());
        if (contact) {
            QCOMPARE(g.contact->x, contact->x);
            QCOMPARE(g.contact->y, contact->y);
        }
        QCOMPARE(g.wheelCenter.x, center.x);
        QCOMPARE(g.wheelCenter.y, center.y);
        QCOMPARE(g.pathRadius, pathRadius);
        QCOMPARE(g.penTip.x, pen.x);
        QCOMPARE(g.penTip.y, pen.y);
        QCOMPARE(g.wheelTurns, 0.0);
    }

    // Part of the course and all of it: the turns are the rolling step's
    // two rotations over the arc rolled (5 once round outside the default,
    // 3 inside), and wherever the wheel stands the contact lies on both
    // circles and the centre on its path.
    void alongTheCourse_data() {
        QTest::addColumn<PanelSettings>("settings");
        QTest::addColumn<long long>("steps");
        QTest::addColumn<double>("turns");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<Point>("contact");
        QTest::newRow("default outside, whole course")
            << curve("16", "4", "1", false) << -1LL << 5.0
            << "the wheel has turned 5.0 times about its centre" << Point{16, 0};
        QTest::newRow("default inside, whole course")
            << curve("16", "4", "1", true) << -1LL << 3.0
            << "the wheel has turned 3.0 times about its centre" << Point{16, 0};
        // 320 steps of pi / 10 once round: 80 steps are a quarter.
        QTest::newRow("default outside, a quarter")
            << curve("16", "4", "1", false) << 80LL << 1.25
            << "the wheel has turned 1.2 times about its centre" << Point{0, 16};
        QTest::newRow("default inside, half")
            << curve("16", "4", "1", true) << 160LL << 1.5
            << "the wheel has turned 1.5 times about its centre" << Point{-16, 0};
        QTest::newRow("R 16 r 6.4 outside, 2 turns")
            << curve("16", "6.4", "2", false) << -1LL << 7.0
            << "the wheel has turned 7.0 times about its centre" << Point{16, 0};
        QTest::newRow("R 16 r 6.4 inside, 2 turns")
            << curve("16", "6.4", "2", true) << -1LL << 3.0
            << "the wheel has turned 3.0 times about its centre" << Point{16, 0};
        QTest::newRow("R 4 r 16 inside, whole course")
            << curve("4", "16", "1", true) << -1LL << 0.75
            << "the wheel has turned 0.7 times about its centre" << Point{4, 0};
    }
    void alongTheCourse() {
        QFETCH(PanelSettings, settings);
        QFETCH(long long, steps);
        QFETCH(double, turns);
        QFETCH(QString, counter);
        QFETCH(Point, contact);
        const PlaneShown shown = afterRun(settings, steps);
        const ExplainGeometry g = ExplainGeometry::of(shown, true);
        QVERIFY2(near(g.wheelTurns, turns), qPrintable(QString::number(g.wheelTurns, 'g', 17)));
        QCOMPARE(QString::fromStdString(wheelTurnsSentence(g.wheelTurns)), counter);
        QVERIFY(g.contact);
        QVERIFY2(std::fabs(g.contact->x - contact.x) < 1e-9 &&
                     std::fabs(g.contact->y - contact.y) < 1e-9,
                 qPrintable(QStringLiteral("%1, %2").arg(g.contact->x).arg(g.contact->y)));
        const double R = std::stod(settings.bigR);
        const double r = std::stod(settings.smallR);
        const auto distance = [](TVector a, TVector b) { return std::hypot(a.x - b.x, a.y - b.y); };
        QVERIFY(near(distance(*g.contact, g.fixedCenter), R));
        QVERIFY(near(distance(*g.contact, g.wheelCenter), r));
        QVERIFY(near(distance(g.wheelCenter, g.fixedCenter), g.pathRadius));
        QVERIFY(near(distance(g.penTip, g.wheelCenter), r * std::stod(settings.pen)));
    }

    // The counter cuts to tenths: a wheel short of a tenth has not done it,
    // except by the last places the summed arc loses.
    void counterWords_data() {
        QTest::addColumn<double>("turns");
        QTest::addColumn<QString>("words");
        QTest::newRow("0") << 0.0 << "0.0";
        QTest::newRow("0.09") << 0.09 << "0.0";
        QTest::newRow("4.96") << 4.96 << "4.9";
        QTest::newRow("5 less 1e-12") << 5 - 1e-12 << "5.0";
        QTest::newRow("12.75") << 12.75 << "12.7";
        QTest::newRow("1e6") << 1e6 << "1000000.0";
    }
    void counterWords() {
        QFETCH(double, turns);
        QFETCH(QString, words);
        QCOMPARE(QString::fromStdString(wheelTurnsSentence(turns)),
                 QStringLiteral("the wheel has turned %1 times about its centre").arg(words));
    }

    // No Setting yet, or a radius of 0 (no run can move such a wheel): no
    // failure, no turns.
    void degenerate() {
        const ExplainGeometry none = ExplainGeometry::of(PlaneShown{}, true);
        QVERIFY(!none.contact);
        QCOMPARE(none.wheelTurns, 0.0);
        PlaneShown zero = afterRun(curve("0", "4", "1", false), 0);
        zero.rolled = 10;
        const ExplainGeometry g = ExplainGeometry::of(zero, true);
        QCOMPARE(g.wheelTurns, 0.0);
        QVERIFY(g.contact);
        QCOMPARE(g.contact->x, 0.0);
    }
};

QTEST_APPLESS_MAIN(TestExplainGeometry)
#include "tst_explaingeometry.moc"
