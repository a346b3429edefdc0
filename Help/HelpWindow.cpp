/*
 * Builds the help as one HTML string and shows it in a single reusable dialog, with an About box
 * and the menu actions that open both. The text is gathered from the field table, the glossary and
 * a key table kept here; each piece is translated first, escaped if it is plain data, and then
 * wrapped in markup by small helpers that do not escape. The glossary stands here a second time as
 * marked literals, and its translations are looked up by exact text, so both copies must change
 * together. The dialog takes its text once, when it is created.
 */
#include "Help/HelpWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <string>
#include <string_view>

#include "Help/Glossary.h"
#include "Settings/FieldTable.h"
#include "Settings/qt/FieldTexts.h"
#include "ui/ActionRegistry.h"

#ifndef RC_VERSION
// Stands in when the build defines no version. Any definition must be a quoted string literal,
// because aboutText passes it to QStringLiteral, which accepts nothing else.
#define RC_VERSION "unknown"
#endif

// Fills the browser once, so a window that stays open keeps the language it was created in. The
// browser and the layout are children of the dialog and are deleted with it.
HelpWindow::HelpWindow() {
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Rolling Circle Help"));
    // Reads the title back, so the title has to be set before this line.
    setAccessibleName(windowTitle());
    m_text = new QTextBrowser(this);
    m_text->setAccessibleName(QCoreApplication::translate("HelpWindow", "Help text"));
    m_text->setOpenExternalLinks(false);
    m_text->setHtml(helpHtml());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    resize(520, 560);
    // A help window is read, not acted on: the text takes the focus, so the
    // arrow keys and Page Up/Down scroll it and Escape closes it.
    m_text->setFocus();
}

// Returns the open window or makes a new one. The QPointer becomes null by itself when the window
// is deleted, so the next call after a close creates a fresh window instead of using a dangling
// pointer.
HelpWindow* HelpWindow::showHelp() {
    static QPointer<HelpWindow> window;
    if (!window) {
        window = new HelpWindow;
        // Closing, by Escape too, deletes the dialog rather than hiding it; this is what lets the
        // QPointer above go null and the help text be built again next time.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // For a window already open, show changes nothing; raise and activateWindow then bring it in
    // front of the others and ask for the keyboard focus.
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// Modal: the call returns once the box is closed. The message box recognises the tags in aboutText
// and renders them as rich text.
void HelpWindow::showAbout(QWidget* parent) {
    QMessageBox::about(parent, QCoreApplication::translate("HelpWindow", "About Rolling Circle"),
                       aboutText());
}

// Takes exactly two windows, the panel first and the plane second, as they are handed to the
// registry by position. The assertion checks the count in debug builds only.
void HelpWindow::attachTo(std::initializer_list<QWidget*> windows) {
    Q_ASSERT(windows.size() == 2);
    ui::ActionRegistry& registry = ui::ActionRegistry::of(*windows.begin(), *(windows.begin() + 1));
    for (auto window : {ui::ActionRegistry::Window::Panel, ui::ActionRegistry::Window::Plane}) {
        QWidget* w = registry.window(window);
        // Both windows' actions lead to the same showHelp, so F1 pressed in either one brings up
        // the one dialog. The lambda uses no window and needs no context object.
        QObject::connect(registry.add("help", window), &QAction::triggered, [] { showHelp(); });
        // Here the window is both the box's parent and the connection's context: Qt drops the
        // connection when the window is destroyed, so the captured pointer is not used after that.
        QObject::connect(registry.add("about", window), &QAction::triggered, w,
                         [w] { showAbout(w); });
    }
}

// The version is filled in after the translation, so a translated text must keep its %1 but may
// place it where its grammar wants it.
QString HelpWindow::aboutText() {
    return QCoreApplication::translate(
               "HelpWindow", "<p><b>Rolling Circle %1</b></p>"
                             "<p>A circle rolling on a fixed circle, outside or inside it, and the "
                             "curve a pen on it traces: epitrochoids and hypotrochoids.</p>"
                             "<p>Free software under the GNU General Public License, version 3 "
                             "or later (GPL-3.0-or-later), with no warranty.</p>")
        .arg(QStringLiteral(RC_VERSION));
}

namespace {

// Must equal the context written out in each QT_TRANSLATE_NOOP("HelpWindow", ...) below. Under
// another name the lookup would find nothing and the help would stay in English.
constexpr const char* kContext = "HelpWindow";

// The help's texts in the desktop's language: each paragraph, heading and
// cell is one text, the block markup stays here.
QString helpText(const char* text) {
    // Gives back the source text when no translation is installed, so a missing entry shows as
    // English and not as a gap.
    return QCoreApplication::translate(kContext, text);
}

// The glossary's words and sentences, word for word as Help/Glossary.h has
// them: lupdate reads them here, the glossary staying free of Qt for the
// tools that hold the guide to it.
constexpr const char* kGlossaryTexts[] = {
    QT_TRANSLATE_NOOP("Glossary", "epitrochoid"),
    QT_TRANSLATE_NOOP("Glossary",
                      "The curve drawn by a pen fixed to a circle that rolls outside a fixed "
                      "circle (\"Circle out\"). With the pen on the rim it is an epicycloid."),
    QT_TRANSLATE_NOOP("Glossary", "hypotrochoid"),
    QT_TRANSLATE_NOOP("Glossary",
                      "The curve drawn by a pen fixed to a circle that rolls inside a fixed "
                      "circle (\"Circle in\"). With the pen on the rim it is a hypocycloid."),
    QT_TRANSLATE_NOOP("Glossary", "turn"),
    QT_TRANSLATE_NOOP("Glossary",
                      "One time round the fixed circle for the point where the two circles "
                      "touch; No of Turn counts them. With R / r = a / b in lowest terms, the "
                      "curve closes after b turns."),
    QT_TRANSLATE_NOOP("Glossary", "lobe"),
    QT_TRANSLATE_NOOP("Glossary",
                      "One of the equal parts the closed curve repeats round the fixed centre: "
                      "the wheel draws one each time it turns once relative to the line through "
                      "the two centres, so with R / r = a / b in lowest terms the closed curve "
                      "has a lobes. Each lobe has a tip, where the pen moves slowest."),
    QT_TRANSLATE_NOOP("Glossary", "loop"),
    QT_TRANSLATE_NOOP("Glossary",
                      "A lobe whose tip the pen runs through backwards, so that the curve "
                      "crosses itself and makes a small closed loop there. Rolling outside, or "
                      "inside with R more than 2r, it comes with the pen beyond the rim."),
    QT_TRANSLATE_NOOP("Glossary", "cusp"),
    QT_TRANSLATE_NOOP("Glossary",
                      "A lobe that ends in a sharp point: at its tip the pen stops for an "
                      "instant and turns back the way it came. It comes with the pen on the rim "
                      "(Length of the Pen 1 or -1)."),
    QT_TRANSLATE_NOOP("Glossary", "wave"),
    QT_TRANSLATE_NOOP("Glossary",
                      "A lobe that passes its tip smoothly, without a loop or a point: there the "
                      "pen only slows down. Rolling outside, or inside with R more than 2r, it "
                      "comes with the pen inside the rim."),
    QT_TRANSLATE_NOOP("Glossary",
                      "Rolling inside a fixed circle smaller than twice the wheel (R less than "
                      "2r), loops and waves change places; with R = 2r the curve is an ellipse, "
                      "or a diameter with the pen on the rim."),
};

// Looks the text up in the "Glossary" context, where the marked copies above are filed. A text
// that differs from its copy by even one character finds no translation and comes back in English,
// without an error. The std::string supplies the terminating null that translate needs and lives
// until the call is over.
QString glossaryText(std::string_view text) {
    // The glossary's texts are literals, so the view ends where the literal
    // does.
    return QCoreApplication::translate("Glossary", std::string(text).c_str());
}

// Puts both cells in as they are, so plain text must be escaped by the caller. The two-argument
// arg fills both markers in one pass: a left cell that itself contained "%2" would keep it, where
// two chained calls would put the right cell there.
QString row(const QString& left, const QString& right) {
    return QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n").arg(left, right);
}

// Does not escape, since several paragraphs carry bold or code tags of their own. Text that has
// markers must have them filled before it is passed in.
QString para(const QString& text) {
    return QStringLiteral("<p>%1</p>\n").arg(text);
}

// Translates its argument itself, unlike row and para, which take finished text. Callers still
// mark the literal, or lupdate would not collect it.
QString heading(const char* text) {
    return QStringLiteral("\n<h3>%1</h3>\n").arg(helpText(text));
}

} // namespace

// Views a static array, so the span stays valid for the whole run. Terms and meanings alternate in
// the glossary's order and the note comes last: seven entries give 2 * 7 + 1 = 15 texts.
std::span<const char* const> HelpWindow::glossaryMarkedTexts() {
    return kGlossaryTexts;
}

// Uses the same lookup as helpHtml, so each term reads as it does in the help, before HTML
// escaping.
QStringList HelpWindow::glossaryTerms() {
    QStringList terms;
    for (const GlossaryEntry& e : kGlossary) {
        terms << glossaryText(e.term);
    }
    return terms;
}

// Assembles the page from top to bottom in the language in force at the call; nothing is cached.
// The field rows and the glossary are prepared first and inserted where their sections come.
// Tables and lists are opened and closed by separate appends, so a new row must go between the
// two.
QString HelpWindow::helpHtml() {
    // The fields' rows come from the field table, as the usage text's do.
    QString fields;
    for (const FieldRow& r : fieldTable()) {
        QString label = FieldTexts::caption(r);
        // The place is a qualifier that some rows lack. With one the label reads "caption, place";
        // without it the separator is left out as well.
        if (!r.place.empty()) {
            label += QStringLiteral(", ") + FieldTexts::place(r);
        }
        // Captions and meanings are plain text, while row inserts HTML: unescaped, a "<" in one of
        // them would be taken for the start of a tag.
        fields += row(label.toHtmlEscaped(), FieldTexts::meaning(r).toHtmlEscaped());
    }
    QString glossary;
    for (const GlossaryEntry& e : kGlossary) {
        // Term and meaning are escaped after translation, so the lookup still sees the exact
        // source text. The quotes round "Circle out", for instance, become entities only at this
        // point.
        glossary +=
            QStringLiteral("<dt><b>%1</b></dt><dd>%2</dd>\n")
                .arg(glossaryText(e.term).toHtmlEscaped(), glossaryText(e.meaning).toHtmlEscaped());
    }
    // Escaped here because it is later inserted into a paragraph, and neither arg nor para
    // escapes.
    const QString note = glossaryText(kGlossaryNote).toHtmlEscaped();

    // Does not pass through helpText, so the title is the same in every language.
    QString html = QStringLiteral("\n<h2>Rolling Circle</h2>\n");
    // QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for lupdate, which could not
    // find it through helpText's pointer parameter. The same pairing is used for the texts that
    // follow.
    html += para(helpText(QT_TRANSLATE_NOOP(
        "HelpWindow", "A circle (the wheel) rolls without slipping on a fixed circle, outside or "
                      "inside it; a pen fixed to the wheel traces an epitrochoid (outside) or a "
                      "hypotrochoid (inside).")));
    // The bold tags are part of the translated text and reach the browser unescaped, so a
    // translation has to keep them balanced.
    html += para(helpText(QT_TRANSLATE_NOOP(
        "HelpWindow", "<b>Setting</b> reads every field and draws the set-up picture; "
                      "<b>Start</b> rolls the wheel, one step per tick, and draws the trace; "
                      "Start again continues from the end; <b>Exit</b> ends the program.")));

    html += heading(QT_TRANSLATE_NOOP("HelpWindow", "The fields"));
    html += QStringLiteral("<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">\n"
                           "<tr><th>%1</th><th>%2</th></tr>\n")
                .arg(helpText(QT_TRANSLATE_NOOP("HelpWindow", "field")),
                     helpText(QT_TRANSLATE_NOOP("HelpWindow", "meaning")));
    html += fields;
    // The two switches and the slider get their rows here and not from the field table, so a
    // change to these controls must be made in this text by hand.
    html += row(
        helpText(QT_TRANSLATE_NOOP("HelpWindow", "Circle out / Circle in")),
        helpText(QT_TRANSLATE_NOOP("HelpWindow", "a switch: the wheel rolls outside or inside")));
    html +=
        row(helpText(QT_TRANSLATE_NOOP("HelpWindow", "+ / - (Turn Dir.)")),
            helpText(QT_TRANSLATE_NOOP("HelpWindow", "a switch: counter-clockwise or clockwise")));
    // The limits are plain words in the text and do not follow the code that sets the pause.
    html += row(helpText(QT_TRANSLATE_NOOP("HelpWindow", "slider (Speed)")),
                helpText(QT_TRANSLATE_NOOP(
                    "HelpWindow", "the pause between steps, 20 ms at max to 200 ms at min")));
    html += QStringLiteral("</table>\n");
    html += para(helpText(QT_TRANSLATE_NOOP(
        "HelpWindow",
        "Numbers are written with a \".\" and may have an exponent (1.6e1). The fields, the side "
        "and the direction take effect at the next Setting (the direction also at the next "
        "Start); the slider at the next tick.")));
    html += para(helpText(QT_TRANSLATE_NOOP(
        "HelpWindow",
        "<b>Keep every line</b> (a check in the right-click menu, off at start): the trace is "
        "drawn over the picture instead of inverting it, so that a part drawn twice no longer "
        "vanishes. It holds from the next step on, also during a run; the wheel still passes "
        "over the trace without leaving a mark.")));

    html += heading(QT_TRANSLATE_NOOP("HelpWindow", "Words"));
    html += QStringLiteral("<dl>\n%1</dl>\n").arg(glossary);
    // The marker takes the note that was translated under the glossary's own context, which joins
    // both texts in one paragraph.
    html += para(helpText(QT_TRANSLATE_NOOP("HelpWindow",
                                            "%1 The curve's facts (F2) say which the curve has."))
                     .arg(note));

    html += heading(QT_TRANSLATE_NOOP("HelpWindow", "Keyboard"));
    html += QStringLiteral("<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">\n");
    // The keys as the action table and the menus write them; only the keys
    // named in words are translated.
    struct Key {
        // Read as Latin-1 when it is not translated, so such an entry must stay within that
        // character set.
        const char* keys;
        // Has to agree with the marking of the keys: a marked entry with false here would never be
        // looked up, and an unmarked one with true would find no translation.
        bool inWords;
        const char* action;
    };
    // Rows appear in this order. The table describes the shortcuts and binds none, so a changed
    // shortcut needs its row changed too.
    static constexpr Key kKeys[] = {
        {QT_TRANSLATE_NOOP("HelpWindow", "Tab, Shift+Tab"), true,
         QT_TRANSLATE_NOOP("HelpWindow", "next or previous control: Start, Exit, x left, x "
                                         "right, y bottom, r, Setting, R, pen, turns, speed, "
                                         "slider")},
        {QT_TRANSLATE_NOOP("HelpWindow", "Space, Enter"), true,
         QT_TRANSLATE_NOOP("HelpWindow", "press the button that has the focus")},
        {QT_TRANSLATE_NOOP("HelpWindow", "Up or Left, Down or Right, Page Up, Page Down"), true,
         QT_TRANSLATE_NOOP("HelpWindow", "move the slider towards max or min by 1, or by 2, "
                                         "when it has the focus")},
        {"Alt+I", false,
         QT_TRANSLATE_NOOP("HelpWindow", "switch the side: Circle out / Circle in")},
        {"Alt+D", false, QT_TRANSLATE_NOOP("HelpWindow", "switch the turn direction: + / -")},
        {"F1", false, QT_TRANSLATE_NOOP("HelpWindow", "this help")},
        {"F2", false, QT_TRANSLATE_NOOP("HelpWindow", "the curve's facts")},
        {"F3", false,
         QT_TRANSLATE_NOOP("HelpWindow", "show the control panel again (in the plane)")},
        {"F4", false,
         QT_TRANSLATE_NOOP("HelpWindow", "explain: the contact point, the path of the wheel's "
                                         "centre, the arm to the pen and the wheel's own turns, "
                                         "over the plane")},
        {"F5", false,
         QT_TRANSLATE_NOOP("HelpWindow", "during a run: pause the wheel; F5 again goes on")},
        {"F6", false, QT_TRANSLATE_NOOP("HelpWindow", "while paused: roll one step")},
        {"F7", false,
         QT_TRANSLATE_NOOP("HelpWindow",
                           "during a run: finish it at once, with the picture waiting would give")},
        {QT_TRANSLATE_NOOP("HelpWindow", "Esc"), true,
         QT_TRANSLATE_NOOP("HelpWindow", "during a run: stop it where it stands")},
        {"Ctrl+Return", false, QT_TRANSLATE_NOOP("HelpWindow", "Setting, then Start")},
        {"F11", false,
         QT_TRANSLATE_NOOP("HelpWindow", "present mode: the picture full screen, drawn at its "
                                         "size; F11 or Escape leaves it")},
        {"Ctrl++", false,
         QT_TRANSLATE_NOOP("HelpWindow", "larger text in the panel and the curve's facts")},
        {"Ctrl+-", false, QT_TRANSLATE_NOOP("HelpWindow", "smaller text again")},
        {"Ctrl+S", false, QT_TRANSLATE_NOOP("HelpWindow", "save the picture and the settings")},
        {"Ctrl+Shift+S", false,
         QT_TRANSLATE_NOOP("HelpWindow", "save the run as an animation (GIF or MP4)")},
        {"Ctrl+O", false, QT_TRANSLATE_NOOP("HelpWindow", "open the settings of a saved picture")},
        {"Ctrl+C", false, QT_TRANSLATE_NOOP("HelpWindow", "copy the picture (in the plane)")},
        {"Ctrl+P", false, QT_TRANSLATE_NOOP("HelpWindow", "print the picture")},
    };
    for (const Key& k : kKeys) {
        // Neither cell is escaped, so the entries above must not contain "<" or "&".
        html += row(k.inWords ? helpText(k.keys) : QString::fromLatin1(k.keys), helpText(k.action));
    }
    html += QStringLiteral("</table>\n");
    // Two texts translated separately share one paragraph; the newline between them counts as a
    // space in HTML.
    html +=
        para(helpText(QT_TRANSLATE_NOOP(
                 "HelpWindow", "A right click on either window shows the same commands as a menu. "
                               "Its Examples entry fills the fields and switches with a curve "
                               "worth seeing (the cardioid, the astroid, a rose, ...): press "
                               "Setting to draw it.")) +
             QLatin1Char('\n') +
             helpText(QT_TRANSLATE_NOOP(
                 "HelpWindow", "Screen readers find every field and the slider by name; the two "
                               "switches read as toggle buttons with a press action, and the "
                               "plane's description tells the settings of its picture and how far "
                               "a run has come.")));

    html += heading(QT_TRANSLATE_NOOP("HelpWindow", "Saved files"));
    // The option is inserted through %1 so that its spelling and code tags stay out of the
    // translators' text.
    html +=
        para(helpText(QT_TRANSLATE_NOOP(
                          "HelpWindow",
                          "The program keeps nothing by itself from one use to the next. Save "
                          "writes only the file you name in its dialog, in the folder you choose "
                          "there: a picture as PNG or SVG with the settings that drew it inside, "
                          "which Open and the %1 option read back."))
                 .arg(QStringLiteral("<code>--settings FILE</code>")));

    html += heading(QT_TRANSLATE_NOOP("HelpWindow", "Command line"));
    // Wraps an option or command without escaping it; the literals passed below hold no characters
    // that HTML treats specially.
    const auto code = [](const char* option) {
        return QStringLiteral("<code>%1</code>").arg(QLatin1String(option));
    };
    QStringList options;
    // Written out by hand, not taken from the option parser, so a new option has to be added here
    // to show up. The order is that of the printed list.
    for (const char* o : {"--solid", "--facts", "--render OUT.png|svg|gif|mp4", "--settings FILE",
                          "--example NAME", "--list-examples", "--setup-only", "--max-steps N",
                          "--pause MS", "--frame-step N", "--help", "--version"}) {
        options << code(o);
    }
    // One arg call fills all four markers by number, so a translation may reorder them: %1 is the
    // help command, %2 the manual page, %3 the field options and %4 the list joined above.
    html +=
        para(helpText(QT_TRANSLATE_NOOP("HelpWindow", "See %1 and %2: the fields as options (%3), "
                                                      "%4."))
                 .arg(code("rolling-circle --help"), code("man rolling-circle"),
                      code("--x1 --x2 --y1 -R -r --pen --turns --speed --inside --clockwise"),
                      options.join(QStringLiteral(", "))));
    return html;
}
