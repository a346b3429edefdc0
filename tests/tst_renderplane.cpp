// A render that draws only what its final picture keeps must end with the
// very pixels of the windows, which draw every figure as it comes.

#include <QTest>

#include <functional>

#include "ControlPanel/RollRun.h"
#include "ControlPanel/qt/PanelModel.h"
#include "ControlPanel/qt/PanelSettingsIO.h"
#include "Graph2d_2006/qt/RenderPlane.h"
#include "PanelFixture.h"
#include "tests/common/PixelCount.h"

Q_DECLARE_METATYPE(PanelSettings)

namespace {

// Setting, then Start; at step nestAt (counted across runs, 0 for never) a
// second Start inside the first one's wait, as a click would during the run;
// at step switchAt "Keep every line" switched over.
QImage renderRun(const PanelSettings& settings, int nestAt, bool deferring, int switchAt = 0) {
    RenderPlane plane(kPlaneSize);
    plane.setDeferring(deferring);
    AnimationState state;
    state.Inside = settings.inside;
    state.PlusDir = !settings.clockwise;
    RollRun run(state, plane);
    run.setting(settings);
    int steps = 0;
    std::function<void()> roll = [&] {
        RollRun::Hooks hooks;
        hooks.wait = [&](std::uint64_t) {
            ++steps;
            if (steps == switchAt) {
                run.setSolid(!run.solid());
            }
            if (steps == nestAt) {
                roll();
            }
            return true;
        };
        run.roll(hooks);
    };
    roll();
    return plane.image().copy();
}

QImage windowsRun(const PanelSettings& settings, int nestAt, int switchAt = 0) {
    fixture::Panel p;
    PanelSettingsIO::apply(p.panel, settings);
    p.setting();
    p.duringWait = [&](int step) {
        if (step == switchAt) {
            p.panel.model()->setSolid(!p.panel.model()->solid());
        }
        if (step == nestAt) {
            p.start();
        }
    };
    p.start();
    if (!fixture::errors.isEmpty()) {
        qWarning() << fixture::errors;
    }
    return p.image().copy();
}

// The first pixel where two pictures differ, for the failure message.
// The trace's colour, (0, 50, 50).
const QRgb kTrace = qRgb(0, 50, 50);

PanelSettings keptLines(PanelSettings s) {
    s.solid = true;
    return s;
}

QString firstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
            }
        }
    }
    return {};
}

} // namespace

class TestRenderPlane : public QObject {
    Q_OBJECT
private slots:
    void sameAsTheWindows_data() {
        QTest::addColumn<PanelSettings>("settings");
        QTest::addColumn<int>("nestAt");
        const auto with = [](auto change) {
            PanelSettings s;
            change(s);
            return s;
        };
        QTest::addRow("default") << PanelSettings{} << 0;
        QTest::addRow("inside") << with([](PanelSettings& s) { s.inside = true; }) << 0;
        QTest::addRow("clockwise") << with([](PanelSettings& s) { s.clockwise = true; }) << 0;
        QTest::addRow("R 16 r 6.4, 3 turns") << with([](PanelSettings& s) {
            s.smallR = "6.4";
            s.turns = "3";
        }) << 0;
        QTest::addRow("R 16 r 6.4, 2 turns, inside clockwise") << with([](PanelSettings& s) {
            s.smallR = "6.4";
            s.turns = "2";
            s.inside = true;
            s.clockwise = true;
        }) << 0;
        QTest::addRow("inside R = 2r") << with([](PanelSettings& s) {
            s.smallR = "8";
            s.inside = true;
        }) << 0;
        QTest::addRow("pen 0, 0.37 turns") << with([](PanelSettings& s) {
            s.pen = "0";
            s.turns = "0.37";
        }) << 0;
        QTest::addRow("pen 3 beyond the window, speed 7") << with([](PanelSettings& s) {
            s.pen = "3";
            s.speed = "7";
        }) << 0;
        QTest::addRow("zoomed in, lines past the edges") << with([](PanelSettings& s) {
            s.x1 = "-8";
            s.x2 = "8";
            s.y1 = "-20";
            s.y2 = "-4";
        }) << 0;
        QTest::addRow("nested at step 5") << PanelSettings{} << 5;
        QTest::addRow("nested at step 200, inside")
            << with([](PanelSettings& s) { s.inside = true; }) << 200;
        // Every line kept: the trace laid over the inverted figures.
        QTest::addRow("kept, default") << keptLines({}) << 0;
        QTest::addRow("kept, R 16 r 6.4, 5 turns, clockwise") << with([](PanelSettings& s) {
            s = keptLines(s);
            s.smallR = "6.4";
            s.turns = "5";
            s.clockwise = true;
        }) << 0;
        QTest::addRow("kept, inside R = 2r, pen on the rim") << with([](PanelSettings& s) {
            s = keptLines(s);
            s.smallR = "8";
            s.pen = "1";
            s.inside = true;
        }) << 0;
        QTest::addRow("kept, zoomed in, lines past the edges") << with([](PanelSettings& s) {
            s = keptLines(s);
            s.x1 = "-8";
            s.x2 = "8";
            s.y1 = "-20";
            s.y2 = "-4";
        }) << 0;
        QTest::addRow("kept, nested at step 5") << keptLines({}) << 5;
        QTest::addRow("kept, nested at step 200, inside") << with([](PanelSettings& s) {
            s = keptLines(s);
            s.inside = true;
        }) << 200;
    }
    void sameAsTheWindows() {
        QFETCH(PanelSettings, settings);
        QFETCH(int, nestAt);
        const QImage windows = windowsRun(settings, nestAt);
        const QImage direct = renderRun(settings, nestAt, false);
        const QImage counted = renderRun(settings, nestAt, true);
        QVERIFY2(direct == windows, qPrintable(firstDifference(direct, windows)));
        QVERIFY2(counted == windows, qPrintable(firstDifference(counted, windows)));
    }

    // Switched in the middle of a run, the option holds from the next trace
    // segment on, in the windows as in the render. R = 16, r = 6.4 closes
    // after 640 steps and four turns draw it twice; the wait of step 641
    // comes after the first curve's last segment: switched on there, the
    // second curve is laid over the first and stays; switched off, it
    // inverts the laid one away.
    void switchedDuringTheRun_data() {
        QTest::addColumn<bool>("solid");
        QTest::addColumn<bool>("kept");
        QTest::addRow("on at step 641") << false << true;
        QTest::addRow("off at step 641") << true << false;
    }
    void switchedDuringTheRun() {
        QFETCH(bool, solid);
        QFETCH(bool, kept);
        PanelSettings settings;
        settings.smallR = "6.4";
        settings.turns = "4";
        settings.solid = solid;
        const QImage windows = windowsRun(settings, 0, 641);
        const QImage direct = renderRun(settings, 0, false, 641);
        const QImage counted = renderRun(settings, 0, true, 641);
        QVERIFY2(direct == windows, qPrintable(firstDifference(direct, windows)));
        QVERIFY2(counted == windows, qPrintable(firstDifference(counted, windows)));
        const int trace = countPixels(windows, kTrace);
        QVERIFY2(kept ? trace > 3000 : trace < 100, qPrintable(QString::number(trace)));
    }

    // Two closed curves on top of each other: inverted, the second erases
    // the first; kept, every pixel of the curve stays, as when it is drawn
    // once, and the wheel, drawn twice at every place, leaves no mark on it:
    // no pixel shows the trace inverted under the green wheel.
    void keptWhereInvertingErases() {
        PanelSettings twice;
        twice.smallR = "6.4";
        twice.turns = "4";
        PanelSettings once = twice;
        once.turns = "2";
        const QRgb wheelMark = qRgb(255, 255 - (50 ^ 170), 255 - 50);
        const QImage erased = renderRun(twice, 0, true);
        const QImage kept = renderRun(keptLines(twice), 0, true);
        const QImage keptOnce = renderRun(keptLines(once), 0, true);
        QCOMPARE(countPixels(erased, kTrace), 0);
        QVERIFY(countPixels(keptOnce, kTrace) > 3000);
        QCOMPARE(countPixels(kept, kTrace), countPixels(keptOnce, kTrace));
        QCOMPARE(countPixels(kept, wheelMark), 0);
        QVERIFY2(kept == keptOnce, qPrintable(firstDifference(kept, keptOnce)));
    }

    // R = 2r inside with the pen on the rim: the pen runs along a diameter
    // (the vertical one, from the fixed centre where it starts) and back, so
    // the inverted trace erases itself. Kept, the diameter is whole: column
    // 300 above the centre, clear of the circles and the final wheel, in
    // the trace's colour.
    void diameterRunToAndFro() {
        PanelSettings s;
        s.smallR = "8";
        s.pen = "1";
        s.inside = true;
        const auto column = [](const QImage& image) {
            QString text;
            for (int y = 150; y < 280; ++y) {
                text += image.pixel(300, y) == kTrace ? '#' : '.';
            }
            return text;
        };
        const QString whole(130, '#');
        QVERIFY(column(renderRun(s, 0, true)) != whole);
        QCOMPARE(column(renderRun(keptLines(s), 0, true)), whole);
        QCOMPARE(column(windowsRun(keptLines(s), 0)), whole);
    }

    // A Setting while figures are counted paints over them: only what comes
    // after it may show.
    void settingAfterARun() {
        PanelSettings first;
        first.smallR = "6.4";
        PanelSettings second;
        second.inside = true;
        RenderPlane counted(kPlaneSize);
        RenderPlane fresh(kPlaneSize);
        for (RenderPlane* plane : {&counted, &fresh}) {
            AnimationState state;
            RollRun run(state, *plane);
            if (plane == &counted) {
                run.setting(first);
                run.rollThrough();
            }
            state.Inside = true;
            run.setting(second);
            run.rollThrough();
        }
        QVERIFY2(counted.image() == fresh.image(),
                 qPrintable(firstDifference(counted.image(), fresh.image())));
    }
};

QTEST_MAIN(TestRenderPlane)
#include "tst_renderplane.moc"
