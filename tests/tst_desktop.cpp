#include <QtTest>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTranslator>

#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/ShowPanelAction.h"
#include "app/DesktopIdentity.h"
#include "app/QtTranslations.h"

// The program's start-up as the desktop meets it: the identity it gives the
// windows, checked against the desktop entry, and Qt's own texts (message
// box, file dialog, print dialog) in the desktop's language. The process runs
// as on a German desktop whose C library may lack the German locale: Qt reads
// LANG itself.
class TestDesktop : public QObject {
    Q_OBJECT

    // The desktop entry's key, as a desktop reads it.
    static QString entry(const QString& key) {
        QSettings file(QStringLiteral(RC_DESKTOP_ENTRY), QSettings::IniFormat);
        return file.value(QStringLiteral("Desktop Entry/") + key).toString();
    }

    static QString cancelText() {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Title"), QStringLiteral("Text"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text();
    }

    static QString fileDialogOpenText() {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        return buttons ? buttons->button(QDialogButtonBox::Open)->text() : QString();
    }

    static QString printDialogPrintText() {
        QPrinter printer;
        QPrintDialog dialog(&printer);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        return buttons ? buttons->button(QDialogButtonBox::Ok)->text() : QString();
    }

private slots:
    void identityMatchesTheDesktopEntry() {
        app::DesktopIdentity::apply();
        // The Wayland app id, which compositors match against entry file names.
        QCOMPARE(QGuiApplication::desktopFileName() + ".desktop",
                 QFileInfo(QStringLiteral(RC_DESKTOP_ENTRY)).fileName());
        // Qt's xcb names every window's X11 class after the application.
        QCOMPARE(QCoreApplication::applicationName(), entry("StartupWMClass"));
        QCOMPARE(entry("Icon"), app::DesktopIdentity::desktopId());
        // The built-in icon is drawn at 32 x 32 and is not blank.
        const QImage image = app::DesktopIdentity::builtInIcon().pixmap(32, 32).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                opaque += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
            }
        }
        QVERIFY2(opaque > 32, qPrintable(QString::number(opaque)));
        QVERIFY(!QApplication::windowIcon().isNull());
    }

    // Closed or minimised, the panel comes back from the plane's menu; the
    // real close request and the key are in desktop_e2e.
    void panelComesBack() {
        TControl_Panel panel;
        ShowPanelAction::attach(panel);
        QAction* last = panel.Draw2D->actions().constLast();
        QCOMPARE(last->text(), QStringLiteral("Show control panel"));
        QCOMPARE(last->shortcut(), QKeySequence(Qt::Key_F3));
        QVERIFY(!panel.actions().contains(last));
        panel.close();
        QVERIFY(!panel.isVisible());
        last->trigger();
        QVERIFY(panel.isVisible());
        panel.showMinimized();
        last->trigger();
        QVERIFY(!(panel.windowState() & Qt::WindowMinimized));
        QVERIFY(panel.isVisible());
    }

    // The start-up's call, with the locale Qt reads from the environment.
    void desktopLanguage() {
        QCOMPARE(QLocale::system().language(), QLocale::German);
        QTranslator* loaded = app::QtTranslations::install();
        QCOMPARE(cancelText(), QStringLiteral("Abbrechen"));
        QCOMPARE(fileDialogOpenText(), QStringLiteral("&Öffnen"));
        QCOMPARE(printDialogPrintText(), QStringLiteral("&Drucken"));
        QVERIFY(loaded);
        QCoreApplication::removeTranslator(loaded);
        delete loaded;
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    }

    void otherLanguages_data() {
        QTest::addColumn<QString>("cancel");
        QTest::newRow("fr_FR") << "Annuler";
        QTest::newRow("pt_BR") << "Cancelar";
        QTest::newRow("de_AT") << "Abbrechen";
        // English and the C locale leave Qt's texts as they are.
        QTest::newRow("en_GB") << "Cancel";
        QTest::newRow("C") << "Cancel";
    }
    void otherLanguages() {
        QFETCH(QString, cancel);
        QTranslator* loaded =
            app::QtTranslations::install(QLocale(QString::fromUtf8(QTest::currentDataTag())));
        QCOMPARE(cancelText(), cancel);
        if (loaded) {
            QCoreApplication::removeTranslator(loaded);
            delete loaded;
        }
    }
};

int main(int argc, char* argv[]) {
    qputenv("LANG", "de_DE.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANGUAGE");
    QApplication app(argc, argv);
    TestDesktop test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
