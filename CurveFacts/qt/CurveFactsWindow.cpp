#include "CurveFacts/qt/CurveFactsWindow.h"

#include <QAction>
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
        out << QStringLiteral("Circle in/out");
    }
    if (now.clockwise != then.clockwise) {
        out << QStringLiteral("Turn Dir.");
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
    setWindowTitle(QStringLiteral("Curve facts"));
    setAccessibleName(QStringLiteral("Curve facts"));
    m_view = new QPlainTextEdit(this);
    m_view->setReadOnly(true);
    m_view->setAccessibleName(QStringLiteral("Curve facts"));
    m_view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Rewritten at every step of a run: nothing to undo.
    m_view->document()->setUndoRedoEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // The text keeps most of the height, the drawing under it the rest.
    layout->addWidget(m_view, 3);
    m_preview = new CurvePreview(this);
    layout->addWidget(m_preview, 2);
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
    showText(*m_view, run.isEmpty() ? m_factsText : m_factsText + QStringLiteral("\n\n") + run);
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
                << QStringLiteral("Changed since the last \"Setting\": %1.")
                       .arg(changed.join(QStringLiteral(", ")));
        }
        if (marked) {
            out << QStringLiteral("* differs from the facts at the last \"Setting\".");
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
    const QString step = paused ? QStringLiteral("paused at step %1").arg(m_model.steps())
                                : QStringLiteral("step %1").arg(
                                      std::llround(std::fabs(s.rolled) / std::fabs(s.stepArc)));
    return QStringLiteral("Run: %1, turn %2 of %3 reached.")
        .arg(step, turn, QString::number(s.turns, 'g', 6));
}
