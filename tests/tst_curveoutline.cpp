#include <QtTest>

#include <cmath>

#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/CurveOutline.h"

namespace {

PanelSettings settingsOf(const char* bigR, const char* smallR, const char* pen, bool inside) {
    PanelSettings s;
    s.bigR = bigR;
    s.smallR = smallR;
    s.pen = pen;
    s.inside = inside;
    return s;
}

CurveOutline outlineOf(const PanelSettings& s) {
    return outlineOfCurve(s, computeCurveFacts(s));
}

double distance(const CurveOutline::Point& p) {
    return std::hypot(p.x, p.y);
}

// Local maxima of the distance from the fixed centre along the closed
// polyline: one a lobe.
int farthestPoints(const CurveOutline& o) {
    const auto& p = o.points;
    const std::size_t n = p.size() - 1; // the last point is the first
    int count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double before = distance(p[(i + n - 1) % n]);
        const double here = distance(p[i]);
        const double after = distance(p[(i + 1) % n]);
        if (here > before && here >= after) {
            ++count;
        }
    }
    return count;
}

} // namespace

class TestCurveOutline : public QObject {
    Q_OBJECT

private slots:
    void closedCurvesLieOnTheCurve_data();
    void closedCurvesLieOnTheCurve();
    void cuspsTouchTheFixedCircle_data();
    void cuspsTouchTheFixedCircle();
    void noCurveSaysWhy_data();
    void noCurveSaysWhy();
    void tooLongACurveIsCutAndSaysSo();
};

// Every point lies between the two circles the two arms bound, |d| - |h| and
// |d| + |h| from the fixed centre; the curve ends where it began; its chords
// are short enough to look smooth; and it has the lobes the facts count.
void TestCurveOutline::closedCurvesLieOnTheCurve_data() {
    QTest::addColumn<QString>("bigR");
    QTest::addColumn<QString>("smallR");
    QTest::addColumn<QString>("pen");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<int>("lobes");
    QTest::addColumn<int>("turns");
    QTest::newRow("default 16 4 1.5 out") << "16"
                                          << "4"
                                          << "1.5" << false << 4 << 1;
    QTest::newRow("48 18 1.5 out") << "48"
                                   << "18"
                                   << "1.5" << false << 8 << 3;
    QTest::newRow("cardioid 5 5 1 out") << "5"
                                        << "5"
                                        << "1" << false << 1 << 1;
    QTest::newRow("nephroid 10 5 1 out") << "10"
                                         << "5"
                                         << "1" << false << 2 << 1;
    QTest::newRow("deltoid 15 5 1 in") << "15"
                                       << "5"
                                       << "1" << true << 3 << 1;
    QTest::newRow("astroid 20 5 1 in") << "20"
                                       << "5"
                                       << "1" << true << 4 << 1;
    QTest::newRow("ellipse 10 5 0.5 in") << "10"
                                         << "5"
                                         << "0.5" << true << 2 << 1;
    QTest::newRow("wheel larger 10 14 0.7 in") << "10"
                                               << "14"
                                               << "0.7" << true << 5 << 7;
    QTest::newRow("negative pen 16 4 -1.5 out") << "16"
                                                << "4"
                                                << "-1.5" << false << 4 << 1;
    QTest::newRow("many lobes 1000 1 1.5 out") << "1000"
                                               << "1"
                                               << "1.5" << false << 1000 << 1;
}

void TestCurveOutline::closedCurvesLieOnTheCurve() {
    QFETCH(QString, bigR);
    QFETCH(QString, smallR);
    QFETCH(QString, pen);
    QFETCH(bool, inside);
    QFETCH(int, lobes);
    QFETCH(int, turns);
    const PanelSettings s =
        settingsOf(qPrintable(bigR), qPrintable(smallR), qPrintable(pen), inside);
    const CurveOutline o = outlineOf(s);
    QVERIFY2(o.whole(), o.word.c_str());
    QVERIFY(o.points.size() <= CurveOutline::kMaxPoints);
    QCOMPARE(o.turnsToClose, std::uint64_t(turns));
    QCOMPARE(o.turnsShown, double(turns));
    QCOMPARE(o.fixedRadius, bigR.toDouble());

    const double R = bigR.toDouble();
    const double r = smallR.toDouble();
    const double d = std::fabs(inside ? R - r : R + r);
    const double h = std::fabs(pen.toDouble()) * r;
    const double slack = 1e-9 * (d + h);
    for (const CurveOutline::Point& p : o.points) {
        const double at = distance(p);
        QVERIFY2(at >= std::fabs(d - h) - slack && at <= d + h + slack,
                 qPrintable(QString("%1 from the centre").arg(at)));
        QVERIFY(p.x >= o.left && p.x <= o.right && p.y >= o.bottom && p.y <= o.top);
    }
    // The wheel starts on the positive x axis.
    QCOMPARE(o.points.front().x,
             inside ? (R - r) - pen.toDouble() * r : R + r + pen.toDouble() * r);
    QCOMPARE(o.points.front().y, 0.0);
    QCOMPARE(o.points.back().x, o.points.front().x);
    QCOMPARE(o.points.back().y, o.points.front().y);
    // The sampling reaches both circles that bound the curve.
    double nearest = d + h;
    double farthest = 0;
    for (const CurveOutline::Point& p : o.points) {
        nearest = std::min(nearest, distance(p));
        farthest = std::max(farthest, distance(p));
    }
    QVERIFY2(farthest > (d + h) * (1 - 1e-3), qPrintable(QString::number(farthest)));
    QVERIFY2(nearest < std::fabs(d - h) + 1e-3 * (d + h), qPrintable(QString::number(nearest)));
    double longest = 0;
    for (std::size_t i = 1; i < o.points.size(); ++i) {
        longest = std::max(longest, std::hypot(o.points[i].x - o.points[i - 1].x,
                                               o.points[i].y - o.points[i - 1].y));
    }
    QVERIFY2(longest < 0.1 * (d + h), qPrintable(QString::number(longest)));
    QCOMPARE(farthestPoints(o), lobes);

    // The area the curve sweeps, counted with its sign: for
    // z(t) = d e^(it) + h e^(ikt) over b whole turns it is pi b (d^2 + k h^2),
    // which tells an arm turning the wrong way from the right one.
    const double p = pen.toDouble();
    const double sd = inside ? R - r : R + r;
    const double sh = inside ? -p * r : p * r;
    const double k = inside ? (r - R) / r : (R + r) / r;
    const double expected = M_PI * turns * (sd * sd + k * sh * sh);
    double area = 0;
    for (std::size_t i = 1; i < o.points.size(); ++i) {
        area += o.points[i - 1].x * o.points[i].y - o.points[i].x * o.points[i - 1].y;
    }
    area /= 2;
    QVERIFY2(std::fabs(area - expected) < 0.01 * std::fabs(expected),
             qPrintable(QString("area %1, not %2").arg(area).arg(expected)));
}

// With the pen on the rim the lobes end in cusps on the fixed circle: the
// curve comes within a hair of it once a lobe and never crosses it.
void TestCurveOutline::cuspsTouchTheFixedCircle_data() {
    QTest::addColumn<QString>("bigR");
    QTest::addColumn<QString>("smallR");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<int>("cusps");
    QTest::newRow("cardioid 5 5 out") << "5"
                                      << "5" << false << 1;
    QTest::newRow("nephroid 10 5 out") << "10"
                                       << "5" << false << 2;
    QTest::newRow("deltoid 15 5 in") << "15"
                                     << "5" << true << 3;
    QTest::newRow("astroid 20 5 in") << "20"
                                     << "5" << true << 4;
}

void TestCurveOutline::cuspsTouchTheFixedCircle() {
    QFETCH(QString, bigR);
    QFETCH(QString, smallR);
    QFETCH(bool, inside);
    QFETCH(int, cusps);
    const CurveOutline o = outlineOf(settingsOf(qPrintable(bigR), qPrintable(smallR), "1", inside));
    QVERIFY2(o.whole(), o.word.c_str());
    const double R = o.fixedRadius;
    int touching = 0;
    bool near = false;
    for (std::size_t i = 0; i + 1 < o.points.size(); ++i) {
        const double gap = std::fabs(distance(o.points[i]) - R);
        QVERIFY(inside ? distance(o.points[i]) <= R * (1 + 1e-12)
                       : distance(o.points[i]) >= R * (1 - 1e-12));
        const bool nowNear = gap < 1e-3 * R;
        touching += nowNear && !near;
        near = nowNear;
    }
    // The start is a cusp; a run of near points through the end joins it.
    if (near && std::fabs(distance(o.points.front()) - R) < 1e-3 * R) {
        --touching;
    }
    QCOMPARE(touching, cusps);
}

// Nothing to draw: the word is the facts' own.
void TestCurveOutline::noCurveSaysWhy_data() {
    QTest::addColumn<QString>("bigR");
    QTest::addColumn<QString>("smallR");
    QTest::addColumn<QString>("pen");
    QTest::addColumn<QString>("word");
    QTest::newRow("r 1.0000000001") << "16"
                                    << "1.0000000001"
                                    << "1.5"
                                    << "The curve does not close within 10^9 turns.";
    QTest::newRow("R 1e999") << "1e999"
                             << "4"
                             << "1.5"
                             << "No curve: R \"1e999\" cannot be read: ";
    QTest::newRow("r 0") << "16"
                         << "0"
                         << "1.5"
                         << "No curve: r is 0: a wheel of no size draws nothing.";
    QTest::newRow("R -16") << "-16"
                           << "4"
                           << "1.5"
                           << "No curve: R is negative (-16)";
    QTest::newRow("R 1e300 r 1e-300") << "1e300"
                                      << "1e-300"
                                      << "1.5"
                                      << "No curve: the numbers are too large to draw.";
    QTest::newRow("pen 1e999") << "16"
                               << "4"
                               << "1e999"
                               << "No curve: Length of the Pen \"1e999\" cannot be read: ";
}

void TestCurveOutline::noCurveSaysWhy() {
    QFETCH(QString, bigR);
    QFETCH(QString, smallR);
    QFETCH(QString, pen);
    QFETCH(QString, word);
    const CurveOutline o =
        outlineOf(settingsOf(qPrintable(bigR), qPrintable(smallR), qPrintable(pen), false));
    QVERIFY(!o.whole());
    QVERIFY(o.points.empty());
    QVERIFY2(QString::fromStdString(o.word).startsWith(word), o.word.c_str());
}

// A curve that needs more points than the cap is drawn for the turns the cap
// allows, at the same density, and the word says how far.
void TestCurveOutline::tooLongACurveIsCutAndSaysSo() {
    // 16 / 4.0001 = 160000 / 40001: closed after 40001 turns.
    const CurveOutline o = outlineOf(settingsOf("16", "4.0001", "1.5", false));
    QVERIFY(!o.whole());
    QCOMPARE(o.points.size(), CurveOutline::kMaxPoints);
    QCOMPARE(o.turnsToClose, std::uint64_t(40001));
    QVERIFY2(QString::fromStdString(o.word).contains(
                 QRegularExpression("^Only the first [0-9.]+ of 40001 turns")),
             o.word.c_str());
    // The same chords as the default curve gets, which is nearly the same.
    const CurveOutline whole = outlineOf(settingsOf("16", "4", "1.5", false));
    const auto chord = [](const CurveOutline& c) {
        return std::hypot(c.points[1].x - c.points[0].x, c.points[1].y - c.points[0].y);
    };
    QVERIFY(std::fabs(chord(o) - chord(whole)) < 0.01 * chord(whole));
    const double perTurn = double(whole.points.size() - 1);
    QVERIFY2(std::fabs(o.turnsShown - double(o.points.size() - 1) / perTurn) < 0.01 * o.turnsShown,
             qPrintable(QString::number(o.turnsShown)));
    const double R = 16, r = 4.0001;
    for (const CurveOutline::Point& p : o.points) {
        QVERIFY(distance(p) <= R + r + 1.5 * r + 1e-9);
    }
}

QTEST_MAIN(TestCurveOutline)
#include "tst_curveoutline.moc"
