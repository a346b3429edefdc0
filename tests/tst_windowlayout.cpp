#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "ControlPanel/qt/ControlPanel.h"
#include "Help/HelpWindow.h"
#include "app/WindowLayout.h"
#include "ui/ScreenFit.h"
#include "ui/WindowHost.h"

namespace {

// The controls Tab reaches, in order, from the panel's Start button round to
// the control before it.
QList<QWidget*> tabOrder(TControl_Panel& panel) {
    QList<QWidget*> order{panel.Start_Button};
    for (QWidget* w = panel.Start_Button->nextInFocusChain(); w != panel.Start_Button;
         w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(w->window())) {
            order << w;
        }
    }
    return order;
}

QAction* actionWithKey(QWidget* w, Qt::Key key) {
    for (QAction* a : w->actions()) {
        if (a->shortcut() == QKeySequence(key)) {
            return a;
        }
    }
    return nullptr;
}

} // namespace

class TestWindowLayout : public QObject {
    Q_OBJECT
private slots:
    void needsHost_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("host");
        QTest::newRow("wayland") << "wayland" << true;
        QTest::newRow("wayland-egl") << "wayland-egl" << true;
        QTest::newRow("xcb") << "xcb" << false;
        QTest::newRow("offscreen") << "offscreen" << false;
    }
    void needsHost() {
        QFETCH(QString, platform);
        QFETCH(bool, host);
        QCOMPARE(app::WindowLayout::needsHost(platform), host);
    }

    // Side by side as on X11, every control where it was in its form, Tab
    // going through the same controls in the same order.
    void hostKeepsFormsAndTabOrder() {
        TControl_Panel panel;
        TDraw2D& plane = *panel.Draw2D;
        const QList<QWidget*> before = tabOrder(panel);
        const QRect start = panel.Start_Button->geometry();
        {
            ui::WindowHost host(&panel, &plane, app::WindowLayout::kPlaneOffset);
            QCOMPARE(panel.window(), &host);
            QCOMPARE(plane.window(), &host);
            QCOMPARE(panel.geometry(), QRect(0, 0, 259, 302));
            QCOMPARE(plane.geometry(), QRect(267, 0, 600, 600));
            QCOMPARE(host.size(), QSize(867, 600));
            QCOMPARE(host.windowTitle(), QStringLiteral("Rolling the Circle on the Circle"));
            QCOMPARE(panel.Start_Button->geometry(), start);
            QCOMPARE(tabOrder(panel), before);
            QCOMPARE(panel.focusWidget(), panel.Start_Button);
        }
        // The host gives both back, alive, when it goes.
        QVERIFY(panel.isWindow());
        QVERIFY(plane.isWindow());
        QCOMPARE(tabOrder(panel), before);
    }

    // Closing the host is closing the plane: its handler runs (it ends the
    // program), the panel stays until then.
    void closingHostClosesPlane() {
        TControl_Panel panel;
        TDraw2D& plane = *panel.Draw2D;
        int closed = 0;
        plane.setCloseHandler([&closed] { ++closed; });
        ui::WindowHost host(&panel, &plane, app::WindowLayout::kPlaneOffset);
        host.close();
        QCOMPARE(closed, 1);
        QVERIFY(!plane.isVisible());
        QVERIFY(host.isVisible());
        QVERIFY(panel.isVisible());
    }

    // One window, one action per key: F1 on both forms would be ambiguous and
    // run neither; the panel's keeps the key.
    void sharedKeyGoesToPanel() {
        TControl_Panel panel;
        TDraw2D& plane = *panel.Draw2D;
        HelpWindow::attachTo({&panel, &plane});
        ui::WindowHost host(&panel, &plane, app::WindowLayout::kPlaneOffset);
        QAction* panelHelp = actionWithKey(&panel, Qt::Key_F1);
        QAction* planeHelp = actionWithKey(&plane, Qt::Key_F1);
        QVERIFY(panelHelp && planeHelp && panelHelp != planeHelp);
        QCOMPARE(panelHelp->shortcutContext(), Qt::WindowShortcut);
        QCOMPARE(planeHelp->shortcutContext(), Qt::WidgetShortcut);
    }

    // The plane as the panel places it (600 x 600 at 300,50) in screens'
    // available areas: where it fits nothing changes; otherwise it ends up
    // inside, and the scroll area reaches every pixel of the picture.
    void fit_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("scrolls");
        // By the frame, which the offscreen platform makes 2 pixels wide.
        QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << QRect(300, 50, 604, 604) << false;
        QTest::newRow("1920x1080, panel bar on top")
            << QRect(0, 100, 1920, 980) << QRect(300, 100, 604, 604) << false;
        QTest::newRow("960x540") << QRect(0, 0, 960, 540) << QRect() << true;
        QTest::newRow("500x400") << QRect(0, 0, 500, 400) << QRect(0, 0, 500, 400) << true;
        QTest::newRow("620x700 at 1000,0")
            << QRect(1000, 0, 620, 700) << QRect(1000, 50, 604, 604) << false;
    }
    void fit() {
        QFETCH(QRect, available);
        QFETCH(QRect, geometry);
        QFETCH(bool, scrolls);
        TDraw2D plane;
        plane.SetPlaneSize(600, 600);
        plane.place(300, 50);
        plane.setClientSize(600, 600);
        ui::ScreenFit::fit(&plane, &plane, plane.Panel1, available);
        const QRect frame = plane.frameGeometry();
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                           .arg(frame.x())
                                                           .arg(frame.y())
                                                           .arg(frame.width())
                                                           .arg(frame.height())));
        if (!geometry.isNull()) {
            QCOMPARE(frame, geometry);
        }
        QCOMPARE(plane.Panel1->size(), QSize(600, 600));
        auto* area = plane.findChild<QScrollArea*>();
        QCOMPARE(area != nullptr, scrolls);
        if (!scrolls) {
            QCOMPARE(plane.Panel1->parentWidget(), &plane);
            return;
        }
        QCOMPARE(area->widget(), plane.Panel1);
        QCOMPARE(area->geometry(), plane.rect());
        QCOMPARE(area->focusPolicy(), Qt::NoFocus);
        const QSize view = area->viewport()->size();
        QCOMPARE(area->horizontalScrollBar()->maximum(), std::max(0, 600 - view.width()));
        QCOMPARE(area->verticalScrollBar()->maximum(), std::max(0, 600 - view.height()));
        // No room wasted: a bar only where the picture does not fit.
        QVERIFY(view.width() <= 600 && view.height() <= 600);
        QVERIFY(view.width() == 600 || area->horizontalScrollBar()->isVisible());
        QVERIFY(view.height() == 600 || area->verticalScrollBar()->isVisible());
    }
};

QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
