/*
 * Drives a live control panel and its drawing plane through real widgets: start-up state, keys,
 * clicks, closing, and the link that works out the fourth scale field from the other three. Each
 * test builds its own Panel, sends events to it, and then reads both the widgets and the state
 * behind them. Messages from the program reach the shared errors list through a handler that must
 * be in place before the tests run. Tests that depend on focus first wait for the window to be
 * active.
 */
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cmath>

#include "PanelFixture.h"

// Qt Test runs a slot once for each row of the slot with the same name plus _data, or once if
// there is none.
class TestControlPanel : public QObject {
    Q_OBJECT
    // For the whole suite: any test may reach Exit.
    const HaltThrows m_halts;

private slots:
    void initTestCase() {
        // Messages are collected as text, so a test can compare the whole list or require it to be
        // empty.
        ui::Application::setErrorHandler([](const QString& m) { errors << m; });
    }

    // Start-up

    void startUpWindows() {
        Panel p;
        TControl_Panel& c = p.panel;
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus check further down needs this wait.
        QVERIFY(QTest::qWaitForWindowActive(&c));
        QCOMPARE(c.windowTitle(), QString("Control panel"));
        QCOMPARE(c.pos(), QPoint(33, 51));
        QCOMPARE(p.plane().windowTitle(), QString("Rolling the Circle on the Circle"));
        QCOMPARE(p.plane().pos(), QPoint(300, 50));
        QCOMPARE(p.plane().clientWidth(), 600);
        QCOMPARE(p.plane().clientHeight(), 600);
        QVERIFY(p.plane().isVisible());
        QCOMPARE(p.image().size(), QSize(600, 600));
        QCOMPARE(p.image().format(), QImage::Format_BGR888);
        // The whole picture is searched for black, and two opposite corners must be white, so a
        // plane filled with another colour fails as well.
        QVERIFY(!p.anyPixel(qRgb(0, 0, 0)));
        QCOMPARE(p.px(0, 0), kWhite);
        QCOMPARE(p.px(599, 599), kWhite);
        QCOMPARE(QApplication::focusWidget(), c.Start_Button);
        QVERIFY(!p.s().Inside);
        QVERIFY(p.s().PlusDir);
        QCOMPARE(c.Timer1->interval(), 1000);
        QVERIFY(c.Timer1->isActive());
    }

    // The first column is the key for findControl; the row tags are separate names and serve only
    // the test output. Geometry is x, y, width, height.
    void defaults_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Setting") << "Button2"
                                 << "Setting" << QRect(7, 13, 60, 27);
        QTest::newRow("Start") << "Start_Button"
                               << "Start" << QRect(78, 13, 59, 27);
        QTest::newRow("Exit") << "Button1"
                              << "Exit" << QRect(150, 13, 59, 27);
        QTest::newRow("EditX1") << "x1"
                                << "-30" << QRect(39, 72, 40, 21);
        QTest::newRow("EditX2") << "x2"
                                << "30" << QRect(91, 72, 40, 21);
        QTest::newRow("EditY1") << "y1"
                                << "-30" << QRect(39, 98, 40, 21);
        QTest::newRow("EditY2") << "y2"
                                << "30" << QRect(91, 98, 40, 21);
        QTest::newRow("EditR0") << "fixed-radius"
                                << "16" << QRect(39, 156, 46, 21);
        QTest::newRow("EditN") << "turns"
                               << "1" << QRect(104, 156, 46, 21);
        QTest::newRow("EditR1") << "rolling-radius"
                                << "4" << QRect(39, 215, 46, 21);
        QTest::newRow("EditV2") << "speed"
                                << "2" << QRect(104, 215, 46, 21);
        QTest::newRow("EditP") << "pen"
                               << "1.5" << QRect(39, 267, 46, 21);
    }
    void defaults() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        Panel p;
        TControl_Panel& c = p.panel;
        QWidget* w = findControl(c, name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), geometry);
        // One table serves two widget types: the cast gives null for a line edit, which sends it
        // to the other branch.
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(b->text(), text);
        } else {
            auto* e = qobject_cast<QLineEdit*>(w);
            QCOMPARE(e->text(), text);
            // y2 is the one field that cannot be edited, because its value is worked out from the
            // other three (see scaleLink).
            QCOMPARE(e->isEnabled(), name != "y2");
        }
    }

    void labelsAndSlider() {
        Panel p;
        TControl_Panel& c = p.panel;
        QStringList captions;
        for (QLabel* l : c.findChildren<QLabel*>()) {
            captions << l->text();
            // A label that took the focus would pull it out of a field and set off the scale link
            // on a mere click.
            QCOMPARE(l->focusPolicy(), Qt::NoFocus);
        }
        for (const char* caption :
             {"Scale", "x", "y", "Course", "No of Turn", "R =", "Circle out", "speed", "Turn Dir.",
              "r =", " +", "Length of the Pen", "*r", "Speed", "max", "min"}) {
            QVERIFY2(captions.contains(caption), caption);
        }
        QCOMPARE(c.TrackBar1->orientation(), Qt::Vertical);
        QCOMPARE(c.TrackBar1->minimum(), 1);
        QCOMPARE(c.TrackBar1->maximum(), 10);
        QCOMPARE(c.TrackBar1->value(), 1);
        QCOMPARE(c.TrackBar1->tickPosition(), QSlider::TicksRight);
        QCOMPARE(c.TrackBar1->geometry(), QRect(169, 65, 45, 119));
        // Position 1 is drawn at the top, and Page Down moves down by 2.
        QVERIFY(c.TrackBar1->invertedAppearance());
        c.TrackBar1->setFocus();
        // The keys follow the inverted picture: Page Down takes 1 to 1 + 2 = 3, and Up then takes
        // 3 to 2.
        QTest::keyClick(c.TrackBar1, Qt::Key_PageDown);
        QCOMPARE(c.TrackBar1->value(), 3);
        QTest::keyClick(c.TrackBar1, Qt::Key_Up);
        QCOMPARE(c.TrackBar1->value(), 2);
    }

    void tabOrder() {
        Panel p;
        TControl_Panel& c = p.panel;
        QVERIFY(QTest::qWaitForWindowActive(&c));
        // An empty answer is the pass; comparing texts instead of a flag puts whatever the walk
        // returned into the failure output.
        QCOMPARE(walkTabOrder(c), QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), c.TrackBar1);
        // The walk leaves the scale fields one after another, so the link has run on the default
        // texts and must not have complained.
        QVERIFY(errors.isEmpty());
    }

    void toggles() {
        Panel p;
        TControl_Panel& c = p.panel;
        // The caption and the state flag are checked together at each click, since either could
        // change without the other.
        p.click(c.StaticText3);
        QCOMPARE(c.StaticText3->text(), QString("Circle in"));
        QVERIFY(p.s().Inside);
        p.click(c.StaticText3);
        QCOMPARE(c.StaticText3->text(), QString("Circle out"));
        QVERIFY(!p.s().Inside);
        p.click(c.StaticText19);
        QCOMPARE(c.StaticText19->text(), QString(" -"));
        QVERIFY(!p.s().PlusDir);
        p.click(c.StaticText19);
        QCOMPARE(c.StaticText19->text(), QString(" +"));

        // Through the window, as the windowing system delivers a double-click:
        // press, release, press, double-click, release.
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        // The event goes to the window at the label's mapped centre, so Qt itself finds the widget
        // and builds the event sequence. The label must end switched over: if both presses toggled
        // it, "Circle out" would come back as "Circle out".
        auto doubleClick = [&](QWidget* w) {
            QTest::mouseDClick(c.windowHandle(), Qt::LeftButton, {},
                               w->mapTo(&c, w->rect().center()));
        };
        doubleClick(c.StaticText3);
        QCOMPARE(c.StaticText3->text(), QString("Circle in"));
        doubleClick(c.StaticText19);
        QCOMPARE(c.StaticText19->text(), QString(" -"));
        // Clicking a label leaves the focus where it was.
        QCOMPARE(QApplication::focusWidget(), c.Start_Button);
    }

    // Exit does not return here: while m_halts lives, the end of the program arrives as a thrown
    // Halted carrying the status, so the test process survives.
    void exitHidesThePlaneAndEndsWithZero() {
        Panel p;
        try {
            p.panel.Exit();
            QFAIL("Exit returned");
        } catch (const Halted& h) {
            QCOMPARE(h.status, 0);
        }
        QVERIFY(!p.plane().isVisible());
    }

    void closingWindows() {
        Panel p;
        // Closing the panel only hides it.
        QTimer::singleShot(0, &p.panel, [&] { p.panel.close(); });
        // The loop is still running 200 ms after the panel closed if exec() returns this 7; an
        // earlier end would give another status.
        QTimer::singleShot(200, &p.panel, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 7);
        QVERIFY(!p.panel.isVisible());
        QVERIFY(p.plane().isVisible());
        // Closing the plane ends the program with status 0.
        QTimer::singleShot(0, &p.panel, [&] { p.plane().close(); });
        // This is a time-out: 7 would mean that closing the plane did not end the loop within 3
        // seconds.
        QTimer::singleShot(3000, &p.panel, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 0);
    }

    void closingThePlaneDuringARunEndsAfterIt() {
        Panel p;
        // Setting has to come before Roll, which starts from the picture and position it makes.
        p.setting();
        p.duringWait = [&](int step) {
            if (step == 3) {
                p.plane().close();
            }
        };
        QTimer::singleShot(0, &p.panel, [&] { p.panel.Roll(); });
        QTimer::singleShot(20000, &p.panel, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 0);
        // The window was closed at step 3, yet all 320 steps of the default run are made before
        // the loop ends with 0.
        QCOMPARE(p.steps, 320);
    }

    // The scale link

    void scaleLink_data() {
        // The expected value is y1 + (x2 - x1), which keeps both ranges equal. With x1 = -20 it is
        // -30 + 50 = 20. With y1 = 0.125 it is 60.125, shown as 60.13. The text 1,5 counts as 1,
        // giving 61. The unchanged row still turns 30 into 30.00, which shows that leaving the
        // field is enough.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("y2");
        QTest::newRow("EditX2 40") << "x2"
                                   << "40"
                                   << "40.00";
        QTest::newRow("EditX2 unchanged") << "x2"
                                          << "30"
                                          << "30.00";
        QTest::newRow("EditX1 -20") << "x1"
                                    << "-20"
                                    << "20.00";
        QTest::newRow("EditY1 0.125") << "y1"
                                      << "0.125"
                                      << "60.13";
        QTest::newRow("EditY1 malformed 1,5") << "y1"
                                              << "1,5"
                                              << "61.00";
        QTest::newRow("EditX2 2e36") << "x2"
                                     << "2e36"
                                     << " 2.0E+0036";
    }
    void scaleLink() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, y2);
        Panel p;
        TControl_Panel& c = p.panel;
        QVERIFY(QTest::qWaitForWindowActive(&c));
        QLineEdit* e = findControl<QLineEdit>(c, field);
        QVERIFY(e);
        e->setFocus(Qt::TabFocusReason);
        e->setText(typed);
        // Setting the text alone must not run the link; it waits until the focus leaves the field.
        QCOMPARE(c.EditY2->text(), QString("30"));
        QTest::keyClick(e, Qt::Key_Tab);
        QCOMPARE(c.EditY2->text(), y2);
        QVERIFY(errors.isEmpty());
    }

    void scaleLinkRunsBeforeAButtonsHandler() {
        Panel p;
        TControl_Panel& c = p.panel;
        QVERIFY(QTest::qWaitForWindowActive(&c));
        c.EditX2->setFocus(Qt::TabFocusReason);
        c.EditX2->setText("40");
        // The press moves the focus to the button, which runs the link, and the click handler
        // follows. In the other order Setting would still read y2 as 30.
        QTest::mouseClick(c.Button2, Qt::LeftButton);
        QCOMPARE(c.EditY2->text(), QString("40.00"));
        QCOMPARE(p.plane().Y2, 40.0);
        // The range is 40 - (-30) = 70 units over 600 pixels.
        QCOMPARE(p.plane().ScaleX, 600.0 / 70);
        QCOMPARE(p.plane().ScaleY, 600.0 / 70);
    }

    void scaleLinkIgnoresLabelsAndWindowSwitches() {
        Panel p;
        TControl_Panel& c = p.panel;
        QVERIFY(QTest::qWaitForWindowActive(&c));
        c.EditX2->setFocus(Qt::TabFocusReason);
        c.EditX2->setText("40");
        // The label takes no focus, so x2 keeps it and y2 stays at 30 instead of becoming 40.00.
        p.click(c.findChild<ui::ClickLabel*>());
        QCOMPARE(c.EditY2->text(), QString("30"));
        // Activating another window also takes the focus from the field, but that loss must not
        // run the link.
        p.plane().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p.plane()));
        QCOMPARE(c.EditY2->text(), QString("30"));
    }

    void scaleLinkOverflowKeepsY2() {
        Panel p;
        TControl_Panel& c = p.panel;
        QVERIFY(QTest::qWaitForWindowActive(&c));
        // 12 is a marker: it differs from both the default and a computed value, so an untouched
        // Y2 can be told apart.
        p.plane().Y2 = 12;
        c.EditX1->setText("-1e308");
        c.EditX2->setText("1e308");
        c.EditY1->setText("5");
        c.EditY1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.EditY1, Qt::Key_Tab);
        // The width 1e308 - (-1e308) = 2e308 exceeds the largest double, about 1.8e308. The three
        // fields are stored before that subtraction, so they keep the new values while Y2 and its
        // text stay as they were.
        QCOMPARE(errors, QStringList{"Floating point overflow."});
        QCOMPARE(p.plane().X1, -1e308);
        QCOMPARE(p.plane().X2, 1e308);
        QCOMPARE(p.plane().Y1, 5.0);
        QCOMPARE(p.plane().Y2, 12.0);
        QCOMPARE(c.EditY2->text(), QString("30"));
    }

    void scaleLinkFieldOverflowKeepsLaterFields() {
        Panel p;
        TControl_Panel& c = p.panel;
        p.plane().X2 = 3;
        c.EditX1->setText("-7");
        c.EditX2->setText("2e308");
        // Called directly, SetY2 would let the failure out into the test; guard turns it into a
        // message for the handler.
        ui::Application::guard([&] { c.SetY2(); });
        QCOMPARE(errors, QStringList{"Floating point overflow."});
        QCOMPARE(p.plane().X1, -7.0);
        // 2e308 fails while x2 is being read, after X1 was stored, so X2 keeps the marker 3.
        QCOMPARE(p.plane().X2, 3.0);
    }
};

// Widgets need the QApplication that this main creates. The moc include below is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestControlPanel)
#include "tst_controlpanel.moc"
