/*
 * Checks how a drawing plane turns world coordinates into pixels and what its canvas then paints,
 * down to single pixels. Qt Test calls the private slots in order, and a slot ending in _data
 * supplies the rows its namesake fetches. The first tests take the mapping alone, with its
 * rounding, its range and its floating point errors. The later ones draw through a Plane or
 * straight on a ui::Canvas and read the image back. Each test builds its own objects, so no state
 * passes from one to the next.
 */
#include <QTest>

#include "Graph2d_2006/FloatCheck.h"
#include "Graph2d_2006/qt/Draw2D.h"

namespace {

// Gives the message of the FloatError that f throws, or an empty string if f returns normally. An
// exception of another type passes through and fails the test.
QString failureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const FloatError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// A 600 x 600 plane showing the world from -30 to 30 on both axes.
struct Plane {
    TDraw2D plane;
    Plane() {
        plane.SetPlaneSize(600, 600);
        plane.ClearPlane(255, 255, 255);
        plane.SetWindow(-30, 30, -30, 30);
    }
    const QImage& image() { return plane.canvas().image(); }
};

// Small canvases, every pixel asserted: '#' pen, '.' white.
QStringList picture(const QImage& image) {
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            // Anything but pure white counts as pen, so a wrong pen colour does not show in the
            // picture, only a wrong shape.
            row += image.pixel(x, y) == qRgb(255, 255, 255) ? QLatin1Char('.') : QLatin1Char('#');
        }
        rows << row;
    }
    return rows;
}

void fillRed(ui::Canvas& c) {
    for (int y = 0; y < c.height(); ++y) {
        // The pointer is fetched anew for each row because image rows may be padded: 7 pixels of 3
        // bytes are 21 bytes, but a QImage row then takes 24. The bytes run blue, green, red, so
        // 0, 0, 255 is red.
        uchar* px = c.scanLine(y);
        for (int x = 0; x < c.width(); ++x, px += 3) {
            px[0] = 0;
            px[1] = 0;
            px[2] = 255;
        }
    }
}

} // namespace

class TestPlane : public QObject {
    Q_OBJECT
private slots:
    void mapping_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("py");
        QTest::newRow("(0,0)") << 0.0 << 0.0 << 300 << 300;
        // 300 + 16 * 10 = 460. World y grows upward and pixel y downward, so y = 30 lands on row 0
        // and y = -30 on 600, one past the last row of the image.
        QTest::newRow("(16,0)") << 16.0 << 0.0 << 460 << 300;
        QTest::newRow("(0,30)") << 0.0 << 30.0 << 300 << 0;
        QTest::newRow("(-30,-30)") << -30.0 << -30.0 << 0 << 600;
        QTest::newRow("(30,30)") << 30.0 << 30.0 << 600 << 0;
    }
    void mapping() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, px);
        QFETCH(int, py);
        Plane p;
        // 600 pixels over 60 world units make 10 pixels a unit, and the world's origin falls 30 *
        // 10 = 300 pixels from the edge.
        QCOMPARE(p.plane.ScaleX, 10.0);
        QCOMPARE(p.plane.ScaleY, 10.0);
        QCOMPARE(p.plane.OffsetX, 300.0);
        QCOMPARE(p.plane.OffsetY, 300.0);
        QCOMPARE(p.plane.ScreenX(x), px);
        QCOMPARE(p.plane.ScreenY(y), py);
    }

    void pixelRounding_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("expected");
        // Halves go to the even neighbour: 300.5 down to 300, 301.5 up to 302. The last rows sit
        // at the ends of int, where the rounded value still just fits.
        QTest::newRow("300.5") << 300.5 << 300;
        QTest::newRow("301.5") << 301.5 << 302;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("300.49") << 300.49 << 300;
        QTest::newRow("2147483647.4") << 2147483647.4 << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int; the plain literal would
        // have a wider type than the column.
        QTest::newRow("-2147483648.4") << -2147483648.4 << int(-2147483647 - 1);
        QTest::newRow("-2147483648.5") << -2147483648.5 << int(-2147483647 - 1);
    }
    void pixelRounding() {
        QFETCH(double, x);
        QFETCH(int, expected);
        // Scales of 1 and offsets of 0 bring x to the rounding unchanged. ScreenY turns the sign
        // round, so it gets -x for the same result.
        PlaneMapping m{1, 1, 0, 0};
        QCOMPARE(m.ScreenX(x), expected);
        QCOMPARE(m.ScreenY(-x), expected);
    }

    void pixelOutOfRange_data() {
        QTest::addColumn<double>("x");
        // Halfway between 2147483647 and 2147483648 the even one wins, and that is one more than
        // an int holds. The mapping must throw here, not return a wrapped pixel.
        QTest::newRow("2147483647.5") << 2147483647.5;
        QTest::newRow("-2147483649") << -2147483649.0;
        QTest::newRow("1e300") << 1e300;
    }
    void pixelOutOfRange() {
        QFETCH(double, x);
        PlaneMapping m{1, 1, 0, 0};
        QCOMPARE(failureOf([&] { m.ScreenX(x); }), QString("Invalid floating point operation"));
        QCOMPARE(failureOf([&] { m.ScreenY(-x); }), QString("Invalid floating point operation"));
    }

    void setWindowFailuresKeepEarlierStores() {
        PlaneMapping m{1, 2, 3, 4};
        // The horizontal scale is worked out first, so an empty x range fails before anything is
        // stored.
        QCOMPARE(failureOf([&] { m.SetWindow(600, 600, 5, 5, -30, 30); }),
                 QString("Floating point division by zero"));
        QCOMPARE(m.ScaleX, 1.0);
        QCOMPARE(m.ScaleY, 2.0);

        QCOMPARE(failureOf([&] { m.SetWindow(600, 600, -30, 30, 7, 7); }),
                 QString("Floating point division by zero"));
        // Here the x range is good, so ScaleX already holds 600 / 60 = 10 when the empty y range
        // throws. ScaleY and the offset keep their old values, which fixes the order of the
        // stores.
        QCOMPARE(m.ScaleX, 10.0);
        QCOMPARE(m.ScaleY, 2.0);
        QCOMPARE(m.OffsetX, 3.0);

        // The range is tiny but not zero: 600 / 2e-320 is about 3e322, beyond the largest double,
        // hence overflow and not division by zero.
        QCOMPARE(failureOf([&] { m.SetWindow(600, 600, -1e-320, 1e-320, -30, 30); }),
                 QString("Floating point overflow"));
    }

    void negativeRadiusDrawsTheSameCircle() {
        Plane a;
        Plane b;
        a.plane.canvas().setPenWidth(2);
        b.plane.canvas().setPenWidth(2);
        a.plane.DrawCircle({3, -2, 1}, 7.5, 0, 170, 0);
        b.plane.DrawCircle({3, -2, 1}, -7.5, 0, 170, 0);
        QCOMPARE(a.image(), b.image());
        // 3 + 7.5 = 10.5 is the circle's rightmost point. Without this check two blank images
        // would pass as equal.
        QVERIFY(a.image().pixel(a.plane.ScreenX(10.5), a.plane.ScreenY(-2)) != qRgb(255, 255, 255));
    }

    void lineWithinOnePixelDrawsNothing() {
        Plane p;
        const QImage before = p.image();
        // Both ends round to pixel (310, 290): 1.04 gives 310.4 and 0.96 gives 290.4. A thin line
        // leaves out its end pixel, so nothing remains to paint.
        p.plane.DrawLine({1.0, 1.0, 1}, {1.04, 0.96, 1}, 0, 0, 0);
        QCOMPARE(p.image(), before);
    }

    void circleIsPlacedOnTheMapping() {
        Plane p;
        p.plane.canvas().setPenWidth(2);
        p.plane.DrawCircle({0, 0, 1}, 16, 0, 170, 0);
        const QRgb green = qRgb(0, 170, 0);
        // A radius of 16 is 160 pixels, so the ring crosses the axes at 300 plus and minus 160.
        // Pixel 463 is already outside the two-pixel pen.
        for (QPoint at : {QPoint(460, 300), QPoint(140, 300), QPoint(300, 140), QPoint(300, 460)}) {
            QCOMPARE(p.image().pixel(at), green);
        }
        QCOMPARE(p.image().pixel(300, 300), qRgb(255, 255, 255));
        QCOMPARE(p.image().pixel(463, 300), qRgb(255, 255, 255));
    }

    void notXorTwiceRestores_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("circle");
        QTest::newRow("line, width 1") << 1 << false;
        QTest::newRow("line, width 2") << 2 << false;
        QTest::newRow("circle, width 1") << 1 << true;
        QTest::newRow("circle, width 2") << 2 << true;
    }
    void notXorTwiceRestores() {
        QFETCH(int, width);
        QFETCH(bool, circle);
        Plane p;
        // Something to draw over: primitives crossing a coloured background.
        p.plane.canvas().setPenWidth(2);
        p.plane.DrawCircle({0, 0, 1}, 16, 0, 170, 0);
        p.plane.DrawLine({-30, 0, 1}, {30, 0.5, 1}, 200, 10, 10);
        const QImage before = p.image();
        // Switched only after the background is drawn, so the background is painted plainly.
        // Not-xor undoes itself, as ~(~(d ^ p) ^ p) is d again, provided both passes touch exactly
        // the same pixels equally often.
        p.plane.canvas().setMode(ui::Canvas::Mode::NotXor);
        p.plane.canvas().setPenWidth(width);
        auto draw = [&] {
            if (circle) {
                p.plane.DrawCircle({5.3, -1.7, 1}, 12.2, 0, 0, 200);
            } else {
                p.plane.DrawLine({-21.3, -17.9, 1}, {25.1, 13.3, 1}, 0, 0, 200);
            }
        };
        draw();
        // Shows that the first pass painted something; otherwise the final comparison would hold
        // for a draw that does nothing.
        QVERIFY(p.image() != before);
        draw();
        QCOMPARE(p.image(), before);
    }

    void notXorOnWhiteGivesThePenColour() {
        Plane p;
        p.plane.canvas().setMode(ui::Canvas::Mode::NotXor);
        p.plane.DrawLine({0, 0, 1}, {10, 0, 1}, 0, 170, 0);
        // On white, ~(255 ^ p) is p itself, so the pen's colour appears unchanged.
        QCOMPARE(p.image().pixel(350, 300), qRgb(0, 170, 0));
        // ...and on green, a thin blue line gives the complement of the xor.
        p.plane.DrawLine({0, 0, 1}, {10, 0, 1}, 0, 0, 200);
        // Channel by channel: ~(0 ^ 0) = 255, ~(170 ^ 0) = 85 and ~(0 ^ 200) = 55.
        QCOMPARE(p.image().pixel(350, 300), qRgb(255, 85, 55));
    }

    void clearPlaneShowsAtOnce() {
        Plane p;
        // A window receives paint events only once it is exposed, so the count below means nothing
        // before that.
        QVERIFY(QTest::qWaitForWindowExposed(&p.plane));
        p.plane.DrawLine({0, 0, 1}, {10, 10, 1}, 0, 0, 0);
        const int painted = p.plane.Image1->paintCount();
        p.plane.ClearPlane(10, 20, 30);
        // No event loop runs between the two counts, so ClearPlane itself has to bring about the
        // repaint.
        QVERIFY(p.plane.Image1->paintCount() > painted);
        // Every byte of every row, the line drawn before included.
        const QImage& image = p.plane.canvas().image();
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y) {
            const uchar* row = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x) {
                // Bytes lie blue, green, red, the reverse of ClearPlane's arguments. Mismatches
                // are summed and compared once, not asserted for each of 360000 pixels.
                wrong += row[3 * x] != 30 || row[3 * x + 1] != 20 || row[3 * x + 2] != 10;
            }
        }
        QCOMPARE(wrong, 0);
        QCOMPARE(p.image().pixel(300, 300), qRgb(10, 20, 30));
        QCOMPARE(p.image().format(), QImage::Format_BGR888);
    }

    // Lines of width 1 cover their start pixel and not their end pixel,
    // whichever way they run, so a polyline touches each shared pixel once.
    void thinLines_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("east") << QPoint(1, 1) << QPoint(5, 1)
                              << QStringList{".......", ".####..", ".......", "......."};
        QTest::newRow("west") << QPoint(5, 1) << QPoint(1, 1)
                              << QStringList{".......", "..####.", ".......", "......."};
        QTest::newRow("south") << QPoint(2, 0) << QPoint(2, 3)
                               << QStringList{"..#....", "..#....", "..#....", "......."};
        QTest::newRow("north") << QPoint(2, 3) << QPoint(2, 0)
                               << QStringList{".......", "..#....", "..#....", "..#...."};
        QTest::newRow("south-west") << QPoint(4, 0) << QPoint(1, 3)
                                    << QStringList{"....#..", "...#...", "..#....", "......."};
        QTest::newRow("same point") << QPoint(3, 2) << QPoint(3, 2)
                                    << QStringList{".......", ".......", ".......", "......."};
    }
    void thinLines() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QStringList, expected);
        ui::Canvas c;
        c.resize(7, 4);
        c.moveTo(from.x(), from.y());
        c.lineTo(to.x(), to.y());
        QCOMPARE(picture(c.image()), expected);
        // The position moves to the end point though that pixel stays unpainted, so the next
        // lineTo starts there and paints it.
        QCOMPARE(c.position(), to);
    }

    void polylineInNotXorKeepsEveryVertex() {
        ui::Canvas c;
        c.resize(8, 8);
        c.setMode(ui::Canvas::Mode::NotXor);
        const QPoint path[] = {{1, 1}, {6, 1}, {6, 6}, {1, 6}, {1, 1}};
        c.moveTo(path[0].x(), path[0].y());
        // The first step goes from path[0] to itself and draws nothing. After that each corner is
        // painted once, as a start; a second pass in not-xor would turn it white again.
        for (const QPoint& p : path) {
            c.lineTo(p.x(), p.y());
        }
        QCOMPARE(picture(c.image()), (QStringList{"........", ".######.", ".#....#.", ".#....#.",
                                                  ".#....#.", ".#....#.", ".######.", "........"}));
    }

    // What the window shows is the image, pixel for pixel, whatever the
    // width of the repainted area.
    void shownAsDrawn() {
        Plane p;
        p.plane.canvas().setPenWidth(2);
        p.plane.DrawCircle({3.3, -2.1, 1}, 11.7, 12, 170, 34);
        p.plane.DrawLine({-29.9, 28.3, 1}, {17.2, -3.1, 1}, 250, 1, 128);
        for (const QRect& area :
             {QRect(0, 0, 600, 600), QRect(3, 5, 7, 9), QRect(101, 200, 333, 17)}) {
            const QImage shown = p.plane.Image1->grab(area).toImage();
            QCOMPARE(shown.size(), area.size());
            for (int y = 0; y < area.height(); y += 3) {
                for (int x = 0; x < area.width(); ++x) {
                    QCOMPARE(shown.pixel(x, y), p.image().pixel(area.topLeft() + QPoint(x, y)));
                }
            }
        }
    }

    void ellipseFillsWhiteInCopyModeOnly() {
        ui::Canvas c;
        c.resize(12, 12);
        c.setPenColor(Qt::black);
        fillRed(c);
        // The corners are given right to left on purpose; the ellipse fills the same box as with 1
        // and 10 in order.
        c.ellipse(10, 1, 1, 10);
        QCOMPARE(c.image().pixel(5, 5), qRgb(255, 255, 255));
        QCOMPARE(c.image().pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(c.image().pixel(1, 5), qRgb(0, 0, 0));

        ui::Canvas x;
        x.resize(12, 12);
        fillRed(x);
        x.setMode(ui::Canvas::Mode::NotXor);
        x.setPenColor(QColor(0, 0, 200));
        x.ellipse(1, 1, 10, 10);
        // In not-xor the inside stays red, since a white fill could not be undone by drawing
        // again; only the outline changes.
        QCOMPARE(x.image().pixel(5, 5), qRgb(255, 0, 0));
        QVERIFY(x.image().pixel(1, 5) != qRgb(255, 0, 0));
    }
};

// Supplies main with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class lives in this source file.
QTEST_MAIN(TestPlane)
#include "tst_plane.moc"
