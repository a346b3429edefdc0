#include "Help/HelpWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <string_view>

#include "Help/Glossary.h"
#include "Settings/FieldTable.h"
#include "ui/ActionRegistry.h"

#ifndef RC_VERSION
#define RC_VERSION "unknown"
#endif

HelpWindow::HelpWindow() {
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Rolling Circle Help"));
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

HelpWindow* HelpWindow::showHelp() {
    static QPointer<HelpWindow> window;
    if (!window) {
        window = new HelpWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void HelpWindow::showAbout(QWidget* parent) {
    QMessageBox::about(parent, QCoreApplication::translate("HelpWindow", "About Rolling Circle"),
                       aboutText());
}

void HelpWindow::attachTo(std::initializer_list<QWidget*> windows) {
    Q_ASSERT(windows.size() == 2);
    ui::ActionRegistry& registry = ui::ActionRegistry::of(*windows.begin(), *(windows.begin() + 1));
    for (auto window : {ui::ActionRegistry::Window::Panel, ui::ActionRegistry::Window::Plane}) {
        QWidget* w = registry.window(window);
        QObject::connect(registry.add("help", window), &QAction::triggered, [] { showHelp(); });
        QObject::connect(registry.add("about", window), &QAction::triggered, w,
                         [w] { showAbout(w); });
    }
}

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

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QStringList HelpWindow::glossaryTerms() {
    QStringList terms;
    for (const GlossaryEntry& e : kGlossary) {
        terms << fromView(e.term);
    }
    return terms;
}

QString HelpWindow::helpHtml() {
    // The fields' rows come from the field table, as the usage text's do.
    QString fields;
    for (const FieldRow& row : fieldTable()) {
        fields += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                      .arg(QString::fromStdString(fieldLabel(row)).toHtmlEscaped(),
                           fromView(row.meaning).toHtmlEscaped());
    }
    QString glossary;
    for (const GlossaryEntry& e : kGlossary) {
        glossary += QStringLiteral("<dt><b>%1</b></dt><dd>%2</dd>\n")
                        .arg(fromView(e.term), fromView(e.meaning).toHtmlEscaped());
    }
    return QStringLiteral(R"(
<h2>Rolling Circle</h2>
<p>A circle (the wheel) rolls without slipping on a fixed circle, outside or
inside it; a pen fixed to the wheel traces an epitrochoid (outside) or a
hypotrochoid (inside).</p>
<p><b>Setting</b> reads every field and draws the set-up picture;
<b>Start</b> rolls the wheel, one step per tick, and draws the trace; Start
again continues from the end; <b>Exit</b> ends the program.</p>

<h3>The fields</h3>
<table border="1" cellpadding="3" cellspacing="0">
<tr><th>field</th><th>meaning</th></tr>
%1<tr><td>Circle out / Circle in</td><td>a switch: the wheel rolls outside or inside</td></tr>
<tr><td>+ / - (Turn Dir.)</td><td>a switch: counter-clockwise or clockwise</td></tr>
<tr><td>slider (Speed)</td><td>the pause between steps, 20 ms at max to 200 ms at min</td></tr>
</table>
<p>Numbers are written with a "." and may have an exponent (1.6e1). The fields,
the side and the direction take effect at the next Setting (the direction also
at the next Start); the slider at the next tick.</p>
<p><b>Keep every line</b> (a check in the right-click menu, off at start): the
trace is drawn over the picture instead of inverting it, so that a part drawn
twice no longer vanishes. It holds from the next step on, also during a run;
the wheel still passes over the trace without leaving a mark.</p>

<h3>Words</h3>
<dl>
%2</dl>
<p>%3 The curve's facts (F2) say which the curve has.</p>

<h3>Keyboard</h3>
<table border="1" cellpadding="3" cellspacing="0">
<tr><td>Tab, Shift+Tab</td><td>next or previous control: Start, Exit, x left, x right, y bottom, r, Setting, R, pen, turns, speed, slider</td></tr>
<tr><td>Space, Enter</td><td>press the button that has the focus</td></tr>
<tr><td>Up or Left, Down or Right, Page Up, Page Down</td><td>move the slider towards max or min by 1, or by 2, when it has the focus</td></tr>
<tr><td>Alt+I</td><td>switch the side: Circle out / Circle in</td></tr>
<tr><td>Alt+D</td><td>switch the turn direction: + / -</td></tr>
<tr><td>F1</td><td>this help</td></tr>
<tr><td>F2</td><td>the curve's facts</td></tr>
<tr><td>F3</td><td>show the control panel again (in the plane)</td></tr>
<tr><td>F4</td><td>explain: the contact point, the path of the wheel's centre, the arm to the pen and the wheel's own turns, over the plane</td></tr>
<tr><td>F5</td><td>during a run: pause the wheel; F5 again goes on</td></tr>
<tr><td>F6</td><td>while paused: roll one step</td></tr>
<tr><td>F7</td><td>during a run: finish it at once, with the picture waiting would give</td></tr>
<tr><td>Esc</td><td>during a run: stop it where it stands</td></tr>
<tr><td>Ctrl+Return</td><td>Setting, then Start</td></tr>
<tr><td>F11</td><td>present mode: the picture full screen, drawn at its size; F11 or Escape leaves it</td></tr>
<tr><td>Ctrl++</td><td>larger text in the panel and the curve's facts</td></tr>
<tr><td>Ctrl+-</td><td>smaller text again</td></tr>
<tr><td>Ctrl+S</td><td>save the picture and the settings</td></tr>
<tr><td>Ctrl+Shift+S</td><td>save the run as an animation (GIF or MP4)</td></tr>
<tr><td>Ctrl+O</td><td>open the settings of a saved picture</td></tr>
<tr><td>Ctrl+C</td><td>copy the picture (in the plane)</td></tr>
<tr><td>Ctrl+P</td><td>print the picture</td></tr>
</table>
<p>A right click on either window shows the same commands as a menu. Its
Examples entry fills the fields and switches with a curve worth seeing (the
cardioid, the astroid, a rose, ...): press Setting to draw it.
Screen readers find every field and the slider by name; the two switches read
as toggle buttons with a press action, and the plane's description tells the
settings of its picture and how far a run has come.</p>

<h3>Saved files</h3>
<p>The program keeps nothing by itself from one use to the next. Save writes
only the file you name in its dialog, in the folder you choose there: a
picture as PNG or SVG with the settings that drew it inside, which Open and
the <code>--settings FILE</code> option read back.</p>

<h3>Command line</h3>
<p>See <code>rolling-circle --help</code> and <code>man rolling-circle</code>:
the fields as options
(<code>--x1 --x2 --y1 -R -r --pen --turns --speed --inside --clockwise</code>),
<code>--solid</code>,
<code>--facts</code>, <code>--render OUT.png|svg|gif|mp4</code>,
<code>--settings FILE</code>, <code>--example NAME</code>,
<code>--list-examples</code>, <code>--setup-only</code>,
<code>--max-steps N</code>, <code>--pause MS</code>,
<code>--frame-step N</code>, <code>--help</code>, <code>--version</code>.</p>
)")
        .arg(fields, glossary, fromView(kGlossaryNote).toHtmlEscaped());
}
