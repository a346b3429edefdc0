// Every window of the program on screens of 1366 x 768 and 1920 x 1080
// pixels at scale factors 1, 1.5 and 2: shown as the program shows it, it
// lies within the screen's available area, and what it is for (the facts'
// drawing, the help's text, a dialog's buttons) can be reached there.
//
// The offscreen platform is given the six screens side by side, each with
// its size in logical pixels (the pixels over the scale factor, as Qt sees
// a screen under QT_SCALE_FACTOR) and the factor as its pixel ratio. A
// window opens on its screen as it would on a screen of its own: the
// program's places shifted by the screen's top-left corner.

#include <QCursor>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QTextBrowser>

#include "AnimationFiles/qt/AnimationDialog.h"
#include "ControlPanel/qt/ControlPanel.h"
#include "CurveFacts/qt/CurveFactsWindow.h"
#include "CurveFacts/qt/CurvePreview.h"
#include "Help/HelpWindow.h"
#include "app/WindowLayout.h"
#include "ui/ScreenFit.h"

namespace {

struct TestScreen {
    const char* name;
    int width;
    int height;
    double scale;
};

constexpr TestScreen kScreens[] = {
    {"1366x768 at 1", 1366, 768, 1},       {"1366x768 at 1.5", 1366, 768, 1.5},
    {"1366x768 at 2", 1366, 768, 2},       {"1920x1080 at 1", 1920, 1080, 1},
    {"1920x1080 at 1.5", 1920, 1080, 1.5}, {"1920x1080 at 2", 1920, 1080, 2},
};

// The offscreen platform's description of the screens, side by side.
QByteArray screensConfig() {
    QByteArray screens;
    int x = 0;
    for (const TestScreen& s : kScreens) {
        const int width = qRound(s.width / s.scale);
        const int height = qRound(s.height / s.scale);
        screens += QStringLiteral(R"(%1{"name": "%2", "x": %3, "y": 0, "width": %4, )"
                                  R"("height": %5, "logicalDpi": 96, "dpr": %6})")
                       .arg(screens.isEmpty() ? QString() : QStringLiteral(", "))
                       .arg(QLatin1String(s.name))
                       .arg(x)
                       .arg(width)
                       .arg(height)
                       .arg(s.scale)
                       .toUtf8();
        x += width;
    }
    return "{\"screens\": [" + screens + "]}";
}

QScreen* screenNamed(const QString& name) {
    for (QScreen* s : QGuiApplication::screens()) {
        if (s->name() == name) {
            return s;
        }
    }
    return nullptr;
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The widget's own area on the screen.
QRect globalRect(const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

} // namespace

class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void screensAsConfigured() {
        for (const TestScreen& s : kScreens) {
            const QScreen* screen = screenNamed(QLatin1String(s.name));
            QVERIFY2(screen, s.name);
            QCOMPARE(screen->availableGeometry().size(),
                     QSize(qRound(s.width / s.scale), qRound(s.height / s.scale)));
        }
    }

    // Before a window manager has framed a window, at its first show, the
    // window is fitted with the frame the program's shown windows have: with
    // none, a window placed to end at the area's edge would lose its bottom
    // to the frame.
    void unframedTakesTheOthersFrame() {
        QWidget framed;
        framed.setGeometry(50, 50, 200, 200);
        framed.show();
        const QSize frame = framed.frameGeometry().size() - framed.size();
        QVERIFY(!frame.isEmpty());
        QWidget window;
        window.setGeometry(10, 300, 300, 300);
        QCOMPARE(window.frameGeometry(), window.geometry());
        ui::ScreenFit::fitLaidOut(&window, QRect(0, 0, 800, 600));
        QCOMPARE(window.pos(), QPoint(10, 600 - 300 - frame.height()));
        QCOMPARE(window.size(), QSize(300, 300));
    }

    void windowsFit_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("window");
        for (const char* window : {"Curve facts", "Help", "Animation options", "error box",
                                   "replace question", "progress"}) {
            for (const TestScreen& s : kScreens) {
                QTest::addRow("%s, %s", window, s.name)
                    << QString::fromLatin1(s.name) << QString::fromLatin1(window);
            }
        }
    }
    void windowsFit() {
        QFETCH(QString, screen);
        QFETCH(QString, window);
        const QScreen* on = screenNamed(screen);
        QVERIFY(on);
        const QRect available = on->availableGeometry();
        const QPoint origin = available.topLeft();
        // Dialogs without a parent open on the screen under the pointer.
        QCursor::setPos(available.center());

        // The two windows as the program places them, on this screen.
        TControl_Panel panel;
        TDraw2D& plane = *panel.Draw2D;
        panel.move(panel.pos() + origin);
        plane.move(plane.pos() + origin);
        CurveFactsWindow* facts = CurveFactsWindow::attach(panel);
        facts->move(facts->pos() + origin);
        const app::WindowLayout layout(panel);

        QWidget* shown = nullptr;
        // What the window is there for, to be reached on the screen.
        QWidget* content = nullptr;
        // Its size where it fits as it is.
        QSize own;
        std::unique_ptr<QWidget> owned;
        if (window == QLatin1String("Curve facts")) {
            facts->toggle();
            shown = facts;
            content = facts->preview();
            own = QSize(285, 365);
        } else if (window == QLatin1String("Help")) {
            shown = HelpWindow::showHelp();
            content = shown->findChild<QTextBrowser*>();
            own = QSize(520, 560);
        } else if (window == QLatin1String("Animation options")) {
            auto* dialog = new AnimationDialog(&plane, QStringLiteral("rolling-circle.gif"),
                                               AnimationOptions{});
            owned.reset(dialog);
            dialog->show();
            shown = dialog;
            content = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
        } else if (window == QLatin1String("error box")) {
            auto* box = new QMessageBox(
                QMessageBox::Critical, QStringLiteral("Rolling Circle"),
                QStringLiteral("could not write /home/user/Pictures/rolling-circle.png: No space "
                               "left on device."),
                QMessageBox::Ok);
            owned.reset(box);
            box->show();
            shown = box;
            content = box->button(QMessageBox::Ok);
        } else if (window == QLatin1String("replace question")) {
            auto* box = new QMessageBox(
                QMessageBox::Question, QStringLiteral("Save picture"),
                QStringLiteral("rolling-circle.png already exists.\nDo you want to replace it?"),
                QMessageBox::Yes | QMessageBox::No, &plane);
            owned.reset(box);
            box->show();
            shown = box;
            content = box->button(QMessageBox::No);
        } else {
            auto* progress = new QProgressDialog(QStringLiteral("Making rolling-circle.gif..."),
                                                 QStringLiteral("Cancel"), 0, 1000, &plane);
            owned.reset(progress);
            progress->setWindowTitle(QStringLiteral("Save animation"));
            progress->show();
            shown = progress;
            content = progress->findChild<QPushButton*>();
        }
        QVERIFY(shown && content);
        // The help window is one for the program: gone after each row, so
        // that the next shows it anew.
        const auto closeHelp = qScopeGuard([shown, &owned, facts] {
            if (shown != facts && !owned) {
                shown->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        });
        QVERIFY(shown->isVisible());

        const QRect frame = shown->frameGeometry();
        QVERIFY2(
            available.contains(frame),
            qPrintable(describe(frame) + QStringLiteral(" not within ") + describe(available)));
        QVERIFY(content->isVisible());
        const QRect reached = globalRect(content);
        QVERIFY2(
            available.contains(reached),
            qPrintable(describe(reached) + QStringLiteral(" not within ") + describe(available)));
        // Large enough to be read: the facts' drawing at least at its least
        // size, the help's text a few lines high.
        QVERIFY2(content->width() >= content->minimumSizeHint().width() &&
                     content->height() >= content->minimumSizeHint().height(),
                 qPrintable(describe(reached)));
        if (window == QLatin1String("Help")) {
            QVERIFY(content->height() >= 10 * content->fontMetrics().height());
        }
        // Where it fits as the program made it, it is left so.
        const QSize extra = frame.size() - shown->size();
        if (own.isValid() && own.width() + extra.width() <= available.width() &&
            own.height() + extra.height() <= available.height()) {
            QCOMPARE(shown->size(), own);
        }
        const QPoint placed = origin + QPoint(10, 400);
        if (shown == facts && available.contains(QRect(placed, own + extra))) {
            QCOMPARE(facts->pos(), placed);
        }
    }
};

int main(int argc, char* argv[]) {
    QTemporaryFile config;
    if (!config.open() || config.write(screensConfig()) < 0 || !config.flush()) {
        qFatal("cannot write the screens' description");
    }
    // The test's own screens, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QApplication app(argc, argv);
    TestScreenFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"
