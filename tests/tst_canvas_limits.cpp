#include <QtTest>

#include <climits>

#include "ui/Canvas.h"

// Pixel coordinates come from roundToPixel, which lets every 32-bit value
// through: a line or an ellipse may reach the very ends of the int range and
// the canvas must still report the area it changed, without overflowing.

namespace {

struct Recorder {
    ui::Canvas canvas;
    QRegion changed;
    int calls = 0;

    Recorder() {
        canvas.resize(600, 600);
        canvas.setChangedHandler([this](const QRect& area) {
            ++calls;
            changed += area.intersected(canvas.image().rect());
        });
    }

    // The pixels that are no longer white: without any, every area would
    // be reported.
    int drawn() const {
        int count = 0;
        const QImage& img = canvas.image();
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                count += img.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
            }
        }
        return count;
    }

    // The pixels that are no longer white are all inside the reported area.
    QList<QPoint> unreported() const {
        QList<QPoint> missing;
        const QImage& img = canvas.image();
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                if (img.pixel(x, y) != qRgb(255, 255, 255) && !changed.contains(QPoint(x, y))) {
                    missing << QPoint(x, y);
                }
            }
        }
        return missing;
    }
};

} // namespace

class TestCanvasLimits : public QObject {
    Q_OBJECT

private slots:
    void lineToTheEndOfTheRange_data();
    void lineToTheEndOfTheRange();
    void ellipseReachingTheEndOfTheRange();
    void emptyBoxAtTheLowEnd();
};

void TestCanvasLimits::lineToTheEndOfTheRange_data() {
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("penWidth");
    for (int width : {1, 2}) {
        const QByteArray w = " width " + QByteArray::number(width);
        QTest::newRow("INT_MAX x" + w) << QPoint(INT_MAX, 300) << width;
        QTest::newRow("INT_MIN x" + w) << QPoint(INT_MIN, 300) << width;
        QTest::newRow("INT_MAX y" + w) << QPoint(300, INT_MAX) << width;
        QTest::newRow("INT_MIN y" + w) << QPoint(300, INT_MIN) << width;
    }
}

void TestCanvasLimits::lineToTheEndOfTheRange() {
    QFETCH(QPoint, to);
    QFETCH(int, penWidth);
    Recorder r;
    r.canvas.setPenWidth(penWidth);
    r.canvas.moveTo(300, 300);
    r.canvas.lineTo(to.x(), to.y());
    // From the centre to the edge of the picture: 300 pixels at least.
    QVERIFY2(r.drawn() >= 300, qPrintable(QString::number(r.drawn())));
    QCOMPARE(r.unreported(), QList<QPoint>());
}

void TestCanvasLimits::ellipseReachingTheEndOfTheRange() {
    // A flat ellipse from just left of the picture to INT_MAX: its left end
    // curls through the picture.
    Recorder r;
    r.canvas.ellipse(-100, -100, INT_MAX, 700);
    // It enters at the top edge and leaves at the bottom: a curve at
    // least the picture's height long.
    QVERIFY2(r.drawn() >= 600, qPrintable(QString::number(r.drawn())));
    QCOMPARE(r.unreported(), QList<QPoint>());
}

void TestCanvasLimits::emptyBoxAtTheLowEnd() {
    // Both corners at INT_MIN: a box with no area draws nothing.
    Recorder r;
    r.canvas.ellipse(INT_MIN, INT_MIN, INT_MIN, INT_MIN);
    r.canvas.ellipse(INT_MIN, 5, INT_MIN, 10);
    QCOMPARE(r.calls, 0);
    QCOMPARE(r.unreported(), QList<QPoint>());
}

QTEST_MAIN(TestCanvasLimits)
#include "tst_canvas_limits.moc"
