// The program's catalogues: each language translates every text the sources
// mark, keeps each text's placeholders, gives no two entries of a menu one
// shortcut letter, and reaches the panel, the menus and the usage text once
// loaded for the desktop's locale; English and C keep the sources' texts.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>
#include <QXmlStreamReader>

#include <set>

#include "Accessibility/PlaneSummary.h"
#include "Accessibility/qt/PanelAccessibility.h"
#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelModel.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/CurveOutline.h"
#include "CurveFacts/FactsGuess.h"
#include "CurveFacts/FactsJson.h"
#include "CurveFacts/FactsText.h"
#include "CurveFacts/qt/CurvePreview.h"
#include "CurveFacts/qt/GearsMenu.h"
#include "Examples/qt/ExamplesMenu.h"
#include "Graph2d_2006/FloatCheck.h"
#include "Help/Glossary.h"
#include "Help/HelpWindow.h"
#include "PictureFiles/qt/LossCheck.h"
#include "Settings/FieldTable.h"
#include "Settings/qt/FieldTexts.h"
#include "app/CommandLine.h"
#include "app/ProgramTranslations.h"
#include "ui/ActionRegistry.h"
#include "ui/ActionTable.h"
#include "ui/Application.h"

namespace {

// Drives the rows of catalogueComplete and menuShortcuts. The other tests name their locales in
// their own rows, so a language added here is checked for completeness and shortcut letters, but
// its wording is checked only where rows are added for it.
const QStringList kLanguages = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                                QStringLiteral("cs")};

// RC_TS_DIR is a string macro joined to the literal when the file is compiled, so "de" gives the
// path of rolling-circle_de.ts in that folder. The name carries the language alone, without a
// country.
QString tsFile(const QString& language) {
    return QStringLiteral(RC_TS_DIR "/rolling-circle_%1.ts").arg(language);
}

// %1 to %99, %L1 and %n, sorted: a translation may move them, not lose or
// add one.
QStringList placeholders(const QString& text) {
    // One or two digits are taken greedily, so "%12" is one placeholder and not "%1" followed by a
    // 2. A percent sign before a space, as in "100 % sure", does not match. The expression is
    // static so that it is compiled once for all catalogues.
    static const QRegularExpression re(QStringLiteral("%(L?[0-9]{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& m : re.globalMatch(text)) {
        // The whole match is kept, with its sign and any L, so "%1" and "%L1" count as different
        // placeholders.
        found << m.captured(0);
    }
    // Sorting makes the comparison blind to order but not to number: "%2 of %1" and "%1 von %2"
    // both give %1, %2, while a text that uses %1 twice does not equal one that uses it once.
    found.sort();
    return found;
}

// The letter after a single '&' ("&&" is a plain ampersand), or a null char.
QChar shortcutLetter(const QString& caption) {
    // The bound keeps caption[i + 1] inside the text. An empty caption, or one whose only '&' is
    // its last character, therefore falls through to the null char.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] == QLatin1Char('&')) {
                // Steps onto the second '&' of the pair, and the loop's own step then leaves it.
                // Without this, "A && B" would be read as having a shortcut on the space after the
                // pair.
                ++i;
                continue;
            }
            // In lower case, because a menu does not tell "S" from "s": "&Start" and "&stop" must
            // come out as the same letter for menuShortcuts to see the clash.
            return caption[i + 1].toLower();
        }
    }
    // A null QChar, which the caller has to test with isNull before using it as a key.
    return {};
}

// Walks the caption as shortcutLetter does, but to its end, so that a second letter is seen too:
// "&Save && &Exit" gives 2, "Save && Exit" gives 0, and a lone '&' at the very end is not counted.
int shortcutCount(const QString& caption) {
    int n = 0;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] != QLatin1Char('&')) {
                ++n;
            }
            // Skips the character after the '&' whether it was a letter or the second half of
            // "&&", so no '&' is looked at twice.
            ++i;
        }
    }
    return n;
}

// Loads a language's catalogue as the program does, into the application,
// and takes it out again when the test is over.
struct Loaded {
    // Null when install finds no catalogue for the locale, which is what englishAndC expects for
    // English and C. Otherwise this object owns it and deletes it.
    QTranslator* translator;
    // Each test creates this before the windows and texts it checks, so that the catalogue is in
    // place when they are worded. Being the earlier local, it is also destroyed after them.
    explicit Loaded(const QLocale& locale)
        : translator(app::ProgramTranslations::install(locale, {QStringLiteral(RC_QM_DIR)})) {}
    // Runs on a failed check too, since the test function is left early and its locals are
    // destroyed, so the next row starts from the sources' texts again. The translator is taken out
    // of the application before it is deleted, and a null one needs neither step.
    ~Loaded() {
        if (translator != nullptr) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

// The length is passed along because a string_view need not end in a null byte. The bytes are
// decoded as UTF-8.
QString fromStd(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot with the suffix _data is called
// first to fill a table, and the test of the same name then runs once for each row. The object
// holds no state. Some tests load a catalogue into this process through Loaded and call the code
// directly; the others start the built program with a locale in its environment and read its
// output and exit code.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void catalogueComplete_data();
    void catalogueComplete();
    void menuShortcuts_data();
    void menuShortcuts();
    void fieldTableMarked();
    void glossaryMarked();
    void helpWindowInLanguage_data();
    void helpWindowInLanguage();
    void englishAndC_data();
    void englishAndC();
    void panelAndMenusInGerman();
    void errorBox_data();
    void errorBox();
    void usageText_data();
    void usageText();
    void helpByLocale_data();
    void helpByLocale();
    void factsInLanguage_data();
    void factsInLanguage();
    void notesAndProblemsInLanguage_data();
    void notesAndProblemsInLanguage();
    void previewWordInLanguage_data();
    void previewWordInLanguage();
    void guessInLanguage();
    void menusAndNamesInGerman();
    void planeSummaryInCzech();
    void commandLineErrors_data();
    void commandLineErrors();
    void worksheetInLanguage_data();
    void worksheetInLanguage();
    void writeFailureInGerman();
    void listExamples_data();
    void listExamples();
    void fullOutput_data();
    void fullOutput();
    void renderFailures_data();
    void renderFailures();
};

// One row per language, so a fault in one catalogue is reported under that language's name and
// does not keep the others from being checked.
void TestTranslations::catalogueComplete_data() {
    QTest::addColumn<QString>("language");
    for (const QString& l : kLanguages) {
        QTest::newRow(qPrintable(l)) << l;
    }
}

// lupdate over today's sources, on a copy of the catalogue: a text marked
// since the catalogue was last brought up to date comes out unfinished.
void TestTranslations::catalogueComplete() {
    QFETCH(QString, language);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // lupdate rewrites the file named after -ts. It is given a copy in a temporary folder, which
    // goes away with dir, so running the test does not change the catalogue in the source tree.
    const QString copy = dir.filePath(QFileInfo(tsFile(language)).fileName());
    QVERIFY2(QFile::copy(tsFile(language), copy), qPrintable(tsFile(language)));
    QProcess lupdate;
    // Puts lupdate's error output into the same stream as its normal output, so the readAll in the
    // failure message below shows both.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // With -no-obsolete, entries whose text has left the sources are dropped from the copy and are
    // not reported as faults. The alias option names further functions whose arguments count as
    // marked texts, and the argument beginning with "@" names a file that lists the sources to
    // read.
    lupdate.start(QStringLiteral(RC_LUPDATE),
                  {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                   QStringLiteral("none"), QStringLiteral("-tr-function-alias"),
                   QStringLiteral(RC_LUPDATE_ALIASES), QStringLiteral("@" RC_TRANSLATED_SOURCES),
                   QStringLiteral("-ts"), copy});
    // False both when lupdate could not be started and when it runs longer than 60 seconds.
    QVERIFY(lupdate.waitForFinished(60000));
    // The exit status is tested first because an exit code says nothing about a process that
    // crashed.
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());

    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // Both strings outlive a single pass of the loop. In a .ts file the context's name comes
    // before its messages and each source comes before its translation, so when a translation is
    // reached these hold the texts it belongs to.
    QString context;
    QString source;
    int messages = 0;
    QStringList faults;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            // readElementText leaves the reader on the element's end tag, from which the loop's
            // readNext goes on.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
            // Counted at the source element, so the total covers translated and untranslated
            // entries alike.
            ++messages;
        } else if (xml.name() == QLatin1String("translation")) {
            // Read before the inner loop moves the reader off the start tag and the attributes are
            // gone. A finished entry has no type; lupdate marks a new or open one as unfinished.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // A text whose grammar follows a number holds one whole form per
            // grammatical number of the language; each is checked alone.
            QStringList forms;
            QString text;
            // Read token by token, because readElementText would by default raise an error at a
            // nested numerusform element. The atEnd test stops the loop if the file breaks off
            // before the closing tag.
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                                     xml.name() == QLatin1String("translation"))) {
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    // This consumes the form up to its own end tag, so the inner loop still meets
                    // the closing tag of the translation itself.
                    forms << xml.readElementText();
                } else if (xml.isCharacters()) {
                    // Added up, since the reader may deliver one text in several pieces. The white
                    // space between numerusform elements lands here too, but it is not used once
                    // forms has entries.
                    text += xml.text();
                }
            }
            // An entry without grammatical numbers becomes a list of one, even when its text is
            // empty. The loop below thus runs at least once, and an empty translation is reported
            // instead of passed over.
            if (forms.isEmpty()) {
                forms << text;
            }
            const QString where = context + QLatin1String(": \"") + source + QLatin1Char('"');
            for (const QString& form : forms) {
                // Blank text counts as untranslated even when the entry is marked finished.
                // Because type belongs to the entry and not to one form, the break reports an
                // unfinished entry once instead of once per form.
                if (!type.isEmpty() || form.trimmed().isEmpty()) {
                    faults << where + QLatin1String(" is not translated (") + type +
                                  QLatin1Char(')');
                    break;
                }
                // Each form has to hold the source's placeholders by itself. A singular form that
                // wrote the number as a word and left out %n would be reported here.
                if (placeholders(form) != placeholders(source)) {
                    faults << where + QLatin1String(" loses or adds a placeholder: \"") + form +
                                  QLatin1Char('"');
                } else if (shortcutCount(form) > 1 ||
                           (shortcutCount(source) > 0 && shortcutCount(form) == 0)) {
                    // A translation may give an entry a letter the source has
                    // none of, but not lose one or give two.
                    faults << where + QLatin1String(" loses a shortcut letter or has two: \"") +
                                  form + QLatin1Char('"');
                }
            }
        }
    }
    // The loop also ends when the reader meets malformed XML. Without this check, a catalogue that
    // could be read only half way would pass on the strength of its first half.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // A copy without a single message would produce no faults either, so an empty result must not
    // count as success.
    QVERIFY(messages > 0);
    // The faults are gathered and shown together, so one run lists everything a translator has to
    // mend in that language.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Four languages and two windows make eight rows. The same letter may appear in both windows'
// menus, so each menu is checked by itself.
void TestTranslations::menuShortcuts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("plane");
    for (const QString& l : kLanguages) {
        QTest::newRow(qPrintable(l + QLatin1String(" panel"))) << l << false;
        QTest::newRow(qPrintable(l + QLatin1String(" plane"))) << l << true;
    }
}

// Both windows' right-click menus as the registry builds them from the table,
// under the catalogue: every entry in the language, no shortcut letter twice.
void TestTranslations::menuShortcuts() {
    QFETCH(QString, language);
    QFETCH(bool, plane);
    // In place before the registry is filled, so the captions are made with the catalogue at hand.
    const Loaded loaded{QLocale(language)};
    QVERIFY2(loaded.translator != nullptr, qPrintable(language));

    QWidget panelWindow;
    QWidget planeWindow;
    // Declared after the two windows whose addresses it is given, so it is destroyed before them.
    ui::ActionRegistry registry(&panelWindow, &planeWindow);
    // An entry marked eachWindow is added twice, once for each window. For the others no window is
    // named here and the choice is left to the registry.
    for (const ui::ActionEntry& e : ui::actionTable()) {
        if (e.eachWindow) {
            registry.add(e.name, ui::ActionRegistry::Window::Panel);
            registry.add(e.name, ui::ActionRegistry::Window::Plane);
        } else {
            registry.add(e.name);
        }
    }
    // Both windows are filled in every row, and only the one under test is then looked at.
    QWidget& window = plane ? planeWindow : panelWindow;
    // Maps a lower-case letter to the caption that took it first, so a clash can be reported with
    // both captions.
    std::map<QChar, QString> letters;
    int entries = 0;
    int inLanguage = 0;
    for (QAction* a : window.actions()) {
        if (a->isSeparator()) {
            continue;
        }
        ++entries;
        // The action's object name is the link back to its table entry, because its visible text
        // may be in any language. An action that matches no entry fails the test, so whatever is
        // in the menu has to come from the table.
        const ui::ActionEntry* entry = nullptr;
        for (const ui::ActionEntry& e : ui::actionTable()) {
            if (fromStd(e.name) == a->objectName()) {
                entry = &e;
            }
        }
        QVERIFY2(entry != nullptr, qPrintable(a->objectName()));
        // Compared with the table's English caption, '&' included. This counts captions that
        // changed, not captions that are right.
        if (a->text() != fromStd(entry->caption)) {
            ++inLanguage;
        }
        // Entries without a letter are passed over. Otherwise two of them would clash on the null
        // char.
        const QChar letter = shortcutLetter(a->text());
        if (letter.isNull()) {
            continue;
        }
        QVERIFY2(!letters.contains(letter),
                 qPrintable(QStringLiteral("\"%1\" and \"%2\" share the shortcut letter %3")
                                .arg(letters[letter], a->text(), letter)));
        letters[letter] = a->text();
    }
    // Guards against a menu that came out empty or nearly so, in which no letter could clash.
    QVERIFY(entries > 10);
    // A few captions read the same in some languages ("Pause", "Start"); most
    // do not, and none would if the registry left the table's English.
    QVERIFY2(inLanguage * 2 > entries, qPrintable(QString::number(inLanguage)));
}

// A caption, place or meaning added to the table but not to the list lupdate
// reads would stay English under every catalogue.
void TestTranslations::fieldTableMarked() {
    // A string_view compares characters and not addresses, so a text in the table matches the same
    // words in the marked list even if the two are separate literals.
    std::set<std::string_view> marked;
    for (const char* t : FieldTexts::markedTexts()) {
        marked.insert(t);
    }
    for (const FieldRow& row : fieldTable()) {
        // The check goes one way: each text in the table must be in the marked list, but a marked
        // text that no row uses is not reported.
        for (std::string_view text :
             {row.caption, row.place, row.meaning, row.accessibleName, row.accessibleDescription}) {
            // An empty text passes because there is nothing to translate. The std::string makes a
            // null-terminated copy for the message, since the view itself promises no terminator.
            QVERIFY2(text.empty() || marked.contains(text), std::string(text).c_str());
        }
    }
}

// A word or sentence added to the glossary but not to the list lupdate reads
// would stay English in every language's help.
void TestTranslations::glossaryMarked() {
    // Compared by content, as in fieldTableMarked, so the glossary and the marked list may hold
    // their texts in different places.
    std::set<std::string_view> marked;
    for (const char* t : HelpWindow::glossaryMarkedTexts()) {
        marked.insert(t);
    }
    for (const GlossaryEntry& e : kGlossary) {
        // No exception for empty texts here, unlike the field table: each entry needs both a term
        // and a meaning that are marked.
        QVERIFY2(marked.contains(e.term), std::string(e.term).c_str());
        QVERIFY2(marked.contains(e.meaning), std::string(e.meaning).c_str());
    }
    // The note is a text of its own outside the entries, so the loop above does not reach it.
    QVERIFY2(marked.contains(kGlossaryNote), std::string(kGlossaryNote).c_str());
}

// The column shown holds passages to be found somewhere in the page, while terms holds the
// complete glossary list in its order. The passages are written with single spaces, as the page's
// text is compared after its white space has been reduced.
void TestTranslations::helpWindowInLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("terms");
    QTest::newRow("de_DE")
        << "de_DE"
        << QStringList{"Die Felder", QString::fromUtf8("Ein Kreis (das Rad) rollt ohne zu gleiten"),
                       // A field's row, from the field table's texts.
                       "R = der Radius des festen Kreises",
                       "Epitrochoide Die Kurve, die ein Stift zeichnet",
                       QString::fromUtf8("tauschen Schleifen und Wellen die Plätze"),
                       "Alt+D den Drehsinn umschalten: + / -", "Leertaste, Eingabetaste",
                       "Siehe rolling-circle --help und man rolling-circle"}
        << QStringList{"Epitrochoide", "Hypotrochoide", "Umlauf", "Bogen",
                       "Schleife",     "Spitze",        "Welle"};
    // The words stay in lower case as Czech writes them, whereas the German row expects capitals
    // on its nouns. The terms are compared exactly, so this difference is part of what the row
    // checks.
    QTest::newRow("cs_CZ") << "cs_CZ"
                           << QStringList{QString::fromUtf8("Klávesnice"),
                                          QString::fromUtf8("oblouk Jedna ze stejných částí"),
                                          QString::fromUtf8("F6 při pozastavení: odvalit jeden "
                                                            "krok")}
                           << QStringList{QString::fromUtf8("epitrochoida"),
                                          QString::fromUtf8("hypotrochoida"),
                                          QString::fromUtf8("oběh"),
                                          QString::fromUtf8("oblouk"),
                                          QString::fromUtf8("smyčka"),
                                          QString::fromUtf8("hrot"),
                                          QString::fromUtf8("vlna")};
    // Shared by the C and en_GB rows. Neither locale loads a catalogue, so both must show the
    // sources' own wording.
    const QStringList english{
        "The fields",
        "A circle (the wheel) rolls without slipping on a fixed circle",
        "R = the radius of the fixed circle",
        "epitrochoid The curve drawn by a pen fixed to a circle",
        "loops and waves change places",
        "Alt+D switch the turn direction: + / -",
        "Space, Enter",
        "See rolling-circle --help and man rolling-circle: the fields as options (--x1"};
    const QStringList terms{"epitrochoid", "hypotrochoid", "turn", "lobe", "loop", "cusp", "wave"};
    QTest::newRow("C") << "C" << english << terms;
    QTest::newRow("en_GB") << "en_GB" << english << terms;
}

// The F1 help, paragraphs, table rows and glossary, in the desktop's
// language; the glossary's words stay recognisable as the facts' words.
void TestTranslations::helpWindowInLanguage() {
    QFETCH(QString, locale);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, terms);
    // The translator is not tested for null, because the C and en_GB rows rightly have none.
    const Loaded loaded{QLocale(locale)};
    HelpWindow help;
    auto* browser = help.findChild<QTextBrowser*>();
    QVERIFY(browser != nullptr);
    // toPlainText drops the markup, and simplified turns each run of spaces and line breaks into
    // one space. A table row spread over several cells can then be found as one passage, such as
    // "R = the radius of the fixed circle".
    const QString text = browser->toPlainText().simplified();
    for (const QString& s : shown) {
        QVERIFY2(text.contains(s), qPrintable(s + QLatin1String("\n in: ") + text));
    }
    // The whole list is compared, so a missing, added or moved term fails as well as a wrong one.
    QCOMPARE(HelpWindow::glossaryTerms(), terms);
}

void TestTranslations::englishAndC_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << QStringLiteral("C");
    QTest::newRow("en_US") << QStringLiteral("en_US");
    QTest::newRow("en_GB") << QStringLiteral("en_GB");
}

// No catalogue for English or C: the sources' texts, which the other tests
// assert, stay as they are.
void TestTranslations::englishAndC() {
    QFETCH(QString, locale);
    const Loaded loaded{QLocale(locale)};
    // No translator at all is expected, not one with an empty catalogue.
    QVERIFY(loaded.translator == nullptr);
    TControl_Panel panel;
    QStringList captions;
    for (QLabel* l : panel.findChildren<QLabel*>()) {
        captions << l->text();
    }
    QVERIFY(captions.contains(QStringLiteral("Circle out")));
    QVERIFY(captions.contains(QStringLiteral("Length of the Pen")));
    // The drawing window's title is read through the panel, which shows that the second window
    // keeps the English too.
    QCOMPARE(panel.Draw2D->windowTitle(), QStringLiteral("Rolling the Circle on the Circle"));
}

void TestTranslations::panelAndMenusInGerman() {
    // The full locale with its country, as a desktop gives it, while the catalogue's source is
    // named by the language alone.
    const Loaded loaded{QLocale(QStringLiteral("de_DE"))};
    QVERIFY(loaded.translator != nullptr);
    TControl_Panel panel;
    QStringList captions;
    for (QLabel* l : panel.findChildren<QLabel*>()) {
        captions << l->text();
    }
    // Button captions are not labels, so they are gathered separately into the same list.
    for (QAbstractButton* b : panel.findChildren<QAbstractButton*>()) {
        captions << b->text();
    }
    for (const char* german : {"Einstellen", "Start", "Beenden", "Maßstab", "Kreis außen",
                               "Drehsinn", "Länge des Stifts", "Umläufe", "Takt"}) {
        // QStringList::contains matches whole entries: "Start" is found only as a complete caption
        // and not as part of a longer one. On failure the message shows every caption gathered.
        QVERIFY2(captions.contains(QString::fromUtf8(german)),
                 qPrintable(captions.join(QLatin1String(" | "))));
    }
    QCOMPARE(panel.windowTitle(), QStringLiteral("Bedienfeld"));
    QCOMPARE(panel.Draw2D->windowTitle(), QStringLiteral("Ein Kreis rollt auf dem Kreis"));
    // The switch's other caption, once clicked.
    panel.SetUvnitr();
    // The list holds copies of the texts taken before the switch, so it is emptied and filled
    // again from the labels. Otherwise the old caption would be searched.
    captions.clear();
    for (QLabel* l : panel.findChildren<QLabel*>()) {
        captions << l->text();
    }
    QVERIFY2(captions.contains(QStringLiteral("Kreis innen")),
             qPrintable(captions.join(QLatin1String(" | "))));
}

// The messages end with a full stop, as the error box shows them. In commandLineErrors the same
// failure appears without it.
void TestTranslations::errorBox_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    QTest::newRow("de") << "de_DE" << QString::fromUtf8("Gleitkomma-Überlauf.");
    QTest::newRow("cs") << "cs_CZ" << QString::fromUtf8("Přetečení v pohyblivé řádové čárce.");
    QTest::newRow("C") << "C"
                       << "Floating point overflow.";
}

// The core's floating-point failure, caught at a handler's boundary, in the
// error box in the desktop's language.
void TestTranslations::errorBox() {
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    const Loaded loaded{QLocale(locale)};
    QString box;
    // The handler writes into the local box through a reference, so the text guard reports lands
    // there and no window opens to wait for a click.
    ui::Application::setErrorHandler([&box](const QString& text) { box = text; });
    // The failure is raised directly, so the test does not depend on finding a calculation that
    // overflows. guard catches it and passes its text to the handler.
    ui::Application::guard([] { raiseFloatError(FloatError::Kind::Overflow); });
    // Removed before the comparison, because a failing QCOMPARE leaves the function at once and
    // the handler would then refer to a string that no longer exists.
    ui::Application::setErrorHandler(nullptr);
    QCOMPARE(box, shown);
}

// Each row has the start of the text and one field's meaning from further on, so both the frame
// and the field table's part are seen in the language. The French row has a no-break space before
// the colon, and an ordinary space there would not match.
void TestTranslations::usageText_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("meaning");
    QTest::newRow("de") << "de"
                        << "Aufruf: rolling-circle"
                        << "der Radius des festen Kreises";
    QTest::newRow("fr") << "fr" << QString::fromUtf8("Usage\u00a0: rolling-circle")
                        << "le rayon du cercle fixe";
    QTest::newRow("es") << "es"
                        << "Uso: rolling-circle" << QString::fromUtf8("el radio del círculo fijo");
    QTest::newRow("cs") << "cs" << QString::fromUtf8("Použití: rolling-circle")
                        << QString::fromUtf8("poloměr pevné kružnice");
}

// The usage text in the language, the field table's meanings with it, and
// still filled to 79 columns counted in letters, not bytes.
void TestTranslations::usageText() {
    QFETCH(QString, language);
    QFETCH(QString, usage);
    QFETCH(QString, meaning);
    const Loaded loaded{QLocale(language)};
    QVERIFY(loaded.translator != nullptr);
    // The argument is the program's name, which the text repeats in its first line, as the rows
    // expect.
    const QString text = QString::fromStdString(app::CommandLine::usageText("rolling-circle"));
    QVERIFY2(text.startsWith(usage), qPrintable(text.left(80)));
    QVERIFY2(text.contains(meaning), qPrintable(text));
    // A sentence from the English text. Finding it would mean that part of the text had stayed
    // untranslated although its beginning and the field's meaning had changed.
    QVERIFY(!text.contains(QLatin1String("Shows a circle rolling")));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // QString counts UTF-16 units, so "é" is one here although it takes two bytes in UTF-8. A
        // line of 79 letters with accents passes, where a count of bytes would refuse it.
        QVERIFY2(line.size() <= 79, qPrintable(line));
    }
}

// The locales are written as the environment has them, with the character set after the point. The
// C and English rows must give the same untranslated line.
void TestTranslations::helpByLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8"
                                 << "Aufruf: rolling-circle [OPTION]... [BILD]";
    QTest::newRow("cs_CZ.UTF-8") << "cs_CZ.UTF-8"
                                 << QString::fromUtf8(
                                        "Použití: rolling-circle [VOLBA]... [OBRÁZEK]");
    QTest::newRow("en_US.UTF-8") << "en_US.UTF-8"
                                 << "Usage: rolling-circle [OPTION]... [PICTURE]";
    QTest::newRow("C") << "C"
                       << "Usage: rolling-circle [OPTION]... [PICTURE]";
}

// The program itself, chosen by the environment's locale as a desktop sets
// it. Qt reads the language from the variables, so the system's locale
// need not be generated for the row to mean something.
void TestTranslations::helpByLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, firstLine);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is kept, but these two are removed. LANGUAGE in particular can
    // name the languages ahead of the locale variables, so a value left from the tester's desktop
    // could decide the language instead of the row.
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    // LC_ALL overrides the other locale variables. LANG is set to the same value so that the two
    // do not disagree.
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(RC_PROGRAM), {QStringLiteral("--help")});
    // False if the program could not be started or has not ended after 30 seconds, so a hanging
    // program fails the row and does not block the run.
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    // Section 0 to 0 is the text before the first line break. The rest of the help may change
    // without touching this test.
    QCOMPARE(out.section(QLatin1Char('\n'), 0, 0), firstLine);
}

// The radii and the pen are given as text, as a user types them into the panel, and the pen is in
// units of r. With R = 16 and r = 4 there are 16 / 4 = 4 lobes, closed after one turn, and a pen
// of 1.5 is longer than r, so each lobe is a loop.
void TestTranslations::factsInLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("bigR");
    QTest::addColumn<QString>("smallR");
    QTest::addColumn<QString>("pen");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("line");
    QTest::newRow("de lobes") << "de_DE"
                              << "16"
                              << "4"
                              << "1.5"
                              << "lobes"
                              << QString::fromUtf8(
                                     "4 Bögen, jeder eine Schleife (der Stift ist länger als r).");
    QTest::newRow("de close") << "de_DE"
                              << "16"
                              << "4"
                              << "1.5"
                              << "close"
                              << QString::fromUtf8(
                                     "Die Kurve schließt sich nach 1 Umlauf um den festen Kreis.");
    // Czech has a form for two to four and one for five and more.
    QTest::newRow("cs 4 lobes") << "cs_CZ"
                                << "16"
                                << "4"
                                << "1.5"
                                << "lobes"
                                << QString::fromUtf8(
                                       "4 oblouky, každý tvoří smyčku (pero je delší než r).");
    // 20 / 4 = 5 lobes, which moves the Czech sentence from "oblouky" to "oblouků".
    QTest::newRow("cs 5 lobes") << "cs_CZ"
                                << "20"
                                << "4"
                                << "1.5"
                                << "lobes"
                                << QString::fromUtf8(
                                       "5 oblouků, každý tvoří smyčku (pero je delší než r).");
    // R = r = 4 with the pen at 1, on the rim, is the cardioid with its single cusp. The expected
    // text has no-break spaces before its colons.
    QTest::newRow("fr cardioid")
        << "fr_FR"
        << "4"
        << "4"
        << "1"
        << "name"
        << QString::fromUtf8("Courbe remarquable\u00a0: cardioïde. À l'extérieur avec R = r et le "
                             "stylo sur le bord\u00a0: une cardioïde, un point de rebroussement.");
    QTest::newRow("es coverage") << "es_ES"
                                 << "16"
                                 << "4"
                                 << "1.5"
                                 << "coverage"
                                 << "Vueltas = 1 cierra la curva.";
    QTest::newRow("C lobes") << "C"
                             << "16"
                             << "4"
                             << "1.5"
                             << "lobes"
                             << "4 lobes, each a loop (the pen is longer than r).";
    QTest::newRow("en_US close") << "en_US"
                                 << "16"
                                 << "4"
                                 << "1.5"
                                 << "close"
                                 << "The curve closes after 1 turn round the fixed circle.";
}

// The core words the facts; once the program's catalogue is loaded the facts
// window, its preview's description and the screen reader's summary read
// them in the desktop's language, grammatical number and all.
void TestTranslations::factsInLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, bigR);
    QFETCH(QString, smallR);
    QFETCH(QString, pen);
    QFETCH(QString, key);
    QFETCH(QString, line);
    const Loaded loaded{QLocale(locale)};
    PanelSettings s;
    // Only these three fields are set; the others keep the defaults of PanelSettings.
    s.bigR = bigR.toStdString();
    s.smallR = smallR.toStdString();
    s.pen = pen.toStdString();
    QStringList shown;
    // The facts are computed first and then worded as lines with a key. The key is the same in
    // every language, so it serves to find the line whose text is to be compared.
    for (const FactLine& l : curveFactsLines(computeCurveFacts(s), s)) {
        if (l.key == key.toStdString()) {
            shown << QString::fromStdString(l.text);
        }
    }
    // Compared as a list of one, so the test also fails when the key yields no line or more than
    // one.
    QCOMPARE(shown, QStringList{line});
}

void TestTranslations::notesAndProblemsInLanguage_data() {
    QTest::addColumn<QString>("locale");
    // Fields as "field=text", the rest the panel's defaults.
    QTest::addColumn<QStringList>("fields");
    // Whether the facts draw the run to see what the picture loses.
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("line");
    // The English wording expected in the JSON, even in rows where the line itself is translated.
    QTest::addColumn<QString>("english");
    // The default curve closes after one turn, so turns=2 draws each step twice, and inverting a
    // pixel twice restores it.
    const QString evenPasses = QStringLiteral(
        "The run draws by inverting pixels and draws every step of the closed curve 2 times, an "
        "even number: nothing of the curve stays in the picture. Keep every line (a check in the "
        "right-click menu; --solid on the command line) keeps them.");
    // A pen of 1 lies on the rim, which gives cusps in place of loops, one for each of the default
    // curve's 4 lobes. The count of lost pixels comes from drawing the run, so the rows that use
    // this text set drawn to true.
    const QString cusps = QStringLiteral(
        "Near the cusps: the pen comes into a cusp and goes back out along the same line, so the "
        "steps in and out share pixels near the fixed circle and the inverted drawing erases "
        "them. 4 cusps stop short of the fixed circle (12 pixels lost). Keep every line (a check "
        "in the right-click menu; --solid on the command line) keeps them.");
    // The text quotes what was typed and names the field by its caption, so a translation has to
    // bring in the translated caption as well.
    const QString malformed = QStringLiteral(
        "Length of the Pen \"abc\" is not a number by the panel's rule; the panel reads it as 0.");
    QTest::newRow("de even passes")
        << "de_DE" << QStringList{"turns=2"} << false << "note"
        << QString::fromUtf8("Der Lauf zeichnet, indem er Pixel invertiert, und zeichnet jeden "
                             "Schritt der geschlossenen Kurve 2-mal, eine gerade Zahl: Von der "
                             "Kurve bleibt nichts im Bild. „Jede Linie behalten“ (ein Häkchen im "
                             "Kontextmenü; --solid auf der Befehlszeile) behält sie.")
        << evenPasses;
    // Czech has a form for two to four and one for five and more.
    QTest::newRow("cs cusps")
        << "cs_CZ" << QStringList{"pen=1"} << true << "note"
        << QString::fromUtf8("U hrotů: pero vjede do hrotu a vyjede po téže čáře zpět, takže "
                             "kroky tam a zpět sdílejí pixely blízko pevné kružnice a invertované "
                             "kreslení je smaže. 4 hroty skončí před pevnou kružnicí (ztráta: 12 "
                             "pixelů). „Ponechat každou čáru“ (zaškrtávací položka v místní "
                             "nabídce; --solid na příkazovém řádku) je zachová.")
        << cusps;
    // The field by its caption on the panel.
    QTest::newRow("de malformed pen")
        << "de_DE" << QStringList{"pen=abc"} << false << "note"
        << QString::fromUtf8("Länge des Stifts \"abc\" ist nach der Regel des Bedienfelds keine "
                             "Zahl; das Bedienfeld liest den Text als 0.")
        << malformed;
    // With no fixed circle there is no curve, so this row looks for a line with the key "problem"
    // instead of a "note".
    QTest::newRow("fr R 0") << "fr_FR" << QStringList{"bigR=0"} << false << "problem"
                            << QString::fromUtf8("R vaut 0\u00a0: il n’y a pas de cercle fixe "
                                                 "sur lequel rouler.")
                            << "R is 0: there is no fixed circle to roll on.";
    // 1e309 lies beyond the largest double, about 1.8e308, so reading the field overflows. The
    // reason inside the sentence must be translated along with the sentence.
    QTest::newRow("cs unreadable r")
        << "cs_CZ" << QStringList{"smallR=1e309"} << false << "problem"
        << QString::fromUtf8("r \"1e309\" nelze přečíst: Přetečení v pohyblivé řádové čárce.")
        << "r \"1e309\" cannot be read: Floating point overflow.";
    // The stage and the error box's message, both in the language.
    QTest::newRow("es setting fails")
        << "es_ES" << QStringList{"bigR=1e300"} << false << "steps"
        << QString::fromUtf8("«Ajustar» falla en el círculo fijo: Operación en coma flotante no "
                             "válida.")
        << "\"Setting\" fails on the fixed circle: Invalid floating point operation.";
    // In the C and English rows the line shown and the text in the JSON are the same string.
    QTest::newRow("C even passes")
        << "C" << QStringList{"turns=2"} << false << "note" << evenPasses << evenPasses;
    QTest::newRow("en_US cusps") << "en_US" << QStringList{"pen=1"} << true << "note" << cusps
                                 << cusps;
    QTest::newRow("C malformed pen")
        << "C" << QStringList{"pen=abc"} << false << "note" << malformed << malformed;
}

// The notes about lines the picture loses and about fields that cannot be
// read, and why there is no curve or no run, in the facts window's lines in
// the desktop's language; the facts themselves, which --facts prints as
// JSON, keep the English.
void TestTranslations::notesAndProblemsInLanguage() {
    QFETCH(QString, locale);
    QFETCH(QStringList, fields);
    QFETCH(bool, drawn);
    QFETCH(QString, key);
    QFETCH(QString, line);
    QFETCH(QString, english);
    const Loaded loaded{QLocale(locale)};
    PanelSettings s;
    for (const QString& f : fields) {
        // The part after the first '=' is the field's text and the part before it the name:
        // "turns=2" gives "2" and "turns".
        const std::string value = f.section(QLatin1Char('='), 1).toStdString();
        const QString field = f.section(QLatin1Char('='), 0, 0);
        // A reference to the chosen member, so the assignment below writes into s. Any name other
        // than the first three ends at turns, so a new field used in a row needs its own branch
        // here.
        std::string& text = field == QLatin1String("bigR")     ? s.bigR
                            : field == QLatin1String("smallR") ? s.smallR
                            : field == QLatin1String("pen")    ? s.pen
                                                               : s.turns;
        text = value;
    }
    // Both ways return the same CurveFacts, so the wording and the JSON below are handled alike.
    // The run is drawn only for rows that need the count of lost pixels.
    const CurveFacts facts = drawn ? LossCheck::facts(s) : computeCurveFacts(s);
    QStringList shown;
    for (const FactLine& l : curveFactsLines(facts, s)) {
        if (l.key == key.toStdString()) {
            shown << QString::fromStdString(l.text);
        }
    }
    // The whole list is compared: a second note beside the expected one would fail the row.
    QCOMPARE(shown, QStringList{line});
    // Made while the catalogue is still loaded, which is the point of the check: the English must
    // stay in the facts although the lines above came out translated.
    QString json = QString::fromStdString(curveFactsJson(facts));
    // JSON writes a quotation mark inside a string as a backslash and a quote. Undoing that lets a
    // text such as r "1e309" cannot be read be found as the row spells it.
    json.replace(QLatin1String("\\\""), QLatin1String("\""));
    QVERIFY2(json.contains(english), qPrintable(json));
}

void TestTranslations::previewWordInLanguage_data() {
    QTest::addColumn<QString>("locale");
    // Three texts in the fixed order R, r, pen, which the test reads by index.
    QTest::addColumn<QStringList>("radiiAndPen");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("english");
    QTest::newRow("de r 0") << "de_DE" << QStringList{"16", "0", "1.5"}
                            << QString::fromUtf8("Keine Kurve: r ist 0: Ein Rad ohne Größe "
                                                 "zeichnet nichts.")
                            << "No curve: r is 0: a wheel of no size draws nothing.";
    // Each number can be read by itself, but R / r is 1e600, far beyond the range of a double, so
    // there is a word in place of a curve.
    QTest::newRow("cs R 1e300 r 1e-300")
        << "cs_CZ" << QStringList{"1e300", "1e-300", "1.5"}
        << QString::fromUtf8("Žádná křivka: čísla jsou na kreslení příliš velká.")
        << "No curve: the numbers are too large to draw.";
    // In units of 1e-10 the radii are 160000000000 and 10000000001, which share no factor. The
    // curve would close only after 10000000001 turns, more than the 10^9 that the message names.
    QTest::newRow("es r 1.0000000001") << "es_ES" << QStringList{"16", "1.0000000001", "1.5"}
                                       << "La curva no se cierra en 10^9 vueltas."
                                       << "The curve does not close within 10^9 turns.";
    QTest::newRow("C r 0") << "C" << QStringList{"16", "0", "1.5"}
                           << "No curve: r is 0: a wheel of no size draws nothing."
                           << "No curve: r is 0: a wheel of no size draws nothing.";
}

// The line under the facts window's preview where it cannot draw the whole
// curve, in the desktop's language, for a screen reader too; the outline
// keeps the English for the browser's page.
void TestTranslations::previewWordInLanguage() {
    QFETCH(QString, locale);
    QFETCH(QStringList, radiiAndPen);
    QFETCH(QString, word);
    QFETCH(QString, english);
    const Loaded loaded{QLocale(locale)};
    PanelSettings s;
    s.bigR = radiiAndPen[0].toStdString();
    s.smallR = radiiAndPen[1].toStdString();
    s.pen = radiiAndPen[2].toStdString();
    // The outline is made under the loaded catalogue and must still carry the English word. The
    // translation is expected only from the preview it is handed to below.
    const CurveOutline outline = outlineOfCurve(s, computeCurveFacts(s));
    QCOMPARE(QString::fromStdString(outline.word), english);
    CurvePreview preview;
    preview.setOutline(outline);
    QCOMPARE(preview.word(), word);
    // The description a screen reader gets must be the same string as the visible line, so the two
    // cannot drift apart.
    QCOMPARE(preview.accessibleDescription(), word);
}

// Ask first: the guess set against the curve, in the language too.
void TestTranslations::guessInLanguage() {
    const Loaded loaded{QLocale(QStringLiteral("de_DE"))};
    // Left at the defaults, whose curve has 4 lobes, closes after 1 turn and makes loops. The
    // guess below is thus right once and wrong twice, which covers both kinds of answer.
    PanelSettings s;
    FactsGuess guess;
    guess.lobes = "4";
    guess.turnsToClose = "2";
    // The kind is given as the code's own English word. The German names for the guess and for the
    // right answer appear only in the lines that come back.
    guess.kind = "cusps";
    const GuessCheck check = checkGuess(guess, computeCurveFacts(s));
    QStringList lines;
    for (const std::string& l : check.lines) {
        lines << QString::fromStdString(l);
    }
    // The order is part of the check: lobes, turns, kind. A right guess is shown once, a wrong one
    // beside the right answer.
    QCOMPARE(lines,
             (QStringList{QString::fromUtf8("Bögen: 4, richtig."),
                          QString::fromUtf8("Umläufe bis zum Schließen: 2 geraten; richtig "
                                            "ist 1."),
                          QString::fromUtf8("Art: Spitzen geraten; richtig ist Schleifen.")}));
}

// The Examples and Gears menus, the About box and what a screen reader
// says of the panel's controls and fields.
void TestTranslations::menusAndNamesInGerman() {
    const Loaded loaded{QLocale(QStringLiteral("de_DE"))};
    QVERIFY(loaded.translator != nullptr);
    TControl_Panel panel;
    // Goes from the menu's own action to the entries inside it and lists their texts, so both
    // menus can be searched in the same way.
    const auto entries = [](QAction* menu) {
        QStringList out;
        for (const QAction* a : menu->menu()->actions()) {
            out << a->text();
        }
        return out;
    };
    const QStringList examples = entries(ExamplesMenu::attach(panel)->menuAction());
    // The whole caption must match. The same caption is what listExamples expects after the name
    // "cardioid".
    QVERIFY2(examples.contains(QStringLiteral("Kardioide: R = r, außen, Stift auf dem Rand")),
             qPrintable(examples.join(QLatin1String(" | "))));
    const QStringList gears = entries(GearsMenu::attach(panel)->menuAction());
    for (const char* german :
         {"Ring mit 96 Zähnen", "Rad mit 24 Zähnen", "Stift auf dem Rand (1 r)"}) {
        QVERIFY2(gears.contains(QString::fromUtf8(german)),
                 qPrintable(gears.join(QLatin1String(" | "))));
    }
    QVERIFY2(HelpWindow::aboutText().contains(QStringLiteral("Freie Software")),
             qPrintable(HelpWindow::aboutText()));

    // Set up before the checks below, which read the names from the controls themselves through
    // the panel's model.
    new PanelAccessibility(panel);
    const PanelModel& model = *panel.model();
    QCOMPARE(model.control(PanelModel::Control::Pause)->accessibleName(),
             QStringLiteral("Pause zwischen den Schritten"));
    QCOMPARE(model.fieldEdit(PanelField::Turns)->accessibleName(),
             QString::fromUtf8("Anzahl der Umläufe"));
    // Only the beginning is compared: the field's place in German and a colon, with the rest of
    // the tip left open.
    QVERIFY2(model.fieldEdit(PanelField::X1)->toolTip().startsWith(QStringLiteral("x links: ")),
             qPrintable(model.fieldEdit(PanelField::X1)->toolTip()));
}

// What a screen reader hears of the plane, grammatical number and all.
void TestTranslations::planeSummaryInCzech() {
    const Loaded loaded{QLocale(QStringLiteral("cs_CZ"))};
    QVERIFY(loaded.translator != nullptr);
    PlaneSummary summary;
    // A summary nobody has filled in describes the empty plane, so this first check needs no
    // settings.
    QCOMPARE(
        QString::fromStdString(summary.text()),
        QString::fromUtf8("Prázdná rovina. „Nastavit“ nakreslí výchozí obrázek z polí panelu."));
    // The same object is now moved to a finished run. The step count of 3 falls in the Czech
    // number for two to four, so the sentence needs that form.
    summary.setUp = true;
    summary.settings.turns = 1;
    summary.run = PlaneSummary::Run::Finished;
    summary.step = 3;
    const QString text = QString::fromStdString(summary.text());
    // Only the beginning and the end are compared. The figures of the window between them are left
    // open, so a changed default does not break this test.
    QVERIFY2(text.startsWith(QString::fromUtf8("Výchozí obrázek: okno x ")), qPrintable(text));
    QVERIFY2(text.endsWith(QString::fromUtf8(" Běh skončil po 3 krocích.")), qPrintable(text));
}

// The column error holds all that the program may write to its error output, without the final
// line break. Several refusals have a C row as well, which pins the sources' wording. Quotation
// marks belong to the translation: the German rows expect „x“ where the C row has "x".
void TestTranslations::commandLineErrors_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");
    QTest::newRow("de unknown option") << "de_DE.UTF-8" << QStringList{"--frobnicate"}
                                       << "rolling-circle: unbekannte Option --frobnicate";
    QTest::newRow("fr frames alone") << "fr_FR.UTF-8" << QStringList{"--frames", "10"}
                                     << "rolling-circle: --frames demande --sweep";
    // The core's floating-point failure inside the sentence, in the language
    // too.
    QTest::newRow("cs overflow") << "cs_CZ.UTF-8" << QStringList{"-R", "1e5000"}
                                 << QString::fromUtf8("rolling-circle: -R \"1e5000\": Přetečení "
                                                      "v pohyblivé řádové čárce");
    // The core's reasons, worded in their parts.
    QTest::newRow("de gears inside")
        << "de_DE.UTF-8" << QStringList{"--gears", "30/96", "--inside"}
        << QString::fromUtf8("rolling-circle: --gears „30/96“ mit --inside: Ein Rad mit 96 "
                             "Zähnen rollt nicht innen in einem Ring mit 30; es braucht weniger "
                             "Zähne als der Ring");
    QTest::newRow("cs fit no curve")
        << "cs_CZ.UTF-8" << QStringList{"--fit", "-R", "0"}
        << QString::fromUtf8("rolling-circle: --fit: Není křivka, které přizpůsobit okno: R je "
                             "0: není pevná kružnice, po které by se kolo odvalovalo.");
    // A sweep's text refused, the typed parts as typed.
    QTest::newRow("de sweep field")
        << "de_DE.UTF-8" << QStringList{"--sweep", "x:1:2", "--render", "out.gif"}
        << QString::fromUtf8("rolling-circle: --sweep „x“: eine Variation nimmt pen, r oder R");
    // 1e5000 is too large for a double, which ends near 1.8e308, and also for an 80-bit extended
    // number, which ends near 1.2e4932. It overflows whichever of the two it is read into.
    QTest::newRow("de sweep overflow")
        << "de_DE.UTF-8" << QStringList{"--sweep", "pen:1e5000:2", "--render", "out.gif"}
        << QString::fromUtf8(
               "rolling-circle: --sweep „1e5000“ ist keine Zahl für pen: Gleitkomma-Überlauf");
    QTest::newRow("cs sweep radius")
        << "cs_CZ.UTF-8" << QStringList{"--sweep", "r:0:2", "--render", "out.gif"}
        << QString::fromUtf8("rolling-circle: --sweep r 0: poloměr musí být kladný");
    QTest::newRow("cs sweep form")
        << "cs_CZ.UTF-8" << QStringList{"--sweep", "pen:1", "--render", "out.gif"}
        << QString::fromUtf8(
               "rolling-circle: --sweep „pen:1“ nemá tvar POLE:OD:DO (pen:0.2:2, r:2:8, R:8:24)");
    QTest::newRow("C unknown option")
        << "C" << QStringList{"--frobnicate"} << "rolling-circle: unknown option --frobnicate";
    QTest::newRow("C sweep field") << "C" << QStringList{"--sweep", "x:1:2", "--render", "out.gif"}
                                   << "rolling-circle: --sweep \"x\": a sweep takes pen, r or R";
    QTest::newRow("C sweep overflow")
        << "C" << QStringList{"--sweep", "pen:1e5000:2", "--render", "out.gif"}
        << "rolling-circle: --sweep \"1e5000\" is not a number for pen: Floating point overflow";
    // The ring comes first in the text: 30/96 is a wheel of 96 teeth in a ring of 30, which cannot
    // roll inside.
    QTest::newRow("C gears inside")
        << "C" << QStringList{"--gears", "30/96", "--inside"}
        << "rolling-circle: --gears \"30/96\" with --inside: a wheel of 96 teeth does not roll "
           "inside a ring of 30; it needs fewer teeth than the ring";
    QTest::newRow("C fit no curve") << "C" << QStringList{"--fit", "-R", "0"}
                                    << "rolling-circle: --fit: No curve to fit: R is 0: there is "
                                       "no fixed circle to roll on.";
}

// A refused command line says why in the desktop's language, and still
// exits with 2.
void TestTranslations::commandLineErrors() {
    QFETCH(QString, locale);
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The same preparation as in helpByLocale: variables that could name another language are
    // removed before the row's locale is set.
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(RC_PROGRAM), args);
    QVERIFY(program.waitForFinished(30000));
    // Status 2 stands for a command line that is refused. The tests below expect 1 where the
    // command line is accepted but the output cannot be produced.
    QCOMPARE(program.exitCode(), 2);
    // The complete error output is compared, so a second line, such as a warning from a library,
    // fails the row too.
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), error + QLatin1Char('\n'));
}

// The words have to appear in the page's text as written here, line breaks included, because the
// text is not simplified before the search.
void TestTranslations::worksheetInLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8"
                                 << QStringList{"Kurve 1", QString::fromUtf8("Wie viele Bögen?"),
                                                "Schleife, Spitze oder Welle?"};
    QTest::newRow("es_ES.UTF-8") << "es_ES.UTF-8"
                                 << QStringList{"Curva 1", QString::fromUtf8("¿Cuántos lóbulos?")};
    QTest::newRow("C") << "C" << QStringList{"Curve 1", "How many lobes?", "Loop, cusp or wave?"};
}

// The worksheet written from the command line, its questions and captions
// in the class's language.
void TestTranslations::worksheetInLanguage() {
    QFETCH(QString, locale);
    QFETCH(QStringList, words);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    program.setProcessEnvironment(env);
    // A count of 1 keeps the sheet to one curve, and "Curve 1" is the caption the rows look for.
    program.start(QStringLiteral(RC_PROGRAM), {QStringLiteral("--worksheet"), pdf,
                                               QStringLiteral("--count"), QStringLiteral("1")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    QProcess text;
    // pdftotext turns the finished PDF back into text. The options -f 1 and -l 1 take only the
    // first page, and "-" sends the text to standard output, where the test reads it.
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                QStringLiteral("1"), pdf, QStringLiteral("-")});
    // The tool is not part of the program and must be installed where the tests run. The message
    // names its package for the case that it is absent.
    QVERIFY2(text.waitForFinished(30000), "pdftotext (poppler-utils) runs");
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString& w : words) {
        QVERIFY2(page.contains(w), qPrintable(page));
    }
}

// A worksheet that cannot be written says so in the language, with status 1.
void TestTranslations::writeFailureInGerman() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The temporary folder is new and empty, so the subfolder does not exist and the file cannot
    // be created, whoever runs the test.
    const QString pdf = dir.filePath(QStringLiteral("no-such-folder/sheet.pdf"));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    // LC_ALL is enough here, as it takes precedence over whatever LANG the environment already
    // has.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(RC_PROGRAM), {QStringLiteral("--worksheet"), pdf});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 1);
    const QString error = QString::fromUtf8(program.readAllStandardError());
    // Ends at the colon: the reason that follows is left open, while the path must be repeated
    // exactly as it was given.
    QVERIFY2(error.startsWith(QStringLiteral("rolling-circle: ") + pdf +
                              QString::fromUtf8(" ließ sich nicht schreiben: ")),
             qPrintable(error));
}

// The name before the caption is the same in both rows, as it is what a user types after
// --example. The three spaces after it belong to the comparison.
void TestTranslations::listExamples_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8"
                                 << QString::fromUtf8(
                                        "cardioid   Kardioide: R = r, außen, Stift auf dem Rand");
    QTest::newRow("C") << "C"
                       << "cardioid   Cardioid: R = r, outside, pen on the rim";
}

// The examples' names as --example takes them, their captions in the
// language.
void TestTranslations::listExamples() {
    QFETCH(QString, locale);
    QFETCH(QString, firstLine);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(RC_PROGRAM), {QStringLiteral("--list-examples")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    // Only the first line is compared, so the test relies on the cardioid being the first example
    // in the list.
    QCOMPARE(out.section(QLatin1Char('\n'), 0, 0), firstLine);
}

// The German row stops at the colon, since the wording of the system's reason depends on the
// locales installed. The C row can state the reason in full.
void TestTranslations::fullOutput_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("error");
    // The system's reason after it, as the C library words it.
    QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8"
                                 << QString::fromUtf8(
                                        "rolling-circle: die Ausgabe ließ sich nicht schreiben: ");
    QTest::newRow("C") << "C"
                       << "rolling-circle: could not write the output: No space left on device";
}

// Output that cannot all be written is a failure, said in the language, with
// status 1.
void TestTranslations::fullOutput() {
    QFETCH(QString, locale);
    QFETCH(QString, error);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    program.setProcessEnvironment(env);
    // On Linux, writing to /dev/full fails with "No space left on device", so the failure can be
    // had without filling a disk.
    program.setStandardOutputFile(QStringLiteral("/dev/full"));
    program.start(QStringLiteral(RC_PROGRAM), {QStringLiteral("--list-examples")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 1);
    const QString shown = QString::fromUtf8(program.readAllStandardError());
    // A beginning, a final line break and exactly one break in all: together they allow a single
    // line whose end may differ with the system.
    QVERIFY2(shown.startsWith(error) && shown.endsWith(QLatin1Char('\n')) &&
                 shown.count(QLatin1Char('\n')) == 1,
             qPrintable(shown));
}

// Status 2 goes with options that are refused, and 1 with a run or a picture that fails. The
// column error is either the whole line or a part of it; a part is used where the line also holds
// a step count or a system's reason that the row does not fix.
void TestTranslations::renderFailures_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    // FILE stands for a picture in a fresh folder.
    QTest::newRow("de speed 0") << "de_DE.UTF-8" << QStringList{"--speed", "0"} << 2
                                << "rolling-circle: bei Geschwindigkeit 0 endet der Lauf nie; "
                                   "geben Sie --speed einen Wert ungleich 0";
    // The limit's number chooses the words: one step, few, many.
    QTest::newRow("de one step allowed") << "de_DE.UTF-8" << QStringList{"--max-steps", "1"} << 1
                                         << "mehr als den 1 Schritt, den --max-steps erlaubt";
    // 50 steps take the Czech form "kroků"; the row after it, with a limit of 3, takes "kroky".
    QTest::newRow("cs 50 steps allowed")
        << "cs_CZ.UTF-8" << QStringList{"--turns", "1e9", "--max-steps", "50"} << 1
        << QString::fromUtf8("víc než 50 kroků, které dovoluje --max-steps");
    QTest::newRow("cs 3 steps allowed")
        << "cs_CZ.UTF-8" << QStringList{"--max-steps", "3"} << 1
        << QString::fromUtf8("víc než 3 kroky, které dovoluje --max-steps");
    // 1e-30 is not 0, so it is not caught as a speed of 0 and must get a reason of its own.
    QTest::newRow("fr steps too small")
        << "fr_FR.UTF-8" << QStringList{"--speed", "1e-30"} << 2
        << QString::fromUtf8("rolling-circle: les pas sont trop petits pour que la course finisse "
                             "un jour\u00a0; donnez à --speed une valeur plus grande");
    // With R and r both 4 and the wheel inside, the distance between the centres is 4 - 4 = 0. The
    // pen has no path to draw, although both radii are valid numbers.
    QTest::newRow("es plotter point")
        << "es_ES.UTF-8" << QStringList{"--plotter", "-R", "4", "-r", "4", "--inside"} << 1
        << QString::fromUtf8("rolling-circle: no hay página para plóter: el lápiz se queda en "
                             "un punto: no hay curva que dibujar");
    QTest::newRow("de plotter turns 0")
        << "de_DE.UTF-8" << QStringList{"--plotter", "--turns", "0"} << 1
        << QString::fromUtf8("rolling-circle: keine Plotterseite: Umläufe ist nicht größer als "
                             "0: der Lauf zeichnet keine Kurve");
    // This row names its own target, so the test adds none. New files cannot be created under
    // /proc, which makes the writing fail.
    QTest::newRow("cs unwritable") << "cs_CZ.UTF-8" << QStringList{"--render", "/proc/picture.png"}
                                   << 1 << "rolling-circle: /proc/picture.png nelze zapsat: ";
    QTest::newRow("C speed 0") << "C" << QStringList{"--speed", "0"} << 2
                               << "rolling-circle: a speed of 0 never ends the run; give --speed "
                                  "a value other than 0";
    // "1 steps" is expected as it stands: without a catalogue the source text is used unchanged
    // and has no separate singular.
    QTest::newRow("C one step allowed") << "C" << QStringList{"--max-steps", "1"} << 1
                                        << "steps, more than the 1 steps --max-steps allows";
    QTest::newRow("C plotter point")
        << "C" << QStringList{"--plotter", "-R", "4", "-r", "4", "--inside"} << 1
        << "rolling-circle: no plotter's page: the pen stays at one point: there is no curve "
           "to draw";
}

// --render's reasons for writing no picture, in the desktop's language on
// one line, with the status unchanged; error is the line or a part of it.
void TestTranslations::renderFailures() {
    QFETCH(QString, locale);
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Rows that do not name a picture get one in the temporary folder, with an .svg name for the
    // plotter's page and a .png name otherwise. QFETCH made args a local copy, so adding to it
    // leaves the table as it was.
    if (!args.contains(QStringLiteral("--render"))) {
        args << QStringLiteral("--render")
             << dir.filePath(args.contains(QStringLiteral("--plotter")) ? QStringLiteral("p.svg")
                                                                        : QStringLiteral("p.png"));
    }
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(RC_PROGRAM), args);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), status);
    const QString shown = QString::fromUtf8(program.readAllStandardError());
    // Accepts either the exact line or a line that begins with the program's name and contains the
    // text. Both must end in a line break and hold no other, so a reason spread over two lines
    // fails.
    QVERIFY2((shown == error + QLatin1Char('\n') ||
              (shown.startsWith(QStringLiteral("rolling-circle: ")) && shown.contains(error))) &&
                 shown.endsWith(QLatin1Char('\n')) && shown.count(QLatin1Char('\n')) == 1,
             qPrintable(shown));
}

// Makes the QApplication that the widgets need and that Loaded installs its translator into, then
// runs the slots. The include after it is needed because the Q_OBJECT class is defined in this
// source file: moc's output has to be compiled where the class is visible.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
