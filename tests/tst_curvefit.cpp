#include <QtTest>

#include <cmath>

#include "ControlPanel/FieldText.h"
#include "ControlPanel/RollRun.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/CurveFit.h"
#include "Graph2d_2006/RasterPlane.h"

namespace {

// Pixels next to the border that must stay white: the whole figure keeps
// clear of the edge, not only inside it.
constexpr int kClear = 4;

struct Reach {
    // Distance of the nearest drawn pixel from each side of the image.
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    bool anything = false;
};

Reach reachOf(const Raster& raster) {
    Reach out;
    int minX = raster.width();
    int maxX = -1;
    int minY = raster.height();
    int maxY = -1;
    for (int y = 0; y < raster.height(); ++y) {
        const std::uint8_t* row = raster.scanLine(y);
        for (int x = 0; x < raster.width(); ++x) {
            const std::uint8_t* p = row + 3 * x;
            if (p[0] != 255 || p[1] != 255 || p[2] != 255) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    out.anything = maxX >= 0;
    out.left = minX;
    out.right = raster.width() - 1 - maxX;
    out.top = minY;
    out.bottom = raster.height() - 1 - maxY;
    return out;
}

// Whether anything is drawn within kClear pixels of the border.
bool nearTheBorder(const Raster& raster) {
    for (int y = 0; y < raster.height(); ++y) {
        const bool edgeRow = y < kClear || y >= raster.height() - kClear;
        const std::uint8_t* row = raster.scanLine(y);
        for (int x = 0; x < raster.width(); ++x) {
            if (!edgeRow && x == kClear) {
                x = raster.width() - kClear;
            }
            const std::uint8_t* p = row + 3 * x;
            if (p[0] != 255 || p[1] != 255 || p[2] != 255) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class TestCurveFit : public QObject {
    Q_OBJECT

private slots:
    void settingAndStartShowItAll_data();
    void settingAndStartShowItAll();
    void boundsAsThePanelWritesThem_data();
    void boundsAsThePanelWritesThem();
    void noCurveNoFit_data();
    void noCurveNoFit();
};

// After the fit, Setting and a run over the whole closed curve, every line
// kept, draw nothing within a few pixels of the border, the wheel at every
// step included (it stands on the plane during each step's wait); and the
// figure fills the window, reaching within a fifth of its half-width of one
// side.
void TestCurveFit::settingAndStartShowItAll_data() {
    QTest::addColumn<QString>("R");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("pen");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    auto row = [](const char* tag, const char* R, const char* r, const char* pen, bool inside,
                  int width = kPlaneSize, int height = kPlaneSize) {
        QTest::newRow(tag) << QString(R) << QString(r) << QString(pen) << inside << width << height;
    };
    row("defaults", "16", "4", "1.5", false);
    row("defaults inside", "16", "4", "1.5", true);
    row("r > R outside", "4", "16", "1.5", false);
    row("r > R inside", "4", "16", "1.5", true);
    row("pen in the wheel outside", "16", "4", "0.5", false);
    row("pen in the wheel inside", "16", "6.4", "0.3", true);
    row("pen in the wheel r > R inside", "3", "10", "0.2", true);
    row("pen far out inside", "16", "4", "5", true);
    row("limacon, one lobe", "4", "4", "2", false);
    row("cardioid inside r = 2R", "2", "4", "1", true);
    row("negative pen", "12", "5", "-2.5", false);
    row("small", "0.3", "0.1", "1", false);
    row("large", "1000", "350", "1.2", true);
    row("point", "4", "4", "1.5", true);
    row("plane 800 x 500", "16", "4", "1.5", false, 800, 500);
    row("plane 400 x 700 limacon", "4", "4", "2", false, 400, 700);
}

void TestCurveFit::settingAndStartShowItAll() {
    QFETCH(QString, R);
    QFETCH(QString, r);
    QFETCH(QString, pen);
    QFETCH(bool, inside);
    QFETCH(int, width);
    QFETCH(int, height);
    PanelSettings s;
    s.bigR = R.toStdString();
    s.smallR = r.toStdString();
    s.pen = pen.toStdString();
    s.inside = inside;
    s.solid = true;
    const CurveFacts facts = computeCurveFacts(s);
    QVERIFY(facts.closes);
    s.turns = std::to_string(facts.turnsToClose);
    // About 400 steps a turn round the fixed circle.
    s.speed = std::to_string(readField(s.bigR) / 10);

    const WindowFit fit = fitWindow(s, width, height);
    QVERIFY2(fit.fits(), fit.problem.c_str());
    s = fit.appliedTo(s);
    RasterPlane plane(width, height);
    RollRun run(plane, s.inside, s.clockwise);
    run.setting(s);
    RollRun::Hooks hooks;
    std::uint64_t touching = 0;
    hooks.wait = [&](std::uint64_t step) {
        if (touching == 0 && nearTheBorder(plane.raster())) {
            touching = step;
        }
        return true;
    };
    QCOMPARE(run.roll(hooks), RollRun::End::Covered);
    QVERIFY2(touching == 0,
             qPrintable(QStringLiteral("step %1 draws at the border").arg(touching)));

    const Reach reach = reachOf(plane.raster());
    QVERIFY(reach.anything);
    const QString where = QStringLiteral("x %1 .. %2, y %3 .. %4: free %5 left, %6 right, %7 "
                                         "top, %8 bottom")
                              .arg(fit.x1.c_str(), fit.x2.c_str(), fit.y1.c_str(), fit.y2.c_str())
                              .arg(reach.left)
                              .arg(reach.right)
                              .arg(reach.top)
                              .arg(reach.bottom);
    QVERIFY2(std::min({reach.left, reach.right, reach.top, reach.bottom}) >= kClear,
             qPrintable(where));
    const int tightest = std::min(std::min(reach.left, reach.right) * 2 * height / width,
                                  std::min(reach.top, reach.bottom) * 2);
    QVERIFY2(tightest <= height / 5, qPrintable(where));
}

// Texts as the panel writes the upper bound (two decimals), on an even grid,
// y2 derived from the others as the panel derives it.
void TestCurveFit::boundsAsThePanelWritesThem_data() {
    QTest::addColumn<QString>("R");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("pen");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QStringList>("bounds");
    // The pen reaches 4 + 16 + 24 = 44 from the centre, on the right; less
    // far on the left.
    QTest::newRow("R 4 r 16") << "4"
                              << "16"
                              << "1.5" << false
                              << QStringList{"-47.00", "49.00", "-48.00", "48.00"};
    QTest::newRow("defaults") << "16"
                              << "4"
                              << "1.5" << false
                              << QStringList{"-29.00", "29.00", "-29.00", "29.00"};
    QTest::newRow("defaults inside")
        << "16"
        << "4"
        << "1.5" << true << QStringList{"-18.00", "18.00", "-18.00", "18.00"};
    // A limaçon lies right of the centre: the window is moved with it.
    QTest::newRow("limacon") << "4"
                             << "4"
                             << "2" << false << QStringList{"-14.00", "18.00", "-16.00", "16.00"};
}

void TestCurveFit::boundsAsThePanelWritesThem() {
    QFETCH(QString, R);
    QFETCH(QString, r);
    QFETCH(QString, pen);
    QFETCH(bool, inside);
    QFETCH(QStringList, bounds);
    PanelSettings s;
    s.bigR = R.toStdString();
    s.smallR = r.toStdString();
    s.pen = pen.toStdString();
    s.inside = inside;
    const WindowFit fit = fitWindow(s, kPlaneSize, kPlaneSize);
    QVERIFY2(fit.fits(), fit.problem.c_str());
    QCOMPARE((QStringList{fit.x1.c_str(), fit.x2.c_str(), fit.y1.c_str(), fit.y2.c_str()}), bounds);
}

void TestCurveFit::noCurveNoFit_data() {
    QTest::addColumn<QString>("R");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("problem");
    QTest::newRow("r 0") << "16"
                         << "0"
                         << "No curve to fit: r is 0";
    QTest::newRow("R negative") << "-16"
                                << "4"
                                << "No curve to fit: R is negative";
    QTest::newRow("beyond the reals") << "1.5e308"
                                      << "1e308"
                                      << "The curve is too large";
}

void TestCurveFit::noCurveNoFit() {
    QFETCH(QString, R);
    QFETCH(QString, r);
    QFETCH(QString, problem);
    PanelSettings s;
    s.bigR = R.toStdString();
    s.smallR = r.toStdString();
    const WindowFit fit = fitWindow(s, kPlaneSize, kPlaneSize);
    QVERIFY(!fit.fits());
    QVERIFY2(fit.problem.starts_with(problem.toStdString()), fit.problem.c_str());
    QVERIFY(fit.x1.empty() && fit.y2.empty());
}

QTEST_GUILESS_MAIN(TestCurveFit)
#include "tst_curvefit.moc"
