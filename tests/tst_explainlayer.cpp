// The explaining layer over the plane (F4): it lies above the plane's view
// and never in its pixels, so the plane's image is that of a run without it,
// step for step; what the window shows has the layer's contact point where
// the wheel touches, after every step, a pause and a single step; once taken
// off, the window shows the image alone again.

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "ControlPanel/ExplainGeometry.h"
#include "ControlPanel/qt/ExplainLayer.h"
#include "ControlPanel/qt/PanelModel.h"
#include "Graph2d_2006/PlaneMapping.h"
#include "PanelFixture.h"
#include "ui/ActionRegistry.h"

namespace {

// The layer's colour for the contact point, at the dot's middle.
const QRgb kContact = qRgb(200, 0, 90);

// Speed 8: the default course in 80 steps.
PanelModel& shortCourse(Panel& p, bool inside) {
    PanelModel& m = *p.panel.model();
    m.setText(PanelField::Speed, "8");
    m.setSwitch(PanelSwitch::Inside, inside);
    p.setting();
    return m;
}

// What the plane's window shows where the image lies, read back from the
// window system, once the loop has painted what is pending.
QImage onScreen(TDraw2D& plane) {
    QTimer::singleShot(0, [] {});
    ui::Application::waitForEvents();
    // Qt posts a widget's repaint at a low priority, after the timer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QWidget* view = plane.Image1;
    const QPoint at = view->mapTo(&plane, QPoint());
    return plane.screen()
        ->grabWindow(plane.winId(), at.x(), at.y(), view->width(), view->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Where the wheel touches now, in the plane's pixels.
QPoint contactPixel(const PanelModel& m) {
    const PlaneShown shown = m.shown();
    const ExplainGeometry g = ExplainGeometry::of(shown, m.steps() > 0);
    PlaneMapping map;
    map.SetWindow(m.planeImage().width(), m.planeImage().height(), shown.x1, shown.x2, shown.y1,
                  shown.y2);
    return {map.ScreenX(g.contact->x), map.ScreenY(g.contact->y)};
}

} // namespace

class TestExplainLayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        ui::Application::setErrorHandler([](const QString& m) { errors << m; });
    }

    void overThePlane_data() {
        QTest::addColumn<bool>("inside");
        QTest::newRow("outside") << false;
        QTest::newRow("inside") << true;
    }
    void overThePlane() {
        QFETCH(bool, inside);
        // The plane's image at every step of a run without the layer.
        QList<QImage> plain;
        {
            Panel ref;
            shortCourse(ref, inside);
            ref.duringWait = [&](int) { plain << ref.image(); };
            QCOMPARE(ref.start(), 80);
            plain << ref.image();
        }

        Panel p;
        ExplainLayer* layer = ExplainLayer::attach(p.panel);
        QVERIFY(QTest::qWaitForWindowExposed(&p.plane()));
        QVERIFY(QTest::qWaitForWindowActive(&p.panel));
        PanelModel& m = shortCourse(p, inside);
        QVERIFY(!layer->isVisible());

        enum class Phase { Rolling, Held, Stepped, Resumed } phase = Phase::Rolling;
        QStringList faults;
        auto expect = [&](bool ok, const QString& what) {
            if (!ok && faults.size() < 10) {
                faults << QStringLiteral("%1 (step %2)").arg(what).arg(m.steps());
            }
        };
        // The layer's dot where the wheel touches now, and not where it
        // touched before; never in the plane's own pixels.
        QPoint before(-100, -100);
        long long steps = -1;
        auto layerFollows = [&](const QString& when) {
            const QImage screen = onScreen(p.plane());
            const QPoint now = contactPixel(m);
            expect(screen.pixel(now) == kContact, when + ": the contact point on screen");
            // All of the layer, the counter too, as it is for this step.
            expect(screen == ExplainLayer::over(p.image(), m.shown(), m.steps() > 0),
                   when + ": the whole layer");
            expect(p.image().pixel(now) != kContact, when + ": the contact point not in the image");
            // Held, it stays; a step moves it further than the dot's width.
            const bool moved = (now - before).manhattanLength() > 12;
            expect(!moved || !screen.rect().contains(before) || screen.pixel(before) != kContact,
                   when + ": the contact point gone from where it was");
            expect(moved == (m.steps() != steps), when + ": the contact point moves with a step");
            steps = m.steps();
            before = now;
        };
        int waits = 0;
        p.duringWait = [&](int) {
            const long long made = m.steps();
            expect(made < plain.size() && p.image() == plain[made],
                   "the image as without the layer");
            switch (phase) {
            case Phase::Rolling:
                if (made == 1) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
                    expect(layer->isVisible() && layer->action()->isChecked(), "F4 shows it");
                }
                if (made >= 1) {
                    layerFollows(QStringLiteral("rolling"));
                }
                if (made == 20) {
                    m.pause();
                    phase = Phase::Held;
                }
                break;
            case Phase::Held:
                layerFollows(QStringLiteral("held"));
                m.stepOnce();
                phase = Phase::Stepped;
                break;
            case Phase::Stepped:
                expect(made == 21, "one step");
                layerFollows(QStringLiteral("stepped"));
                if (++waits == 3) {
                    m.resume();
                    phase = Phase::Resumed;
                }
                break;
            case Phase::Resumed:
                if (made % 10 == 0) {
                    layerFollows(QStringLiteral("resumed"));
                }
                break;
            }
        };
        p.start();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QCOMPARE(phase, Phase::Resumed);
        QVERIFY(p.image() == plain.last());
        layerFollows(QStringLiteral("ended"));
        // The counter stands at the top left, over white paper.
        const QImage withLayer = onScreen(p.plane());
        const QRect counter(6, 6, 200, 16);
        bool counterShown = false;
        for (int y = counter.top(); y <= counter.bottom() && !counterShown; ++y) {
            for (int x = counter.left(); x <= counter.right(); ++x) {
                counterShown = counterShown || qGray(withLayer.pixel(x, y)) < 100;
            }
        }
        QVERIFY(counterShown);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

        // Off from the plane's menu: the window shows the image alone.
        QAction* planeEntry = m.actions().action("explain", ui::ActionRegistry::Window::Plane);
        QVERIFY(planeEntry);
        planeEntry->trigger();
        QVERIFY(!layer->isVisible());
        QCOMPARE(onScreen(p.plane()), p.image().convertToFormat(QImage::Format_RGB32));
        QVERIFY(errors.isEmpty());
    }
};

QTEST_MAIN(TestExplainLayer)
#include "tst_explainlayer.moc"
