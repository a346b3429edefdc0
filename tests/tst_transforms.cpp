/*
 * Checks the arithmetic that moves a rolling circle: points are row vectors {x, y, 1} multiplied
 * by 3 x 3 matrices on their right. Rotations are compared bit for bit with a table of rounded
 * sines and cosines. Rolling is judged by its result: many small steps carry the circle's centre
 * and a rim point around, and the course must close with the right number of loops. The other
 * tests hold the rules callers rely on, such as the order of a product, results that overwrite an
 * input, and a matrix left untouched by a failed step. The tests share no state beyond constants.
 */
#include <QTest>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "Graph2d_2006/FloatCheck.h"
#include "Graph2d_2006/Transforms.h"

namespace {

// The same double as the "pi rounded" row of the table below.
constexpr double kPi = 3.141592653589793;

// Compares x and y each within the tolerance and ignores w, which tests check apart. A NaN
// coordinate makes the comparison false, so it never counts as near.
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
    // Goes far below zero when a point's w leaves 1, so that one comparison of the count reports
    // that too.
    int loops = 0;
};

// Stretches the ray from c through p: factor 1 gives p itself, and centre 20 with rim 24 at factor
// 1.5 gives 20 + 4 * 1.5 = 26.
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
        // The matrix depends on where the centre is now, so it is built anew for each step. Both
        // points must then go through the same matrix, or the rim would leave its circle.
        RollStepMat({0, 0, 1}, centre, bigR, smallR, 0.1 * kPi, inside, m);
        VecTimesMat(centre, m, centre);
        VecTimesMat(rim, m, rim);
        const TVector pen = penOf(centre, rim, 1.5);
        const double angle = std::atan2(pen.y, pen.x);
        // The remainder folds the difference into -pi to pi. Without it, crossing from 3.1 to -3.1
        // would look like a large backward step of -6.2 instead of a forward one of about 0.08.
        const double delta = std::remainder(angle - prevAngle, 2 * kPi);
        prevAngle = angle;
        // Only the first backward step of a run counts, so a loop that spans many steps is counted
        // once.
        if (delta < 0 && !backward) {
            ++course.loops;
        }
        backward = delta < 0;
        if (centre.w != 1 || rim.w != 1) {
            // Low enough to stay wrong: the 320 steps used below can add at most 160 loops, so the
            // count cannot climb back to 4.
            course.loops = -1000;
        }
    }
    course.centre = centre;
    course.rim = rim;
    course.lastPen = penOf(centre, rim, 1.5);
    return course;
}

// Comparing bits tells -0 from 0, which == does not, and leaves no tolerance for an error in the
// last place. The copy through memcpy is the defined way to read them.
std::uint64_t bitsOf(double d) {
    std::uint64_t b = 0;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// Angles with their sine and cosine rounded to nearest from the exact values
// (computed apart, with bc -l at 80 digits and with 4000-bit arithmetic).
// The first seven are angles where the C library's sine or cosine misses by
// one unit in the last place, with FMA, without it, or both.
struct Rounded {
    const char* name;
    double angle;
    double sine;
    double cosine;
};
// Hexadecimal literals give each double exactly. The sine in the "pi rounded" row is not 0 because
// that double falls just short of pi, and for the tiny angles the sine rounds to the angle itself.
constexpr Rounded kRounded[] = {
    {"-0x1.c2ae5e9aeda4cp+1", -0x1.c2ae5e9aeda4cp+1, 0x1.7b353699e69ddp-2, -0x1.db9953efc1fa7p-1},
    {"0x1.36c81baa28e6ep+1", 0x1.36c81baa28e6ep+1, 0x1.4f23840c83be7p-1, -0x1.8312dc4ec4cb9p-1},
    {"-0x1.4787bca2735c4p+0", -0x1.4787bca2735c4p+0, -0x1.ea6b0bd5470d3p-1, 0x1.262b97a830e99p-2},
    {"0x1.14f6259f59a2p+0", 0x1.14f6259f59a2p+0, 0x1.c403f7b0dcf7ap-1, 0x1.e0f0d1c14d28bp-2},
    {"-0x1.52a468bcd646cp+708", -0x1.52a468bcd646cp+708, -0x1.ac058b399bc09p-1,
     0x1.18f7198691d5bp-1},
    {"-0x1.1a95037e7ff64p+664", -0x1.1a95037e7ff64p+664, 0x1.fbc35f269c541p-1,
     0x1.06ec87a4b8bb3p-3},
    {"0x1.17ff263bbc2fdp+159", 0x1.17ff263bbc2fdp+159, 0x1.da2e4fc783a04p-1, 0x1.823ef1d56b82fp-2},
    {"pi/2 rounded", 0x1.921fb54442d18p+0, 1.0, 0x1.1a62633145c07p-54},
    {"pi rounded", 0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53, -1.0},
    {"largest double", 0x1.fffffffffffffp+1023, 0x1.452fc98b34e97p-8, -0x1.fffe62ecfab75p-1},
    {"2^-27", 0x1p-27, 0x1p-27, 1.0},
    {"smallest normal", 0x1p-1022, 0x1p-1022, 1.0},
    {"smallest subnormal", 0x1p-1074, 0x1p-1074, 1.0},
    {"-0", -0.0, -0.0, 1.0},
};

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
        // For the centre (3,-2), the point (4,-2) one unit to the right has to land one unit
        // above, at (3,-1).
        VecTimesMat({sx + 1, sy, 1}, m, a);
        QVERIFY(near(a, sx, sy + 1));
        // A second direction is needed: a mirror swapping the axes would also send right to up,
        // but it would send up to right, not left.
        VecTimesMat({sx, sy + 1, 1}, m, a);
        QVERIFY(near(a, sx - 1, sy));
        QCOMPARE(a.w, 1.0);
        // The centre stays where it is.
        VecTimesMat({sx, sy, 1}, m, a);
        QVERIFY(near(a, sx, sy));
    }

    // The rotation's entries are the sine and cosine correctly rounded, the
    // same bits on every processor; the sign of a zero angle is kept.
    void rotationIsCorrectlyRounded_data() {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("sine");
        QTest::addColumn<double>("cosine");
        for (const Rounded& r : kRounded) {
            QTest::newRow(r.name) << r.angle << r.sine << r.cosine;
        }
    }
    void rotationIsCorrectlyRounded() {
        QFETCH(double, angle);
        QFETCH(double, sine);
        QFETCH(double, cosine);
        TMatrix m;
        RotationMat(m, angle);
        QCOMPARE(bitsOf(m[0][0]), bitsOf(cosine));
        QCOMPARE(bitsOf(m[0][1]), bitsOf(sine));
        // For the angle -0 the sine is -0, so this entry has to be +0.
        QCOMPARE(bitsOf(m[1][0]), bitsOf(-sine));
        QCOMPARE(bitsOf(m[1][1]), bitsOf(cosine));
    }

    // Angles again, in another order and interleaved: a result never depends
    // on the angles before it.
    void rotationDependsOnTheAngleAlone() {
        constexpr int n = sizeof kRounded / sizeof kRounded[0];
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < n; ++i) {
                // With 14 rows, stepping by 5 visits each row once a round (0, 5, 10, 1, 6, ...),
                // and each round starts one row later. If the table grew to a multiple of 5, some
                // rows would be skipped within a round.
                const Rounded& r = kRounded[(i * 5 + round) % n];
                TMatrix m;
                RotationMat(m, r.angle);
                QCOMPARE(bitsOf(m[0][0]), bitsOf(r.cosine));
                QCOMPARE(bitsOf(m[0][1]), bitsOf(r.sine));
            }
        }
    }

    void rotationOfANonFiniteAngle_data() {
        QTest::addColumn<double>("angle");
        QTest::newRow("+inf") << std::numeric_limits<double>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
    }
    void rotationOfANonFiniteAngle() {
        QFETCH(double, angle);
        TMatrix m;
        RotationMat(m, angle);
        // A non-finite angle is no error here: the entries become NaN, while the corner that
        // carries w stays 1.
        QVERIFY(std::isnan(m[0][0]));
        QVERIFY(std::isnan(m[0][1]));
        QCOMPARE(m[2][2], 1.0);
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
        // The origin first moves to (1,0) and then turns to (0,1). In the other order the turn
        // would leave it in place and it would end at (1,0).
        QVERIFY(near(v, 0, 1));
    }

    void resultMayAliasAnInput() {
        TMatrix m;
        RotationAbout({2, 3, 1}, m, 0.7);
        TVector v{5, -1, 1};
        TVector expected;
        VecTimesMat(v, m, expected);
        // Input and result are one vector: y must be computed from the old x, not from the one
        // just written.
        VecTimesMat(v, m, v);
        QCOMPARE(v, expected);

        TMatrix a = m;
        TMatrix square;
        MatTimesMat(m, m, square);
        // Here both factors and the result are the same matrix, so no entry may be overwritten
        // while a later one still needs it.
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
        // The centre starts at 16 + 4 = 20 outside and 16 - 4 = 12 inside. The rim point lies on
        // the side away from the contact, so the pen starts at 20 + 6 = 26 or 12 - 6 = 6.
        QTest::newRow("outside") << false << 20.0 << 24.0 << 26.0;
        QTest::newRow("inside") << true << 12.0 << 8.0 << 6.0;
    }
    void closedCourses() {
        QFETCH(bool, inside);
        QFETCH(double, cx);
        QFETCH(double, rx);
        QFETCH(double, penX);
        // A step is a length along the fixed circle: 320 * 0.1 pi = 32 pi, once around radius 16.
        // The small circle's circumference is 8 pi, so it turns past the contact four times, each
        // giving one loop.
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
        // With a last column of 0, 0, 1 the product's w is x * 0 + y * 0 + 1, so it cannot drift
        // over many steps. Against 0.0, QCOMPARE's relative tolerance leaves no room.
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
        // The step is divided by the radii: 0.1 / 0 is a division by zero, while 0 / 0 in the rows
        // with step 0 is an invalid operation.
        QTest::newRow("BigR 0") << 0.0 << 4.0 << 0.1 << "Floating point division by zero";
        QTest::newRow("SmallR 0") << 16.0 << 0.0 << 0.1 << "Floating point division by zero";
        QTest::newRow("BigR 0, step 0") << 0.0 << 4.0 << 0.0 << "Invalid floating point operation";
        QTest::newRow("SmallR 0, step 0")
            << 16.0 << 0.0 << 0.0 << "Invalid floating point operation";
        // 1e300 / 1e-300 would be 1e600, beyond the largest double, though both operands are
        // finite.
        QTest::newRow("angle beyond range") << 1e-300 << 4.0 << 1e300 << "Floating point overflow";
    }
    void rollStepFailures() {
        QFETCH(double, bigR);
        QFETCH(double, smallR);
        QFETCH(double, step);
        QFETCH(QString, message);
        TMatrix m;
        // A value a roll step would not leave there by chance, so a matrix reset or partly written
        // before the failure shows up.
        m[1][1] = 42;
        const TMatrix before = m;
        try {
            RollStepMat({0, 0, 1}, {20, 0, 1}, bigR, smallR, step, false, m);
            QFAIL("no failure");
        } catch (const FloatError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
        // The step either gives a whole matrix or throws and leaves the caller's as it was.
        QCOMPARE(m, before);
    }
};

// Only arithmetic is tested, so no application object is made.
QTEST_APPLESS_MAIN(TestTransforms)
#include "tst_transforms.moc"
