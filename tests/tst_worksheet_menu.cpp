// "Print worksheet..." in the windows: the print dialog, then the sheet of
// the curve on the plane and others of a seed the answers page names.

#include <QtTest>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ControlPanel/qt/PanelActions.h"
#include "ControlPanel/qt/PanelModel.h"
#include "CurveFacts/Worksheet.h"
#include "PanelFixture.h"
#include "app/WindowActions.h"
#include "ui/ActionRegistry.h"

using fixture::Panel;

namespace {

// Reads all pages in order as one text, so the curves' settings and the seed on the answers page
// are found in a single string.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Prints to the file named when the print dialog comes up.
class PrintToFile {
public:
    explicit PrintToFile(const QString& file) : m_file(file) {
        m_timer.setInterval(20);
        // The timer has to run before the entry is triggered: the modal dialog holds up the test,
        // and only events delivered in the dialog's own loop can answer it.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }
    // Empty until a print dialog has been seen. It also serves as the mark that the dialog was
    // answered, so later ticks do nothing.
    QString title;

private:
    void answer() {
        // The cast gives null when no modal window is up or it is not a print dialog; the next
        // tick, 20 ms later, looks again.
        auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (print == nullptr || !title.isEmpty()) {
            return;
        }
        title = print->windowTitle();
        auto* name = print->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (name == nullptr || !name->isEnabled()) {
            // Without a usable file name field the dialog is dismissed, so that the test goes on
            // to fail and does not wait forever. Queuing lets this function return before the
            // dialog closes.
            QMetaObject::invokeMethod(print, &QDialog::reject, Qt::QueuedConnection);
            return;
        }
        name->setText(m_file);
        // Queued as well, so the click is handled from the event loop after the timer's call has
        // ended.
        QMetaObject::invokeMethod(
            print->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
            &QAbstractButton::click, Qt::QueuedConnection);
    }
    QString m_file;
    QTimer m_timer;
};

// Must match the wording printed on the sheet to the letter, since the lines found in the PDF are
// compared with it.
QString settingsLine(const PanelSettings& s) {
    return QString::fromStdString("R = " + s.bigR + ", r = " + s.smallR + ", pen " + s.pen +
                                  " r, " + (s.inside ? "inside" : "outside"));
}

} // namespace

class TestWorksheetMenu : public QObject {
    Q_OBJECT
private slots:
    // The curve of the last Setting leads when it has lobes and closes; the
    // others are those --seed with the number on the answers page chooses.
    void printsTheCurveShownAndOthers_data() {
        QTest::addColumn<QString>("bigR");
        QTest::addColumn<QString>("smallR");
        QTest::addColumn<QString>("pen");
        QTest::addColumn<bool>("leads");
        QTest::newRow("R 16, r 6.4: five loops") << "16"
                                                 << "6.4"
                                                 << "1.5" << true;
        QTest::newRow("R 16, r 0: no curve") << "16"
                                             << "0"
                                             << "1.5" << false;
        QTest::newRow("pen 0: a circle, no lobes") << "16"
                                                   << "4"
                                                   << "0" << false;
    }
    void printsTheCurveShownAndOthers() {
        QFETCH(QString, bigR);
        QFETCH(QString, smallR);
        QFETCH(QString, pen);
        QFETCH(bool, leads);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Panel p;
        const app::WindowActions actions(p.panel);
        p.panel.EditR0->setText(bigR);
        p.panel.EditR1->setText(smallR);
        p.panel.EditP->setText(pen);
        p.setting();
        // Where Setting fails, the fields stand for the curve, as for Print.
        const PanelSettings shown =
            p.panel.model()->lastSetting().value_or(p.panel.model()->settings());
        // Setting may itself report an error, as with r 0; clearing the list leaves only what
        // printing reports.
        fixture::errors.clear();

        const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
        // Lives past the trigger below, because its timer is what ends the dialog.
        PrintToFile answer(file);
        QAction* entry = panelActions(p.panel).action("print-worksheet");
        QVERIFY(entry != nullptr);
        QCOMPARE(entry->text(), QStringLiteral("Print worksheet..."));
        QVERIFY(panelActions(p.panel).action("print-worksheet", ui::ActionRegistry::Window::Plane));
        entry->trigger();
        QCOMPARE(answer.title, QStringLiteral("Print worksheet"));
        QCOMPARE(fixture::errors, QStringList());
        const QString text = pdfText(file);
        const auto seedMatch = QRegularExpression(QStringLiteral("Seed (\\d+)")).match(text);
        QVERIFY2(seedMatch.hasMatch(), qPrintable(text));
        // The seed is not known before printing, so it is read from the page and used to choose
        // the same curves again.
        const std::uint64_t seed = seedMatch.captured(1).toULongLong();
        // Makes sure that shown is the curve typed in for this row, whether it came from the last
        // Setting or from the fields.
        QCOMPARE(shown.bigR + shown.smallR + shown.pen, (bigR + smallR + pen).toStdString());
        std::vector<PanelSettings> given;
        // A curve that cannot lead is not handed to chooseCurves, so then the whole sheet is
        // expected to be chosen ones.
        if (leads) {
            given.push_back(shown);
        }
        QStringList expected;
        for (const PanelSettings& s :
             Worksheet::chooseCurves(given, Worksheet::kDefaultCount, seed)) {
            expected << settingsLine(s);
        }
        QStringList printed;
        const QRegularExpression line(
            QStringLiteral("R = \\S+, r = \\S+, pen \\S+ r, (?:inside|outside)"));
        for (auto it = line.globalMatch(text); it.hasNext();) {
            printed << it.next().captured();
        }
        QCOMPARE(printed, expected);
        // Works in both directions: a curve with lobes must be first, and one without, such as pen
        // 0, must not be.
        QCOMPARE(printed.first() == settingsLine(shown), leads);
    }
};

QTEST_MAIN(TestWorksheetMenu)
#include "tst_worksheet_menu.moc"
