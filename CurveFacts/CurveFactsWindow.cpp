#include "CurveFacts/CurveFactsWindow.h"

#include <QAction>
#include <QVBoxLayout>

#include <cmath>

#include "ControlPanel/ControlPanel.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/FactsText.h"
#include "Settings/PanelSettingsIO.h"

namespace {

// Often enough for the step count of a run at its fastest to look live.
constexpr int kPollMs = 100;

constexpr double kTwoPi = 6.283185307179586;

QString fromStd(const std::string& s) {
    return QString::fromStdString(s);
}

// Names the fields that differ, in the panel's order.
QStringList changedFields(const PanelSettings& now, const PanelSettings& then) {
    QStringList out;
    const struct {
        const char* name;
        const std::string PanelSettings::*field;
    } fields[] = {{"x1", &PanelSettings::x1},
                  {"x2", &PanelSettings::x2},
                  {"y1", &PanelSettings::y1},
                  {"y2", &PanelSettings::y2},
                  {"R", &PanelSettings::bigR},
                  {"r", &PanelSettings::smallR},
                  {"Length of the Pen", &PanelSettings::pen},
                  {"No of Turn", &PanelSettings::turns},
                  {"speed", &PanelSettings::speed}};
    for (const auto& f : fields) {
        if (now.*f.field != then.*f.field) {
            out << QString::fromLatin1(f.name);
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

} // namespace

CurveFactsWindow::CurveFactsWindow(TControl_Panel& panel)
    : QWidget(&panel, Qt::Window), m_panel(panel) {
    setWindowTitle(QStringLiteral("Curve facts"));
    setAccessibleName(QStringLiteral("Curve facts"));
    m_view = new QPlainTextEdit(this);
    m_view->setReadOnly(true);
    m_view->setAccessibleName(QStringLiteral("Curve facts"));
    m_view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_view);
    // Below the panel and left of the plane, covering neither.
    move(10, 400);
    resize(285, 330);

    // Typing and toggling show at once; the poll catches changes made
    // without a signal (the run's progress, settings applied by code).
    for (QLineEdit* e : {panel.EditX1, panel.EditX2, panel.EditY1, panel.EditY2, panel.EditR0,
                         panel.EditR1, panel.EditP, panel.EditN, panel.EditV2}) {
        connect(e, &QLineEdit::textChanged, this, &CurveFactsWindow::refresh);
    }
    // Connected after the panel's own handlers, so they see the new state.
    connect(panel.StaticText3, &ui::ClickLabel::clicked, this, &CurveFactsWindow::refresh);
    connect(panel.StaticText19, &ui::ClickLabel::clicked, this, &CurveFactsWindow::refresh);
    connect(panel.Button2, &QPushButton::clicked, this, [this] {
        m_lastSetting = PanelSettingsIO::read(m_panel);
        m_rolledAtSetting = m_panel.state.Rolled;
        m_ranSinceSetting = false;
        refresh();
    });
    // The panel's handler has run the whole run by the time this one runs.
    // The rolled arc alone cannot tell: a run like the one before it ends on
    // the very arc it ended on then.
    connect(panel.Start_Button, &QPushButton::clicked, this, [this] {
        m_ranSinceSetting = true;
        refresh();
    });
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &CurveFactsWindow::refresh);

    m_toggle = new QAction(QStringLiteral("Curve facts"), this);
    m_toggle->setShortcut(Qt::Key_F2);
    m_toggle->setShortcutContext(Qt::WindowShortcut);
    m_toggle->setCheckable(true);
    connect(m_toggle, &QAction::triggered, this, &CurveFactsWindow::toggle);
    addAction(m_toggle);
}

CurveFactsWindow* CurveFactsWindow::attach(TControl_Panel& panel) {
    auto* window = new CurveFactsWindow(panel);
    for (QWidget* w : {static_cast<QWidget*>(&panel), static_cast<QWidget*>(panel.Draw2D.get())}) {
        w->addAction(window->m_toggle);
        w->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    return window;
}

void CurveFactsWindow::toggle() {
    if (isVisible()) {
        hide();
    } else {
        refresh();
        show();
        raise();
        m_poll.start();
        m_toggle->setChecked(true);
    }
}

void CurveFactsWindow::hideEvent(QHideEvent* event) {
    m_poll.stop();
    m_toggle->setChecked(false);
    QWidget::hideEvent(event);
}

void CurveFactsWindow::refresh() {
    const QString text = composeText();
    if (text != m_view->toPlainText()) {
        m_view->setPlainText(text);
    }
}

QString CurveFactsWindow::composeText() const {
    const PanelSettings now = PanelSettingsIO::read(m_panel);
    const std::vector<FactLine> lines = curveFactsLines(computeCurveFacts(now), now);
    std::vector<FactLine> before;
    if (m_lastSetting) {
        before = curveFactsLines(computeCurveFacts(*m_lastSetting), *m_lastSetting);
    }
    QStringList out;
    bool marked = false;
    for (const FactLine& line : lines) {
        const bool same = std::any_of(before.begin(), before.end(), [&line](const FactLine& b) {
            return b.key == line.key && b.text == line.text;
        });
        const bool mark = m_lastSetting && !same;
        marked = marked || mark;
        out << (mark ? QStringLiteral("* ") : QStringLiteral("  ")) + fromStd(line.text);
    }
    if (m_lastSetting) {
        const QStringList changed = changedFields(now, *m_lastSetting);
        if (!changed.isEmpty()) {
            out << QString()
                << QStringLiteral("Changed since the last \"Setting\": %1.")
                       .arg(changed.join(QStringLiteral(", ")));
        }
        if (marked) {
            out << QStringLiteral("* differs from the facts at the last \"Setting\".");
        }
    }

    // The run, from the panel's state: where the rolled arc has got to.
    const AnimationState& s = m_panel.state;
    if ((m_ranSinceSetting || s.Rolled != m_rolledAtSetting) && s.StepArc != 0) {
        const double steps = std::fabs(s.Rolled) / std::fabs(s.StepArc);
        QString turn = QStringLiteral("?");
        if (s.BigR != 0) {
            turn = QString::number(std::fabs(s.Rolled) / (kTwoPi * std::fabs(s.BigR)), 'f', 3);
        }
        out << QString()
            << QStringLiteral("Run: step %1, turn %2 of %3 reached.")
                   .arg(QString::number(std::llround(steps)), turn,
                        QString::number(m_panel.Draw2D->Turns, 'g', 6));
    }
    return out.join(QLatin1Char('\n'));
}
