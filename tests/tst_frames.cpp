// Every frame of a few runs, step by step, against digests recorded from the
// drawing code before the screen path was reworked (tests/frames/record.sh):
// the image must stay exactly what it was. And at every wait, what the window
// shows must be the image.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "PanelFixture.h"

namespace {

constexpr int kScreenEvery = 7;

QByteArray digest(const QImage& image) {
    QCryptographicHash h(QCryptographicHash::Md5);
    const qsizetype rowBytes = qsizetype(image.width()) * image.depth() / 8;
    for (int y = 0; y < image.height(); ++y) {
        h.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes));
    }
    return h.result().toHex();
}

QString framesDir() {
    return QStringLiteral(RC_FRAMES_DIR);
}

// What the plane's window shows where the image lies, read back from the
// window system as the screen has it.
QImage shown(TDraw2D& plane) {
    QWidget* view = plane.Image1;
    const QPoint at = view->mapTo(&plane, QPoint());
    return plane.screen()
        ->grabWindow(plane.winId(), at.x(), at.y(), view->width(), view->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestFrames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        ui::Application::setErrorHandler([](const QString& m) { errors << m; });
    }

    void framesOfARun_data() {
        QTest::addColumn<QString>("variant");
        QTest::newRow("default") << "default";
        QTest::newRow("minus") << "minus";
        QTest::newRow("inside") << "inside";
        QTest::newRow("setting-inside-run") << "setting-inside-run";
        QTest::newRow("start-inside-run") << "start-inside-run";
        QTest::newRow("start-twice") << "start-twice";
    }

    void framesOfARun() {
        QFETCH(QString, variant);
        Panel p;
        QVERIFY(QTest::qWaitForWindowExposed(&p.plane()));
        if (variant == "minus") {
            p.panel.SetSmysl();
        } else if (variant == "inside") {
            p.panel.SetUvnitr();
        }
        p.setting();

        const QString file = framesDir() + "/reference-" + variant + ".md5";
        const bool recording = qEnvironmentVariableIsSet("RC_RECORD_FRAMES");
        // The references are the pictures of earlier code: a build checked
        // by CI must never write them anew.
        QVERIFY2(!recording || !qEnvironmentVariableIsSet("CI"),
                 "RC_RECORD_FRAMES is refused where CI is set");
        QList<QByteArray> expected;
        if (!recording) {
            QFile in(file);
            QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(file));
            expected = in.readAll().trimmed().split('\n');
        }
        // At the first frame that differs, it is written out with the frame
        // before it (which matched) and the pixels the step changed, for a
        // person to look at: the references themselves are digests only.
        QList<QByteArray> frames;
        QImage previous = p.image();
        QString written;
        const auto check = [&](const QImage& frame) {
            const qsizetype i = frames.size() - 1;
            if (written.isEmpty() && i < expected.size() && frames[i] != expected[i]) {
                written =
                    QDir::current().filePath(QStringLiteral("frames-%1-%2").arg(variant).arg(i));
                frame.save(written + "-differs.png");
                previous.save(written + "-before.png");
                QImage changed(frame.size(), QImage::Format_RGB32);
                for (int y = 0; y < frame.height(); ++y) {
                    for (int x = 0; x < frame.width(); ++x) {
                        changed.setPixel(x, y,
                                         frame.pixel(x, y) == previous.pixel(x, y)
                                             ? qRgb(255, 255, 255)
                                             : qRgb(0, 0, 0));
                    }
                }
                changed.save(written + "-changed.png");
            }
            previous = frame;
        };

        int screenMismatch = -1;
        p.duringWait = [&](int step) {
            frames << digest(p.image());
            check(p.image());
            // The wait for a tick is where the loop would sleep: what the
            // window shows by then is what the step drew.
            QTimer::singleShot(0, [] {});
            ui::Application::waitForEvents();
            // Reading the window back is slow; a stale area would stay
            // stale for many steps, so every few steps catch it.
            if (step % kScreenEvery == 1 && screenMismatch < 0 &&
                shown(p.plane()) != p.image().convertToFormat(QImage::Format_RGB32)) {
                screenMismatch = step;
            }
            if (variant == "setting-inside-run" && step == 100) {
                p.setting();
            } else if (variant == "start-inside-run" && step == 50) {
                p.start();
            }
        };
        p.start();
        if (variant == "start-twice") {
            p.start();
        }
        frames << digest(p.image());
        check(p.image());
        QVERIFY(errors.isEmpty());
        QCOMPARE(screenMismatch, -1);

        if (recording) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(frames.join('\n') + '\n');
            return;
        }
        QVERIFY2(written.isEmpty(),
                 qPrintable(QStringLiteral("a frame differs; see %1-*.png").arg(written)));
        QCOMPARE(frames.size(), expected.size());
    }

    // The thin outline toggled every step is laid down from kept runs; for
    // any size and place it must be the painter's own ellipse, on any pixels.
    void thinOutlineUnderNotXorIsThePaintersEllipse_data() {
        QTest::addColumn<QRect>("box");
        QTest::newRow("fixed circle 320") << QRect(140, 140, 320, 320);
        QTest::newRow("odd 101 x 101") << QRect(50, 60, 101, 101);
        QTest::newRow("ellipse 37 x 210") << QRect(200, 20, 37, 210);
        QTest::newRow("ellipse 300 x 9") << QRect(10, 280, 300, 9);
        QTest::newRow("tiny 2 x 3") << QRect(5, 5, 2, 3);
        QTest::newRow("near the edge") << QRect(2, 2, 595, 595);
        QTest::newRow("past the edge") << QRect(-40, 500, 200, 200);
    }

    void thinOutlineUnderNotXorIsThePaintersEllipse() {
        QFETCH(QRect, box);
        ui::Canvas canvas;
        canvas.resize(600, 600);
        // Earlier drawing under the outline, so that not-xor meets more than
        // white.
        for (int y = 0; y < 600; ++y) {
            uchar* row = canvas.scanLine(y);
            for (int i = 0; i < 3 * 600; ++i) {
                row[i] = uchar((y * 7 + i * 13) & 0xff);
            }
        }
        QImage expected = canvas.image().copy();
        {
            QPainter p(&expected);
            p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
            p.setPen(QPen(QColor(0, 0, 200), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(box));
        }
        canvas.setMode(ui::Canvas::Mode::NotXor);
        canvas.setPenWidth(1);
        canvas.setPenColor(QColor(0, 0, 200));
        QRegion reported;
        canvas.setChangedHandler([&](const QRect& area) { reported += area; });
        canvas.ellipse(box.right() + 1, box.top(), box.left(), box.bottom() + 1);
        QCOMPARE(canvas.image(), expected);
        // Every changed pixel lies in an area the canvas reported.
        const QImage before = canvas.image();
        canvas.ellipse(box.right() + 1, box.top(), box.left(), box.bottom() + 1);
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 600; ++x) {
                if (canvas.image().pixel(x, y) != before.pixel(x, y) &&
                    !reported.contains(QPoint(x, y))) {
                    QFAIL(qPrintable(QString("pixel %1,%2 changed unreported").arg(x).arg(y)));
                }
            }
        }
    }

    // After the run, once the loop has slept, the window shows the image.
    void windowShowsTheImageAfterARun() {
        Panel p;
        QVERIFY(QTest::qWaitForWindowExposed(&p.plane()));
        p.setting();
        p.start();
        QTimer::singleShot(0, [] {});
        ui::Application::waitForEvents();
        QCOMPARE(shown(p.plane()), p.image().convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(TestFrames)
#include "tst_frames.moc"
