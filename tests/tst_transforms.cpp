#include <QTest>

#include <cmath>

#include "Graph2d_2006/FloatCheck.h"
#include "Graph2d_2006/Transforms.h"

namespace {

constexpr double kPi = 3.141592653589793;

bool near(TVector a, double x, double y, double tol = 1e-9) {
    return std::fabs(a.x - x) <= tol && std::fabs(a.y - y) <= tol;
}

// Rolls (centre, rim point) steps times and returns the pen at 1.5 radii along
// the ray, sampling its polar angle about the origin to count loops.
struct Course {
    TVector centre;
    TVector rim;
    TVector firstPen;
    TVector lastPen;
    int loops = 0;
};

TVector penOf(TVector c, TVector p, double factor) {
    return {c.x + (p.x - c.x) * factor, c.y + (p.y - c.y) * factor, 1};
}

Course roll(TVector centre, TVector rim, double bigR, double smallR, bool inside, int steps) {
    Course course;
    course.firstPen = penOf(centre, rim, 1.5);
    // A loop of the trochoid is where the pen moves against the direction
    // of the revolution: count the runs of backward steps.
    double prevAngle = std::atan2(course.firstPen.y, course.firstPen.x);
    bool backward = false;
    for (int i = 0; i < steps; ++i) {
        TMatrix m;
        RollStepMat({0, 0, 1}, centre, bigR, smallR, 0.1 * kPi, inside, m);
        VecTimesMat(centre, m, centre);
        VecTimesMat(rim, m, rim);
        const TVector pen = penOf(centre, rim, 1.5);
        const double angle = std::atan2(pen.y, pen.x);
        const double delta = std::remainder(angle - prevAngle, 2 * kPi);
        prevAngle = angle;
        if (delta < 0 && !backward) {
            ++course.loops;
        }
        backward = delta < 0;
        if (centre.w != 1 || rim.w != 1) {
            course.loops = -1000;
        }
    }
    course.centre = centre;
    course.rim = rim;
    course.lastPen = penOf(centre, rim, 1.5);
    return course;
}

} // namespace

class TestTransforms : public QObject {
    Q_OBJECT
private slots:
    void quarterTurnAboutAPoint_data() {
        QTest::addColumn<double>("sx");
        QTest::addColumn<double>("sy");
        QTest::newRow("origin") << 0.0 << 0.0;
        QTest::newRow("(3,-2)") << 3.0 << -2.0;
        QTest::newRow("(-100,40.5)") << -100.0 << 40.5;
    }
    void quarterTurnAboutAPoint() {
        QFETCH(double, sx);
        QFETCH(double, sy);
        TMatrix m;
        RotationAbout({sx, sy, 1}, m, kPi / 2);
        TVector a;
        VecTimesMat({sx + 1, sy, 1}, m, a);
        QVERIFY(near(a, sx, sy + 1));
        VecTimesMat({sx, sy + 1, 1}, m, a);
        QVERIFY(near(a, sx - 1, sy));
        QCOMPARE(a.w, 1.0);
        // The centre stays where it is.
        VecTimesMat({sx, sy, 1}, m, a);
        QVERIFY(near(a, sx, sy));
    }

    void matrixProductOrder() {
        // Translate then rotate differs from rotate then translate: the
        // product must apply its left factor first to a row vector.
        TMatrix t;
        TMatrix r;
        TMatrix tr;
        TranslationMat({1, 0, 1}, t);
        RotationMat(r, kPi / 2);
        MatTimesMat(t, r, tr);
        TVector v;
        VecTimesMat({0, 0, 1}, tr, v);
        QVERIFY(near(v, 0, 1));
    }

    void resultMayAliasAnInput() {
        TMatrix m;
        RotationAbout({2, 3, 1}, m, 0.7);
        TVector v{5, -1, 1};
        TVector expected;
        VecTimesMat(v, m, expected);
        VecTimesMat(v, m, v);
        QCOMPARE(v, expected);

        TMatrix a = m;
        TMatrix square;
        MatTimesMat(m, m, square);
        MatTimesMat(a, a, a);
        QCOMPARE(a, square);
    }

    void zeroStepIsIdentity_data() {
        QTest::addColumn<bool>("inside");
        QTest::newRow("outside") << false;
        QTest::newRow("inside") << true;
    }
    void zeroStepIsIdentity() {
        QFETCH(bool, inside);
        TMatrix m;
        RollStepMat({0, 0, 1}, {20, 0, 1}, 16, 4, 0, inside, m);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                QVERIFY(std::fabs(m[i][j] - (i == j ? 1.0 : 0.0)) < 1e-15);
            }
        }
    }

    void closedCourses_data() {
        QTest::addColumn<bool>("inside");
        QTest::addColumn<double>("cx");
        QTest::addColumn<double>("rx");
        QTest::addColumn<double>("penX");
        QTest::newRow("outside") << false << 20.0 << 24.0 << 26.0;
        QTest::newRow("inside") << true << 12.0 << 8.0 << 6.0;
    }
    void closedCourses() {
        QFETCH(bool, inside);
        QFETCH(double, cx);
        QFETCH(double, rx);
        QFETCH(double, penX);
        const Course c = roll({cx, 0, 1}, {rx, 0, 1}, 16, 4, inside, 320);
        QVERIFY(near(c.firstPen, penX, 0));
        QVERIFY2(near(c.centre, cx, 0, 1e-9), qPrintable(QString::number(c.centre.x, 'g', 17)));
        QVERIFY(near(c.rim, rx, 0, 1e-9));
        QVERIFY(near(c.lastPen, penX, 0, 1e-9));
        QCOMPARE(c.loops, 4);
    }

    void wStaysExactlyOne() {
        TMatrix m;
        RollStepMat({1.25, -3, 1}, {7, 2, 1}, 3.3, 0.7, 0.37, false, m);
        QCOMPARE(m[0][2], 0.0);
        QCOMPARE(m[1][2], 0.0);
        QCOMPARE(m[2][2], 1.0);
        TVector v;
        VecTimesMat({123.456, -7.89, 1}, m, v);
        QCOMPARE(v.w, 1.0);
    }

    void rollStepFailures_data() {
        QTest::addColumn<double>("bigR");
        QTest::addColumn<double>("smallR");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("BigR 0") << 0.0 << 4.0 << 0.1 << "Floating point division by zero";
        QTest::newRow("SmallR 0") << 16.0 << 0.0 << 0.1 << "Floating point division by zero";
        QTest::newRow("BigR 0, step 0") << 0.0 << 4.0 << 0.0 << "Invalid floating point operation";
        QTest::newRow("SmallR 0, step 0")
            << 16.0 << 0.0 << 0.0 << "Invalid floating point operation";
        QTest::newRow("angle beyond range") << 1e-300 << 4.0 << 1e300 << "Floating point overflow";
    }
    void rollStepFailures() {
        QFETCH(double, bigR);
        QFETCH(double, smallR);
        QFETCH(double, step);
        QFETCH(QString, message);
        TMatrix m;
        m[1][1] = 42;
        const TMatrix before = m;
        try {
            RollStepMat({0, 0, 1}, {20, 0, 1}, bigR, smallR, step, false, m);
            QFAIL("no failure");
        } catch (const FloatError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
        QCOMPARE(m, before);
    }
};

QTEST_APPLESS_MAIN(TestTransforms)
#include "tst_transforms.moc"
