#include "CurveFacts/qt/CurveFactsWindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelActions.h"
#include "ControlPanel/qt/PanelModel.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/CurveOutline.h"
#include "CurveFacts/qt/CurvePreview.h"
#include "Settings/FieldTable.h"
#include "ui/ActionRegistry.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The least time between two steps shown during a run.
constexpr qint64 kStepShowMs = 100;

QString fromStd(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::vector<FactLine> factsOf(const PanelSettings& settings, const DrawingCheck& check) {
    return curveFactsLines(computeCurveFacts(settings, check), settings);
}

// The window grows by this much for the preview under the text: placed
// where it is, its client area still ends above the bottom of a 768-pixel
// screen. Where the screen has less room (a frame, a scale factor), the
// window layout moves it up, and makes it smaller, as it first shows.
constexpr int kPreviewGrowth = 35;

// Names the fields that differ, in the panel's order.
QStringList changedFields(const PanelSettings& now, const PanelSettings& then) {
    QStringList out;
    for (const FieldRow& row : fieldTable()) {
        if (now.*row.member != then.*row.member) {
            out << fromStd(row.name);
        }
    }
    if (now.inside != then.inside) {
        out << QCoreApplication::translate("CurveFactsWindow", "Circle in/out");
    }
    if (now.clockwise != then.clockwise) {
        out << QCoreApplication::translate("CurveFactsWindow", "Turn Dir.");
    }
    return out;
}

// Rewrites one line in place so that the view repaints that line alone. The
// view's layout repaints only the block an edit falls in when the edit's
// position plus the characters it removed and added stays within that block
// as it stands afterwards; a whole line replaced fails that and repaints the
// whole view (at every step of a run, a window's worth of pixels to the X
// server). So only the part that differs is replaced, in one edit when what
// follows it is long enough, else after removing the old part's tail in
// pieces no longer than what follows them.
void replaceLine(const QTextBlock& block, const QString& line) {
    const QString old = block.text();
    qsizetype prefix = 0;
    while (prefix < old.size() && prefix < line.size() && old[prefix] == line[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < old.size() - prefix && suffix < line.size() - prefix &&
           old[old.size() - 1 - suffix] == line[line.size() - 1 - suffix]) {
        ++suffix;
    }
    QTextCursor cursor(block);
    const int start = block.position() + static_cast<int>(prefix);
    qsizetype left = old.size() - prefix - suffix;
    while (left > suffix + 1) {
        const qsizetype piece = suffix + 1;
        cursor.setPosition(start + static_cast<int>(left - piece));
        cursor.setPosition(start + static_cast<int>(left), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        left -= piece;
    }
    cursor.setPosition(start);
    cursor.setPosition(start + static_cast<int>(left), QTextCursor::KeepAnchor);
    cursor.insertText(line.mid(prefix, line.size() - prefix - suffix));
}

// Shows text, rewriting only the lines that differ; a change in the number of
// lines rewrites the whole text.
void showText(QPlainTextEdit& view, const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    QTextDocument& doc = *view.document();
    if (doc.blockCount() != lines.size()) {
        view.setPlainText(text);
        return;
    }
    QTextBlock block = doc.begin();
    for (const QString& line : lines) {
        if (block.text() != line) {
            replaceLine(block, line);
        }
        block = block.next();
    }
}

} // namespace

CurveFactsWindow::CurveFactsWindow(TControl_Panel& panel)
    : QWidget(&panel, Qt::Window), m_model(*panel.model()) {
    setWindowTitle(tr("Curve facts"));
    setAccessibleName(tr("Curve facts"));
    m_view = new QPlainTextEdit(this);
    m_view->setReadOnly(true);
    m_view->setAccessibleName(tr("Curve facts"));
    m_view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Rewritten at every step of a run: nothing to undo.
    m_view->document()->setUndoRedoEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // The text keeps most of the height, the drawing under it the rest.
    layout->addWidget(m_view, 3);
    m_preview = new CurvePreview(this);
    layout->addWidget(m_preview, 2);

    auto* copyRow = new QHBoxLayout;
    m_copyText = new QPushButton(tr("Copy equation"), this);
    m_copyLatex = new QPushButton(tr("Copy as LaTeX"), this);
    copyRow->addWidget(m_copyText);
    copyRow->addWidget(m_copyLatex);
    layout->addLayout(copyRow);
    connect(m_copyText, &QPushButton::clicked, this, [this] { copyEquation(false); });
    connect(m_copyLatex, &QPushButton::clicked, this, [this] { copyEquation(true); });

    // The guess, shown only while asking first.
    m_guessBox = new QWidget(this);
    auto* form = new QFormLayout(m_guessBox);
    form->setContentsMargins(0, 0, 0, 0);
    m_lobesGuess = new QLineEdit(m_guessBox);
    m_turnsGuess = new QLineEdit(m_guessBox);
    m_kindGuess = new QComboBox(m_guessBox);
    m_kindGuess->addItem(tr("(no guess)"), QString());
    m_kindGuess->addItem(tr("loops"), QStringLiteral("loops"));
    m_kindGuess->addItem(tr("cusps"), QStringLiteral("cusps"));
    m_kindGuess->addItem(tr("waves"), QStringLiteral("waves"));
    m_kindGuess->addItem(tr("no lobes (circle or point)"), QStringLiteral("none"));
    form->addRow(tr("Lobes:"), m_lobesGuess);
    form->addRow(tr("Turns to close:"), m_turnsGuess);
    form->addRow(tr("Loop, cusp or wave:"), m_kindGuess);
    layout->addWidget(m_guessBox);
    m_guessBox->hide();
    // Below the panel and left of the plane, covering neither.
    move(10, 400);
    resize(285, 330 + kPreviewGrowth);

    connect(&m_model, &PanelModel::fieldChanged, this, &CurveFactsWindow::factsChanged);
    connect(&m_model, &PanelModel::switchChanged, this, &CurveFactsWindow::factsChanged);
    connect(&m_model, &PanelModel::settingDone, this, &CurveFactsWindow::settingDone);
    // Keeping every line changes what the picture keeps, now and of the last
    // Setting alike.
    connect(&m_model, &PanelModel::solidChanged, this, [this] {
        m_atSettingStale = true;
        factsChanged();
    });
    connect(&m_model, &PanelModel::stepMade, this, &CurveFactsWindow::stepMade);
    connect(&m_model, &PanelModel::pausedChanged, this, [this] {
        if (isVisible()) {
            showRun();
        }
    });
    // The rolled arc alone cannot tell that a run was made: a run like the
    // one before it ends on the very arc it ended on then.
    connect(&m_model, &PanelModel::runEnded, this, [this] {
        m_ranSinceSetting = true;
        refresh();
    });

    // Its key works in this window too.
    m_toggle = panelActions(panel).add("curve-facts", new QAction(this));
    connect(m_toggle, &QAction::triggered, this, &CurveFactsWindow::toggle);
    addAction(m_toggle);

    m_ask = panelActions(panel).add("ask-first", new QAction(this));
    connect(m_ask, &QAction::toggled, this, &CurveFactsWindow::setAskFirst);
    // A Setting while asking hides the facts again; the run after it, once
    // ended, shows them with the guess.
    connect(&m_model, &PanelModel::settingDone, this, [this](bool completed) {
        if (m_asking) {
            m_revealed = false;
            m_settingWhileAsking = completed;
            showOrHideFacts();
        }
    });
    connect(&m_model, &PanelModel::runEnded, this, [this] {
        if (m_asking && m_settingWhileAsking && !m_revealed && m_model.lastSetting()) {
            const CurveFacts truth = computeCurveFacts(*m_model.lastSetting());
            const GuessCheck check = checkGuess(guess(), truth);
            QStringList lines{tr("Your guess against the curve (%1 of %2 right):")
                                  .arg(check.right)
                                  .arg(check.guessed)};
            for (const std::string& line : check.lines) {
                lines << QStringLiteral("  ") + fromStd(line);
            }
            m_guessText = lines.join(QLatin1Char('\n'));
            m_revealed = true;
            showOrHideFacts();
        }
    });
}

FactsGuess CurveFactsWindow::guess() const {
    FactsGuess g;
    g.lobes = m_lobesGuess->text().toStdString();
    g.turnsToClose = m_turnsGuess->text().toStdString();
    g.kind = m_kindGuess->currentData().toString().toStdString();
    return g;
}

void CurveFactsWindow::setAskFirst(bool on) {
    if (m_asking == on) {
        return;
    }
    m_asking = on;
    m_revealed = false;
    m_settingWhileAsking = false;
    m_guessText.clear();
    if (m_ask->isChecked() != on) {
        m_ask->setChecked(on);
    }
    if (on) {
        m_lobesGuess->clear();
        m_turnsGuess->clear();
        m_kindGuess->setCurrentIndex(0);
        if (!isVisible()) {
            toggle();
        }
    }
    showOrHideFacts();
}

void CurveFactsWindow::showOrHideFacts() {
    const bool hidden = factsHidden();
    m_guessBox->setVisible(m_asking);
    // The guess stands as typed once it is being checked.
    m_lobesGuess->setReadOnly(m_revealed);
    m_turnsGuess->setReadOnly(m_revealed);
    m_kindGuess->setEnabled(!m_revealed);
    // The drawing and the equation tell the lobes as well as the text.
    m_preview->setVisible(!hidden);
    m_copyText->setVisible(!hidden);
    m_copyLatex->setVisible(!hidden);
    refresh();
}

void CurveFactsWindow::copyEquation(bool latex) {
    const CurveFacts facts = computeCurveFacts(m_model.settings());
    const std::string& equation = latex ? facts.equationLatex : facts.equation;
    if (!equation.empty()) {
        QGuiApplication::clipboard()->setText(fromStd(equation));
    }
}

CurveFactsWindow* CurveFactsWindow::attach(TControl_Panel& panel) {
    return new CurveFactsWindow(panel);
}

void CurveFactsWindow::setDrawingCheck(DrawingCheck check) {
    m_drawingCheck = std::move(check);
    m_stale = true;
    m_atSettingStale = true;
    refresh();
}

void CurveFactsWindow::toggle() {
    if (isVisible()) {
        hide();
    } else {
        show();
        raise();
        m_toggle->setChecked(true);
    }
}

void CurveFactsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
}

void CurveFactsWindow::hideEvent(QHideEvent* event) {
    m_toggle->setChecked(false);
    QWidget::hideEvent(event);
}

void CurveFactsWindow::factsChanged() {
    m_stale = true;
    refresh();
}

void CurveFactsWindow::settingDone() {
    m_atSettingStale = true;
    m_rolledAtSetting = m_model.shown().rolled;
    m_ranSinceSetting = false;
    factsChanged();
}

void CurveFactsWindow::refresh() {
    if (!isVisible()) {
        return;
    }
    if (m_stale) {
        const PanelSettings& settings = m_model.settings();
        const CurveFacts facts = computeCurveFacts(settings, m_drawingCheck);
        m_now = curveFactsLines(facts, settings);
        m_preview->setOutline(outlineOfCurve(settings, facts));
        m_stale = false;
    }
    const auto& last = m_model.lastSetting();
    if (last && m_atSettingStale) {
        m_atSetting = *last == m_model.settings() ? m_now : factsOf(*last, m_drawingCheck);
        m_atSettingStale = false;
    }
    m_factsText = composeFacts();
    showRun();
}

void CurveFactsWindow::stepMade() {
    // As often as a person can read a changing number; the end of the run
    // shows the last step whatever the time, and so does a step made while
    // paused, one at a time.
    if (!isVisible() ||
        (!m_model.paused() && m_runShown.isValid() && m_runShown.elapsed() < kStepShowMs)) {
        return;
    }
    showRun();
}

void CurveFactsWindow::showRun() {
    const QString run = runLine();
    QString text = m_factsText;
    if (factsHidden()) {
        text = tr("Ask first: the facts are hidden. Type your guess below, then "
                  "\"Setting\" and \"Start\": when the run ends, your guess is set "
                  "against the curve.");
    } else if (m_asking && m_revealed) {
        text = m_guessText + QStringLiteral("\n\n") + m_factsText;
    }
    showText(*m_view, run.isEmpty() ? text : text + QStringLiteral("\n\n") + run);
    m_runShown.start();
}

QString CurveFactsWindow::composeFacts() const {
    const auto& last = m_model.lastSetting();
    QStringList out;
    bool marked = false;
    for (const FactLine& line : m_now) {
        const bool same =
            std::any_of(m_atSetting.begin(), m_atSetting.end(), [&line](const FactLine& b) {
                return b.key == line.key && b.text == line.text;
            });
        const bool mark = last && !same;
        marked = marked || mark;
        out << (mark ? QStringLiteral("* ") : QStringLiteral("  ")) + fromStd(line.text);
    }
    if (last) {
        const QStringList changed = changedFields(m_model.settings(), *last);
        if (!changed.isEmpty()) {
            out << QString()
                << tr("Changed since the last \"Setting\": %1.")
                       .arg(changed.join(QStringLiteral(", ")));
        }
        if (marked) {
            out << tr("* differs from the facts at the last \"Setting\".");
        }
    }
    return out.join(QLatin1Char('\n'));
}

// The run, from what the plane shows: where the rolled arc has got to.
QString CurveFactsWindow::runLine() const {
    const PlaneShown s = m_model.shown();
    // A held run is told even before its first step.
    const bool paused = m_model.paused();
    if (!paused && ((!m_ranSinceSetting && s.rolled == m_rolledAtSetting) || s.stepArc == 0)) {
        return {};
    }
    QString turn = QStringLiteral("?");
    if (s.bigR != 0) {
        turn = QString::number(std::fabs(s.rolled) / (kTwoPi * std::fabs(s.bigR)), 'f', 3);
    }
    // Paused, the step is the held run's own count, the one F6 moves on.
    const QString step =
        paused ? tr("paused at step %1").arg(m_model.steps())
               : tr("step %1").arg(std::llround(std::fabs(s.rolled) / std::fabs(s.stepArc)));
    return tr("Run: %1, turn %2 of %3 reached.").arg(step, turn, QString::number(s.turns, 'g', 6));
}
