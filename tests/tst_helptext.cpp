#include <QtTest>

#include <QTextBrowser>

#include "Help/HelpWindow.h"
#include "Settings/FieldTable.h"
#include "ui/ActionTable.h"

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The help as the window shows it, without markup, every run of blanks and
// line breaks one blank.
QString shownText() {
    HelpWindow* help = HelpWindow::showHelp();
    auto* browser = help->findChild<QTextBrowser*>();
    const QString text = browser ? browser->toPlainText().simplified() : QString();
    help->close();
    return text;
}

} // namespace

class TestHelpText : public QObject {
    Q_OBJECT

private slots:
    // Each word the curve facts use is defined, in the window itself.
    void glossaryDefinesTheFactsWords_data() {
        QTest::addColumn<QString>("term");
        for (const char* term :
             {"lobe", "loop", "cusp", "wave", "turn", "epitrochoid", "hypotrochoid"}) {
            QTest::newRow(term) << QString::fromUtf8(term);
        }
    }

    void glossaryDefinesTheFactsWords() {
        QFETCH(QString, term);
        QVERIFY2(HelpWindow::glossaryTerms().contains(term), qPrintable(term));
        const QString text = shownText();
        const qsizetype words = text.indexOf(QStringLiteral("Words"));
        QVERIFY2(words >= 0, "no glossary heading");
        // The term on a line of its own, then its definition: a sentence.
        const QRegularExpression entry(QStringLiteral("\\b%1 [A-Z][^.]{20,}\\.").arg(term));
        QVERIFY2(entry.match(text, words).hasMatch(), qPrintable(term));
    }

    // The fields' rows are the field table's: the same label and meaning
    // as --help, the guide and the manual page give.
    void fieldsFromTheFieldTable() {
        const QString text = shownText();
        for (const FieldRow& row : fieldTable()) {
            const QString line =
                QString::fromStdString(fieldLabel(row)) + ' ' + fromView(row.meaning).simplified();
            QVERIFY2(text.contains(line), qPrintable(line));
        }
    }

    // Every key of the windows, as the action table gives it, has its row in
    // the help's keyboard table.
    void keysFromTheActionTable() {
        const QString html = HelpWindow::helpHtml();
        for (const ui::ActionEntry& e : ui::actionTable()) {
            const QString key = e.key.sequence().toString(QKeySequence::PortableText);
            if (!key.isEmpty()) {
                QVERIFY2(html.contains(QStringLiteral("<tr><td>%1</td>").arg(key)),
                         qPrintable(key));
            }
        }
    }
};

QTEST_MAIN(TestHelpText)
#include "tst_helptext.moc"
