#include <QtTest>

#include <climits>
#include <cstring>

#include "ControlPanel/RollRun.h"
#include "Graph2d_2006/Raster.h"
#include "Graph2d_2006/RasterPlane.h"
#include "Graph2d_2006/qt/RenderPlane.h"
#include "tests/common/PixelCount.h"
#include "tests/support/PainterCanvas.h"
#include "ui/Canvas.h"

// The core raster against the plane's pixels as QPainter drew them before it
// (reference::PainterCanvas): every pixel, after every figure, for both
// raster modes, pen widths 1 to 4, on and off the image, huge figures
// included. The canvas and a raster on its own are both held to those
// pixels, wide and far outlines included.

namespace {

struct Shape {
    bool ellipse = true;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int penWidth = 1;
    Raster::Mode mode = Raster::Mode::Copy;
};
using Shapes = QList<Shape>;

constexpr TRgb kPen{200, 30, 90};

// A background no figure leaves as it was by chance: each pixel different.
template <typename Row> void paintBackground(int width, int height, Row row) {
    for (int y = 0; y < height; ++y) {
        uchar* px = row(y);
        for (int x = 0; x < width; ++x) {
            px[3 * x] = uchar(x * 7 + y * 3);
            px[3 * x + 1] = uchar(x * 11 ^ y * 5);
            px[3 * x + 2] = uchar(255 - x - y);
        }
    }
}

QString describe(const Shape& s) {
    return QStringLiteral("%1(%2, %3, %4, %5) width %6 %7")
        .arg(s.ellipse ? "ellipse" : "line")
        .arg(s.x1)
        .arg(s.y1)
        .arg(s.x2)
        .arg(s.y2)
        .arg(s.penWidth)
        .arg(s.mode == Raster::Mode::Copy ? "copy" : "not-xor");
}

// The first pixel where the two images differ, or an empty string.
QString difference(const QImage& expected, const uchar* bits, qsizetype stride) {
    for (int y = 0; y < expected.height(); ++y) {
        const uchar* a = expected.constScanLine(y);
        const uchar* b = bits + y * stride;
        if (std::memcmp(a, b, 3 * std::size_t(expected.width())) != 0) {
            int x = 0;
            while (std::memcmp(a + 3 * x, b + 3 * x, 3) == 0) {
                ++x;
            }
            return QStringLiteral("pixel (%1, %2): expected %3 %4 %5, got %6 %7 %8")
                .arg(x)
                .arg(y)
                .arg(a[3 * x + 2])
                .arg(a[3 * x + 1])
                .arg(a[3 * x])
                .arg(b[3 * x + 2])
                .arg(b[3 * x + 1])
                .arg(b[3 * x]);
        }
    }
    return {};
}

// The reference, the canvas (over a raster) and a raster
// alone, each drawing the same figures on the same background.
struct Three {
    reference::PainterCanvas painter;
    ui::Canvas canvas;
    Raster core;
    QRegion reported;

    explicit Three(QSize size) {
        painter.resize(size.width(), size.height());
        canvas.resize(size.width(), size.height());
        core.resize(size.width(), size.height());
        paintBackground(size.width(), size.height(), [&](int y) { return painter.scanLine(y); });
        paintBackground(size.width(), size.height(), [&](int y) { return canvas.scanLine(y); });
        paintBackground(size.width(), size.height(), [&](int y) { return core.scanLine(y); });
        canvas.setChangedHandler([this](const QRect& area) { reported += area; });
        painter.setPenColor(QColor(kPen.r, kPen.g, kPen.b));
        canvas.setPenColor(QColor(kPen.r, kPen.g, kPen.b));
        core.setPenColor(kPen);
    }

    // Draws the shape on all three; an empty string if they agree and the
    // canvas reported every pixel it changed, else what went wrong.
    QString draw(const Shape& s) {
        const QImage before = canvas.image().copy();
        painter.setPenWidth(s.penWidth);
        canvas.setPenWidth(s.penWidth);
        core.setPenWidth(s.penWidth);
        painter.setMode(s.mode == Raster::Mode::Copy ? reference::PainterCanvas::Mode::Copy
                                                     : reference::PainterCanvas::Mode::NotXor);
        canvas.setMode(s.mode);
        core.setMode(s.mode);
        reported = QRegion();
        if (s.ellipse) {
            painter.ellipse(s.x1, s.y1, s.x2, s.y2);
            canvas.ellipse(s.x1, s.y1, s.x2, s.y2);
        } else {
            painter.moveTo(s.x1, s.y1);
            painter.lineTo(s.x2, s.y2);
            canvas.moveTo(s.x1, s.y1);
            canvas.lineTo(s.x2, s.y2);
        }
        const QImage& expected = painter.image();
        QString wrong =
            difference(expected, canvas.image().constBits(), canvas.image().bytesPerLine());
        if (!wrong.isEmpty()) {
            return describe(s) + ", canvas: " + wrong;
        }
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                if (std::memcmp(before.constScanLine(y) + 3 * x, expected.constScanLine(y) + 3 * x,
                                3) != 0 &&
                    !reported.contains(QPoint(x, y))) {
                    return describe(s) +
                           QStringLiteral(": (%1, %2) changed, not reported").arg(x).arg(y);
                }
            }
        }
        if (s.ellipse) {
            core.ellipse(s.x1, s.y1, s.x2, s.y2);
        } else {
            core.moveTo(s.x1, s.y1);
            core.lineTo(s.x2, s.y2);
        }
        wrong = difference(expected, core.bits(), core.stride());
        return wrong.isEmpty() ? wrong : describe(s) + ", raster alone: " + wrong;
    }
};

Shape ellipse(int x1, int y1, int x2, int y2) {
    return Shape{true, x1, y1, x2, y2};
}

Shape line(int x1, int y1, int x2, int y2) {
    return Shape{false, x1, y1, x2, y2};
}

// The picture as text: '#' where the pixel is the pen's colour, '.' where it
// is white, '?' elsewhere.
QStringList picture(const Raster& r) {
    QStringList rows;
    for (int y = 0; y < r.height(); ++y) {
        QString row;
        for (int x = 0; x < r.width(); ++x) {
            const std::uint8_t* px = r.scanLine(y) + 3 * x;
            const TRgb c{px[2], px[1], px[0]};
            row += c == kPen ? '#' : c == TRgb{255, 255, 255} ? '.' : '?';
        }
        rows << row;
    }
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(Shape)

class TestRaster : public QObject {
    Q_OBJECT

private slots:
    void sameAsPainter_data();
    void sameAsPainter();
    void randomFiguresSameAsPainter_data();
    void randomFiguresSameAsPainter();
    void conventions();
    void notXorTwiceRestores();
    void heldImageKeepsItsPixels();
    void rasterPlaneDrawsTheRun_data();
    void rasterPlaneDrawsTheRun();
};

void TestRaster::sameAsPainter_data() {
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<Shapes>("shapes");

    // Boxes of every small shape, odd and even, flat ones and long ones,
    // inside the image, across each of its edges and wholly outside it.
    const QList<QSize> boxes = {{1, 1},    {1, 2},     {2, 1},  {2, 2},   {3, 3},   {4, 4},
                                {5, 4},    {4, 5},     {6, 6},  {7, 7},   {1, 40},  {40, 1},
                                {2, 40},   {40, 2},    {3, 41}, {101, 3}, {3, 101}, {30, 31},
                                {99, 100}, {100, 100}, {200, 9}};
    const QList<QPoint> places = {{20, 20}, {-5, 30}, {30, -5},   {70, 30}, {30, 70},
                                  {-3, -3}, {75, 75}, {-300, 10}, {10, 200}};
    const QSize image(80, 80);
    for (int width : {1, 2, 3}) {
        for (Raster::Mode mode : {Raster::Mode::Copy, Raster::Mode::NotXor}) {
            const QByteArray how = " width " + QByteArray::number(width) +
                                   (mode == Raster::Mode::Copy ? " copy" : " not-xor");
            for (const QSize& box : boxes) {
                Shapes shapes;
                for (const QPoint& at : places) {
                    Shape s = ellipse(at.x(), at.y(), at.x() + box.width(), at.y() + box.height());
                    s.penWidth = width;
                    s.mode = mode;
                    shapes << s;
                    // Corners the other way round, and again under not-xor,
                    // which puts the pixels back.
                    std::swap(s.x1, s.x2);
                    shapes << s;
                }
                QTest::addRow("ellipse %dx%d%s", box.width(), box.height(), how.constData())
                    << image << shapes;
            }
            // Boxes with no area; flat boxes whose outline and fill reach
            // some 60 pixels past their ends; huge boxes through the image,
            // beyond the midpoint rasteriser's reach and to the ends of the
            // int range.
            Shapes huge = {ellipse(5, 5, 5, 60),
                           ellipse(5, 5, 60, 5),
                           ellipse(70, 40, 670, 43),
                           ellipse(-590, 20, 10, 23),
                           ellipse(-3000, -3000, 3000, 3000),
                           ellipse(-100, 10, 5000, 60),
                           ellipse(-2100, -40, 40, 2100),
                           ellipse(-100, -100, INT_MAX, 70),
                           ellipse(INT_MIN, -5, 50, 40),
                           ellipse(-9000000, 20, 70, 9000000),
                           ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX)};
            for (Shape& s : huge) {
                s.penWidth = width;
                s.mode = mode;
            }
            QTest::addRow("flat and huge ellipses%s", how.constData()) << image << huge;

            Shapes lines = {line(10, 10, 10, 10),
                            line(10, 10, 60, 10),
                            line(60, 12, 10, 12),
                            line(10, 10, 10, 60),
                            line(12, 60, 12, 10),
                            line(5, 5, 70, 40),
                            line(70, 41, 5, 6),
                            line(5, 70, 40, 3),
                            line(-20, 40, 100, 45),
                            line(40, -20, 45, 100),
                            line(-50, -50, -10, -3),
                            line(0, 0, 2048, 1000),
                            line(79, 79, -1969, -1000),
                            line(0, 0, 2049, 1000),
                            line(30, 30, 100000, 37),
                            line(-100000, 50, 79, 40),
                            line(40, 40, INT_MAX, INT_MIN),
                            line(INT_MIN, 40, INT_MAX, 41)};
            for (Shape& s : lines) {
                s.penWidth = width;
                s.mode = mode;
            }
            QTest::addRow("lines%s", how.constData()) << image << lines;
        }
    }
    // Wide outlines from nothing to 700 pixels across, odd and even, round,
    // long and flat, on a larger image: inside it, centred on it (the largest
    // round it), across its edges and wholly off it.
    const QList<int> extents = {0, 1, 2, 5, 8, 33, 64, 127, 300, 451, 699, 700};
    for (int width : {2, 3, 4}) {
        for (Raster::Mode mode : {Raster::Mode::Copy, Raster::Mode::NotXor}) {
            for (int w : extents) {
                Shapes shapes;
                for (int h : extents) {
                    for (const QPoint& at :
                         {QPoint(20, 15), QPoint(75 - w / 2, 55 - h / 2), QPoint(3 - w, 40),
                          QPoint(30, 108), QPoint(-w - 5, -h - 5)}) {
                        Shape s = ellipse(at.x(), at.y(), at.x() + w, at.y() + h);
                        s.penWidth = width;
                        s.mode = mode;
                        shapes << s;
                        std::swap(s.y1, s.y2);
                        shapes << s;
                    }
                }
                QTest::addRow("wide outlines %d across, width %d%s", w, width,
                              mode == Raster::Mode::Copy ? " copy" : " not-xor")
                    << QSize(150, 110) << shapes;
            }
        }
    }
    // Far ellipses, from just past 2048 pixels across to the ends of the int
    // range, whose outline crosses a small image: centred on it, through each
    // of its edges, flat across it, and wholly off it.
    const QList<qint64> farExtents = {2049,    2050,    3001,     10000,
                                      65537,   100000,  1000000,  8388000,
                                      8388606, 8388607, 20000000, qint64(INT_MAX)};
    for (int width : {1, 2, 3, 4}) {
        for (Raster::Mode mode : {Raster::Mode::Copy, Raster::Mode::NotXor}) {
            for (qint64 e : farExtents) {
                Shapes shapes;
                const qint64 half = e / 2;
                const auto add = [&](qint64 x1, qint64 y1, qint64 x2, qint64 y2) {
                    const auto in = [](qint64 v) {
                        return int(std::clamp<qint64>(v, INT_MIN, INT_MAX));
                    };
                    Shape s = ellipse(in(x1), in(y1), in(x2), in(y2));
                    s.penWidth = width;
                    s.mode = mode;
                    shapes << s;
                };
                add(40 - half, 40 - half, 40 - half + e, 40 - half + e);
                add(20, 40 - half, 20 + e, 40 - half + e);
                add(60 - e, 40 - half, 60, 40 - half + e);
                add(40 - half, 20, 40 - half + e, 20 + e);
                add(40 - half, 60 - e, 40 - half + e, 60);
                add(40 - half, 30, 40 - half + e, 50);
                add(30, 40 - half, 51, 40 - half + e);
                add(-3, 40 - half, -3 + e, 40 - half + e / 3);
                add(85, 40 - half, 85 + e, 40 - half + e);
                add(40 - half, -7 - e, 40 - half + e, -7);
                QTest::addRow("far ellipses %lld across, width %d%s", e, width,
                              mode == Raster::Mode::Copy ? " copy" : " not-xor")
                    << QSize(80, 80) << shapes;
            }
        }
    }
    // The image's own edge cases: a single row, a single column, one pixel.
    for (const QSize& size : {QSize(1, 1), QSize(60, 1), QSize(1, 60)}) {
        Shapes shapes;
        for (int width : {1, 2, 3}) {
            for (Raster::Mode mode : {Raster::Mode::Copy, Raster::Mode::NotXor}) {
                for (Shape s : {ellipse(-2, -2, 3, 3), ellipse(0, 0, 1, 1), ellipse(-10, -4, 70, 4),
                                ellipse(-4, -10, 4, 70), line(-5, 0, 70, 0), line(0, -5, 0, 70)}) {
                    s.penWidth = width;
                    s.mode = mode;
                    shapes << s;
                }
            }
        }
        QTest::addRow("image %dx%d", size.width(), size.height()) << size << shapes;
    }
}

void TestRaster::sameAsPainter() {
    QFETCH(QSize, imageSize);
    QFETCH(Shapes, shapes);
    Three three(imageSize);
    for (const Shape& s : shapes) {
        const QString wrong = three.draw(s);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
}

void TestRaster::randomFiguresSameAsPainter_data() {
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("reach");
    // Figures around a small image, and larger ones some of which pass the
    // lengths where the raster steps its figures differently.
    QTest::newRow("64x48 near") << QSize(64, 48) << 1u << 100;
    QTest::newRow("64x48 near, again") << QSize(64, 48) << 2u << 100;
    QTest::newRow("33x70 near") << QSize(33, 70) << 3u << 100;
    QTest::newRow("120x90 far") << QSize(120, 90) << 4u << 3000;
}

void TestRaster::randomFiguresSameAsPainter() {
    QFETCH(QSize, imageSize);
    QFETCH(quint32, seed);
    QFETCH(int, reach);
    QRandomGenerator random(seed);
    Three three(imageSize);
    const auto coordinate = [&](int size) {
        return random.bounded(-reach / 3, size + reach / 3) +
               (random.bounded(4) == 0 ? random.bounded(-reach, reach) : 0);
    };
    for (int i = 0; i < 1000; ++i) {
        Shape s;
        s.ellipse = random.bounded(3) != 0;
        s.x1 = coordinate(imageSize.width());
        s.y1 = coordinate(imageSize.height());
        // Small boxes most of the time: the wheel's size.
        if (random.bounded(2) == 0) {
            s.x2 = s.x1 + random.bounded(-12, 13);
            s.y2 = s.y1 + random.bounded(-12, 13);
        } else {
            s.x2 = coordinate(imageSize.width());
            s.y2 = coordinate(imageSize.height());
        }
        s.penWidth = random.bounded(1, 4);
        s.mode = random.bounded(2) == 0 ? Raster::Mode::Copy : Raster::Mode::NotXor;
        const QString wrong = three.draw(s);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("figure %1: ").arg(i) + wrong));
        // The wheel is drawn twice in each place.
        if (s.mode == Raster::Mode::NotXor && random.bounded(2) == 0) {
            const QString again = three.draw(s);
            QVERIFY2(again.isEmpty(), qPrintable(QStringLiteral("figure %1: ").arg(i) + again));
        }
    }
}

void TestRaster::conventions() {
    // A line covers its start pixel, not its end pixel; a wider one is thin
    // ones side by side across its main direction (here the columns 10 and
    // 11). An ellipse's outline runs along the edges of its box, both ends
    // included, and the white brush fills it under Copy.
    Raster r;
    r.resize(12, 9);
    r.clear(TRgb{10, 20, 30});
    r.setPenColor(kPen);
    r.moveTo(0, 0);
    r.lineTo(4, 2);
    r.setPenWidth(2);
    r.moveTo(11, 1);
    r.lineTo(11, 5);
    r.setPenWidth(1);
    r.ellipse(1, 3, 7, 8);
    const QStringList expected = {
        "#???????????", //
        "?##???????##", //
        "???#??????##", //
        "???###????##", //
        "??#...#???##", //
        "?#.....#????", //
        "?#.....#????", //
        "??#...#?????", //
        "???###??????", //
    };
    QCOMPARE(picture(r), expected);
}

void TestRaster::notXorTwiceRestores() {
    // Under not-xor a figure drawn twice leaves every pixel as it was, also
    // where the thin outline turns sharply at the ends of a flat ellipse.
    Raster r;
    r.resize(40, 20);
    paintBackground(r.width(), r.height(), [&](int y) { return r.scanLine(y); });
    const std::vector<std::uint8_t> before(r.bits(), r.bits() + r.stride() * r.height());
    r.setPenColor(kPen);
    r.setMode(Raster::Mode::NotXor);
    QList<Raster::Box> changed;
    r.setChangedHandler([&](const Raster::Box& box) { changed << box; });
    for (int pass = 0; pass < 2; ++pass) {
        r.ellipse(-3, 8, 45, 11);
        r.moveTo(2, 19);
        r.lineTo(37, 0);
    }
    QVERIFY(!changed.isEmpty());
    QVERIFY(std::equal(before.begin(), before.end(), r.bits()));
}

void TestRaster::heldImageKeepsItsPixels() {
    // The canvas's image lies over the raster's buffer; a copy of it held
    // elsewhere (a picture taken, the clipboard's) keeps the pixels it was
    // taken with, through later drawing and through a resize.
    ui::Canvas canvas;
    canvas.resize(30, 20);
    canvas.setPenColor(QColor(kPen.r, kPen.g, kPen.b));
    canvas.ellipse(2, 2, 20, 15);
    const QImage held = canvas.image();
    const QImage snapshot = held.copy();
    QCOMPARE(held.constBits(), canvas.image().constBits());
    canvas.moveTo(0, 0);
    canvas.lineTo(29, 19);
    canvas.scanLine(5)[0] = 7;
    QCOMPARE(held, snapshot);
    QVERIFY(canvas.image() != snapshot);
    canvas.resize(10, 10);
    QCOMPARE(held, snapshot);
}

void TestRaster::rasterPlaneDrawsTheRun_data() {
    QTest::addColumn<bool>("solid");
    QTest::newRow("inverted trace") << false;
    QTest::newRow("every line kept") << true;
}

void TestRaster::rasterPlaneDrawsTheRun() {
    // The core's own plane, with no painter at all, draws a whole run as the
    // command line's render draws it figure by figure: Setting's clear and
    // copy, the run's not-xor with the wheel's wide outline, the trace laid
    // over.
    QFETCH(bool, solid);
    PanelSettings settings;
    settings.solid = solid;
    const auto run = [&](PlaneDrawing& plane) {
        AnimationState state;
        RollRun roll(state, plane);
        roll.setSolid(solid);
        roll.setting(settings);
        return roll.rollThrough();
    };
    RenderPlane render(300);
    render.setDeferring(false);
    RasterPlane core(300, 300);
    QCOMPARE(run(core), run(render));
    const QImage& expected = render.image();
    const QString wrong =
        difference(expected, core.raster().bits(), qsizetype(core.raster().stride()));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // The run drew: a good part of the picture is off the white paper.
    QVERIFY(countPixels(expected, qRgb(255, 255, 255)) < 300 * 300 - 1000);
}

QTEST_MAIN(TestRaster)
#include "tst_raster.moc"
