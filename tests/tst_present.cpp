// Present mode: the plane's picture drawn anew at the screen's size, its
// trace width and colours, following a run with repaints of what changed,
// Escape before any other use of the key, and the fonts' scale.

#include <QAction>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include "ControlPanel/Palette.h"
#include "ControlPanel/RollMath.h"
#include "ControlPanel/qt/PanelModel.h"
#include "PanelFixture.h"
#include "Present/qt/FontScale.h"
#include "Present/qt/PresentMode.h"
#include "Present/qt/PresentView.h"
#include "ui/ActionRegistry.h"

using fixture::Panel;

namespace {

// A window of 60 x 60 world units round (cx, 0); the fixed circle of radius
// bigR at the origin; the wheel out of the way in the bottom-left corner.
PlaneShown scene(double x1, double x2, double bigR) {
    PlaneShown s;
    s.x1 = x1;
    s.x2 = x2;
    s.y1 = -30;
    s.y2 = 30;
    s.bigR = bigR;
    s.fixedCenter = {0, 0, 1};
    s.smallR = 1;
    s.penFactor = 1;
    s.wheelCenter = {x1 + (x2 - x1) * 0.1, -27, 1};
    s.rimPoint = {s.wheelCenter.x + 1, -27, 1};
    return s;
}

bool near(QRgb a, const QColor& b, int tolerance = 2) {
    return std::abs(qRed(a) - b.red()) <= tolerance &&
           std::abs(qGreen(a) - b.green()) <= tolerance &&
           std::abs(qBlue(a) - b.blue()) <= tolerance;
}

// Records the area each paint event covers.
class PaintAreas : public QObject {
public:
    QList<long long> areas;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            long long area = 0;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                area += static_cast<long long>(r.width()) * r.height();
            }
            areas.append(area);
        }
        return false;
    }
};

} // namespace

class tst_Present : public QObject {
    Q_OBJECT
private slots:
    // A horizontal segment at a pixel boundary (even widths) or a pixel's
    // centre (odd widths) covers exactly its width in whole rows, at the
    // place the window maps it to, with paper right next to it: a line
    // drawn at the screen's size, not a thin one enlarged.
    void traceIsSharpAtItsWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("highContrast");
        for (int w = PresentStyle::kMinWidth; w <= PresentStyle::kMaxWidth; ++w) {
            QTest::addRow("%d px", w) << w << false;
        }
        QTest::newRow("3 px high contrast") << 3 << true;
        QTest::newRow("8 px high contrast") << 8 << true;
    }
    void traceIsSharpAtItsWidth() {
        QFETCH(int, width);
        QFETCH(bool, highContrast);
        const PlaneShown shown = scene(-30, 30, 1);
        PresentView view([&] { return shown; });
        view.resize(800, 600);
        view.setStyle({width, highContrast});
        // The square is 600 x 600 from x = 100: 10 pixels a world unit.
        const double y = width % 2 == 0 ? 0 : -0.05;
        view.traceStarted({-10, y, 1});
        view.wheelDrawn(palette::kWheelGreen, {-10, y, 1}, {25, y, 1});
        const QImage im = view.picture();
        QCOMPARE(im.size(), QSize(800, 600));

        const PresentStyle style{width, highContrast};
        const int top = 300 - width / 2;
        for (const int x : {320, 450, 640}) {
            for (int row = top; row < top + width; ++row) {
                QVERIFY2(near(im.pixel(x, row), style.trace()),
                         qPrintable(QStringLiteral("(%1, %2) is not the trace").arg(x).arg(row)));
            }
            QVERIFY2(near(im.pixel(x, top - 1), style.paper()), "above the line");
            QVERIFY2(near(im.pixel(x, top + width), style.paper()), "below the line");
        }
        // Round ends half the width past each end point, and no further.
        QVERIFY(near(im.pixel(300 - width / 2 - 2, 300), style.paper()));
        QVERIFY(near(im.pixel(650 + width / 2 + 2, 300), style.paper()));
    }

    // The world window fills the largest square centred in the view, as the
    // plane maps it: left to right or mirrored. The fixed circle's right and
    // left ends land where the mapping puts them, its rings scaled from the
    // plane's two pixels.
    void mapsTheWindowOntoTheCentredSquare_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<int>("centreX");
        QTest::addColumn<int>("centreY");
        QTest::addColumn<double>("pixelsPerUnit");
        // 1280 x 1024: a square of 1024 from x = 128.
        QTest::newRow("1280x1024")
            << QSize(1280, 1024) << -30.0 << 30.0 << 640 << 512 << 1024 / 60.0;
        QTest::newRow("800x600 window off-centre")
            << QSize(800, 600) << -10.0 << 50.0 << 200 << 300 << 10.0;
        QTest::newRow("800x600 window mirrored")
            << QSize(800, 600) << 50.0 << -10.0 << 600 << 300 << 10.0;
        QTest::newRow("600x900 tall") << QSize(600, 900) << -30.0 << 30.0 << 300 << 450 << 10.0;
    }
    void mapsTheWindowOntoTheCentredSquare() {
        QFETCH(QSize, size);
        QFETCH(double, x1);
        QFETCH(double, x2);
        QFETCH(int, centreX);
        QFETCH(int, centreY);
        QFETCH(double, pixelsPerUnit);
        const PlaneShown shown = scene(x1, x2, 10);
        PresentView view([&] { return shown; });
        view.resize(size);
        view.traceStarted({0, 0, 1});
        const QImage im = view.picture();
        const PresentStyle style;
        const int radius = int(std::lround(10 * pixelsPerUnit));
        QVERIFY(near(im.pixel(centreX, centreY), style.paper()));
        for (const int x : {centreX + radius, centreX - radius}) {
            QVERIFY2(near(im.pixel(x, centreY), style.fixedCircle(), 40),
                     qPrintable(QStringLiteral("no ring at x = %1").arg(x)));
        }
        const int ring = int(std::ceil(std::max(2.0, 2 * pixelsPerUnit / 10) / 2)) + 2;
        QVERIFY(near(im.pixel(centreX + radius + ring, centreY), style.paper()));
        QVERIFY(near(im.pixel(centreX + radius - ring, centreY), style.paper()));
        QVERIFY(near(im.pixel(centreX, centreY - radius), style.fixedCircle(), 40));
    }

    // A run in the panel with the view shown at 1280 x 1024: every step
    // repaints only the new segment and the wheel, the picture built that
    // way is the one drawn whole, the trace ends at the pen, and the plane's
    // own 600 x 600 picture is that of a run without present mode.
    void followsTheRunRepaintingOnlyWhatChanged() {
        QImage withoutPresent;
        {
            Panel p;
            p.panel.model()->setText(PanelField::Turns, "0.25");
            p.setting();
            p.start();
            withoutPresent = p.image();
        }
        Panel p;
        PanelModel& m = *p.panel.model();
        PresentMode* mode = PresentMode::attach(p.panel);
        QCOMPARE(PresentMode::of(p.panel), mode);
        PresentView& view = *mode->view();
        m.setText(PanelField::Turns, "0.25");
        mode->setTraceWidth(4);
        p.setting();
        view.setGeometry(0, 0, 1280, 1024);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QApplication::processEvents();

        PaintAreas paints;
        view.installEventFilter(&paints);
        QList<long long> perStep;
        p.duringWait = [&](int) {
            paints.areas.clear();
            QApplication::processEvents();
            long long area = 0;
            for (long long a : paints.areas) {
                area += a;
            }
            perStep.append(area);
        };
        const int steps = p.start();
        QVERIFY(steps > 10);
        QCOMPARE(perStep.size(), steps);
        // The default wheel with its pen spans about 170 x 170 pixels here,
        // twice over (where it was and where it is): far below the screen's
        // 1.3 million.
        const long long screen = 1280LL * 1024;
        for (long long area : perStep.mid(1)) {
            QVERIFY2(area < screen / 10, qPrintable(QString::number(area)));
        }
        QVERIFY(*std::max_element(perStep.begin() + 1, perStep.end()) > 0);

        QCOMPARE(p.image(), withoutPresent);

        QApplication::processEvents();
        const QImage stepwise = view.picture();
        // What the window shows, painted a step's areas at a time.
        const QImage onScreen =
            view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // Drawn whole: the same style set again from another.
        mode->setTraceWidth(5);
        mode->setTraceWidth(4);
        const QImage whole = view.picture();
        QCOMPARE(onScreen.size(), whole.size());
        for (const QImage& shown : {stepwise, onScreen}) {
            int differ = 0;
            for (int y = 0; y < whole.height(); ++y) {
                for (int x = 0; x < whole.width(); ++x) {
                    if (!near(shown.pixel(x, y), QColor(whole.pixel(x, y)), 48)) {
                        ++differ;
                    }
                }
            }
            QVERIFY2(differ < 50, qPrintable(QString::number(differ)));
        }

        // The pen's last place, mapped: window -30..30 on a square of 1024 at
        // x = 128.
        const PlaneShown shown = m.shown();
        TVector tip{0, 0, 1};
        penTipOf(shown.wheelCenter, shown.rimPoint, shown.penFactor, tip);
        const QPoint at(int(std::lround(128 + (tip.x + 30) * 1024 / 60)),
                        int(std::lround(512 - tip.y * 1024 / 60)));
        bool traced = false;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                traced =
                    traced || near(whole.pixel(at + QPoint(dx, dy)), PresentStyle{}.trace(), 8);
            }
        }
        QVERIFY2(traced, "no trace at the pen's last place");
        view.hide();
    }

    // Hidden, the view does not follow the steps: whenever it shows, it
    // takes up the panel's trace as it stands. Its picture then is the one a
    // view shown all along draws, whenever it was shown or hidden, and also
    // when present mode came after the run.
    void takesUpTheTraceWhenShown_data() {
        QTest::addColumn<bool>("attachedAfterRun");
        QTest::addColumn<QList<int>>("toggles"); // steps where it shows or hides
        QTest::newRow("attached after the run") << true << QList<int>{};
        QTest::newRow("shown after the run") << false << QList<int>{};
        QTest::newRow("shown at step 20") << false << QList<int>{20};
        QTest::newRow("shown at step 10, hidden at 30") << false << QList<int>{10, 30};
    }
    void takesUpTheTraceWhenShown() {
        QFETCH(bool, attachedAfterRun);
        QFETCH(QList<int>, toggles);
        const QRect screen(0, 0, 900, 700);
        const auto run = [](Panel& p) {
            p.panel.model()->setText(PanelField::Turns, "0.25");
            p.setting();
            return p.start();
        };
        QImage followed;
        {
            Panel p;
            PresentView& view = *PresentMode::attach(p.panel)->view();
            view.setGeometry(screen);
            view.show();
            QVERIFY(run(p) > 30);
            QApplication::processEvents();
            followed = view.picture();
            view.hide();
        }
        Panel p;
        PresentMode* mode = attachedAfterRun ? nullptr : PresentMode::attach(p.panel);
        if (mode) {
            mode->view()->setGeometry(screen);
            p.duringWait = [&](int step) {
                if (toggles.contains(step)) {
                    mode->view()->setVisible(!mode->view()->isVisible());
                    QApplication::processEvents();
                }
            };
        }
        run(p);
        if (!mode) {
            mode = PresentMode::attach(p.panel);
            mode->view()->setGeometry(screen);
        }
        PresentView& view = *mode->view();
        view.show();
        QApplication::processEvents();
        const QImage shown = view.picture();
        QCOMPARE(shown.size(), followed.size());
        int differ = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (!near(shown.pixel(x, y), QColor(followed.pixel(x, y)), 48)) {
                    ++differ;
                }
            }
        }
        QVERIFY2(differ < 50, qPrintable(QString::number(differ)));
        view.hide();
    }

    // While presenting, Escape leaves present mode and nothing else sees
    // it; once left, Escape is the windows' again.
    void escapeLeavesPresentModeFirst() {
        Panel p;
        PresentMode* mode = PresentMode::attach(p.panel);
        int others = 0;
        QAction other(&p.panel);
        other.setShortcut(Qt::Key_Escape);
        other.setShortcutContext(Qt::ApplicationShortcut);
        connect(&other, &QAction::triggered, [&] { ++others; });
        p.panel.addAction(&other);

        QAction* present = p.panel.model()->actions().action("present");
        QVERIFY(present);
        QCOMPARE(present->shortcut(), QKeySequence(Qt::Key_F11));
        present->trigger();
        QVERIFY(mode->presenting());
        QVERIFY(mode->view()->isVisible());
        QVERIFY(present->isChecked());
        QVERIFY(QTest::qWaitForWindowExposed(mode->view()));
        QTest::keyClick(mode->view(), Qt::Key_Escape);
        QVERIFY(!mode->presenting());
        QVERIFY(!mode->view()->isVisible());
        QVERIFY(!present->isChecked());
        QCOMPARE(others, 0);

        QTest::keyClick(p.panel.Start_Button, Qt::Key_Escape);
        QCOMPARE(others, 1);
    }

    // The full screen stands for the plane's window: entering hides it, a
    // run begun meanwhile shows the full screen and not the plane (whose
    // picture goes on being drawn), and leaving shows the plane again.
    void standsForThePlaneWindow() {
        Panel p;
        PresentMode* mode = PresentMode::attach(p.panel);
        PanelModel& m = *p.panel.model();
        m.setText(PanelField::Turns, "0.1");
        QWidget* plane = m.planeWindow();
        plane->show();
        mode->enter();
        QVERIFY(!plane->isVisible());
        p.setting();
        int shownDuringRun = 0;
        p.duringWait = [&](int) { shownDuringRun += plane->isVisible() ? 1 : 0; };
        mode->view()->hide();
        QVERIFY(p.start() > 0);
        QCOMPARE(shownDuringRun, 0);
        QVERIFY(mode->view()->isVisible());
        QVERIFY(p.anyPixel(qRgb(0, 50, 50)) || p.anyPixel(qRgb(255, 205, 205)));
        mode->leave();
        QVERIFY(plane->isVisible());
    }

    // Larger and smaller text: the panel grows as a whole, its controls'
    // fonts and places with it, and back at the first step every font and
    // geometry is the one it had.
    void fontsScaleAndComeBack() {
        Panel p;
        PresentMode* mode = PresentMode::attach(p.panel);
        QLineEdit* x1 = p.panel.fieldEdit(PanelField::X1);
        const QFont font = x1->font();
        const QRect place = x1->geometry();
        const QSize panelSize = p.panel.size();
        QList<QRect> before;
        QList<QFont> fontsBefore;
        for (QWidget* w : p.panel.findChildren<QWidget*>()) {
            before.append(w->geometry());
            fontsBefore.append(w->font());
        }

        ui::ActionRegistry& actions = p.panel.model()->actions();
        QAction* larger = actions.action("font-larger");
        QAction* smaller = actions.action("font-smaller");
        QCOMPARE(larger->shortcut(), QKeySequence(QKeySequence::ZoomIn));
        QCOMPARE(smaller->shortcut(), QKeySequence(QKeySequence::ZoomOut));
        larger->trigger();
        larger->trigger();
        QCOMPARE(mode->fontScale()->factor(), 1.5);
        QCOMPARE(x1->font().pixelSize(), int(std::lround(font.pixelSize() * 1.5)));
        QCOMPARE(x1->geometry(),
                 QRect(int(std::lround(place.x() * 1.5)), int(std::lround(place.y() * 1.5)),
                       int(std::lround(place.width() * 1.5)),
                       int(std::lround(place.height() * 1.5))));
        QCOMPARE(p.panel.size(), panelSize * 1.5);

        smaller->trigger();
        smaller->trigger();
        smaller->trigger();
        QCOMPARE(mode->fontScale()->factor(), 1.0);
        QCOMPARE(p.panel.size(), panelSize);
        int i = 0;
        for (QWidget* w : p.panel.findChildren<QWidget*>()) {
            QCOMPARE(w->geometry(), before[i]);
            QCOMPARE(w->font(), fontsBefore[i]);
            ++i;
        }
    }
};

QTEST_MAIN(tst_Present)
#include "tst_present.moc"
