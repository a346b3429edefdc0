// A render that draws only what its final picture keeps must end with the
// very pixels of the windows, which draw every figure as it comes.

#include <QTest>

#include <functional>

#include "ControlPanel/RollRun.h"
#include "PanelFixture.h"
#include "PictureFiles/RenderPlane.h"
#include "Settings/PanelSettingsIO.h"

Q_DECLARE_METATYPE(PanelSettings)

namespace {

// Setting, then Start; at step nestAt (counted across runs, 0 for never) a
// second Start inside the first one's wait, as a click would during the run.
QImage renderRun(const PanelSettings& settings, int nestAt, bool deferring) {
    RenderPlane plane(kPlaneSize);
    plane.setDeferring(deferring);
    AnimationState state;
    state.Inside = settings.inside;
    state.PlusDir = !settings.clockwise;
    RollRun run(state, plane);
    run.setting(settings);
    int steps = 0;
    std::function<void()> roll = [&] {
        run.beginRoll();
        do {
            run.prepareStep();
            if (++steps == nestAt) {
                roll();
            }
        } while (run.finishStep());
        run.endRoll();
    };
    roll();
    return plane.image().copy();
}

QImage windowsRun(const PanelSettings& settings, int nestAt) {
    fixture::Panel p;
    PanelSettingsIO::apply(p.panel, settings);
    p.setting();
    p.duringWait = [&](int step) {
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
