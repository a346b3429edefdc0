// The panel from the keyboard, and what its fields show.

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "PanelFixture.h"

class TestPanelInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        ui::Application::setErrorHandler([](const QString& m) { errors << m; });
    }

    // A focused button is pressed by Enter and Return as by Space.
    void keysPressAFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        for (const char* button : {"Setting", "Start", "Exit"}) {
            QTest::addRow("%s Return", button) << button << int(Qt::Key_Return);
            QTest::addRow("%s Enter", button) << button << int(Qt::Key_Enter);
            QTest::addRow("%s Space", button) << button << int(Qt::Key_Space);
        }
    }
    void keysPressAFocusedButton() {
        QFETCH(QString, button);
        QFETCH(int, key);
        Panel p;
        TControl_Panel& c = p.panel;
        QVERIFY(QTest::qWaitForWindowActive(&c));
        QPushButton* b = button == "Setting" ? c.Button2
                         : button == "Start" ? c.Start_Button
                                             : c.Button1;
        if (button == "Start") {
            p.setting();
        }
        if (button == "Exit") {
            // Exit would end the test itself: only the press is watched.
            QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
        }
        QSignalSpy clicks(b, &QPushButton::clicked);
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key(key));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(p.steps, button == "Start" ? 320 : 0);
        // The wheel's spoke: green after Setting, the final wheel over it
        // after a run.
        const QRgb spoke = button == "Setting" ? kGreen
                           : button == "Start" ? qRgb(255, 85, 75)
                                               : kWhite;
        QCOMPARE(p.px(520, 300), spoke);
        QVERIFY(errors.isEmpty());
    }

    // On the vertical track bar Left and Up move towards "max" (position 1),
    // Right and Down towards "min".
    void trackBarKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("position");
        QTest::newRow("Up") << int(Qt::Key_Up) << 4;
        QTest::newRow("Left") << int(Qt::Key_Left) << 4;
        QTest::newRow("Down") << int(Qt::Key_Down) << 6;
        QTest::newRow("Right") << int(Qt::Key_Right) << 6;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 3;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 7;
    }
    void trackBarKeys() {
        QFETCH(int, key);
        QFETCH(int, position);
        Panel p;
        QSlider* bar = p.panel.TrackBar1;
        bar->setValue(5);
        bar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bar, Qt::Key(key));
        QCOMPARE(bar->value(), position);
    }

    // The computed top bound is shown from its first character, however long.
    void topBoundShowsItsStart_data() {
        QTest::addColumn<QString>("x1");
        QTest::addColumn<QString>("x2");
        QTest::addColumn<QString>("y2");
        QTest::newRow("-1000 to 1000") << "-1000"
                                       << "1000"
                                       << "1970.00";
        QTest::newRow("0 to 1e308") << "0"
                                    << "1e308"
                                    << " 1.0E+0308";
        QTest::newRow("0 to -1e308") << "0"
                                     << "-1e308"
                                     << "-1.0E+0308";
    }
    void topBoundShowsItsStart() {
        QFETCH(QString, x1);
        QFETCH(QString, x2);
        QFETCH(QString, y2);
        Panel p;
        TControl_Panel& c = p.panel;
        QVERIFY(QTest::qWaitForWindowActive(&c));
        c.EditX1->setText(x1);
        c.EditX2->setText(x2);
        c.EditX2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.EditX2, Qt::Key_Tab);
        QCOMPARE(c.EditY2->text(), y2);
        QCOMPARE(c.EditY2->cursorPosition(), 0);
        // It paints exactly what a field scrolled to its start paints.
        QLineEdit probe(y2);
        probe.setFont(c.EditY2->font());
        probe.setEnabled(false);
        probe.resize(c.EditY2->size());
        probe.setCursorPosition(0);
        const auto pixels = [](QWidget& w) {
            return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        QCOMPARE(pixels(*c.EditY2), pixels(probe));
        QVERIFY(errors.isEmpty());
    }
};

QTEST_MAIN(TestPanelInput)
#include "tst_panelinput.moc"
