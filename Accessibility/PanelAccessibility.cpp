/*
 * Lays names, descriptions, tooltips, shortcuts and change events over a finished control panel,
 * for screen readers and keyboard use. The constructor installs the factory through which Qt asks
 * for accessible interfaces, then names the controls, turns two captions into switches and ties a
 * description to the plane's picture. A click on Setting copies the values behind the picture into
 * m_summary; planeDescription later joins that copy with the live state of the run. The click
 * slots rely on being connected after the panel's own, because Qt calls slots in the order of
 * connection.
 */
#include "Accessibility/PanelAccessibility.h"

#include <QAccessible>
#include <QAction>

#include "Accessibility/PlaneAccessible.h"
#include "Accessibility/SwitchAccessible.h"
#include "ControlPanel/ControlPanel.h"

namespace {

// Qt offers objects here by class name, which is ignored: the object itself decides. Null from the
// first lookup hands it to the second, and null from both leaves Qt to its standard interface.
QAccessibleInterface* factory(const QString&, QObject* object) {
    if (QAccessibleInterface* sw = SwitchAccessible::create(object)) {
        return sw;
    }
    return PlaneAccessible::create(object);
}

// An empty name is not set, so a button goes on being announced by its caption, and its tooltip is
// the description alone.
void describe(QWidget* w, const QString& name, const QString& description) {
    if (!name.isEmpty()) {
        w->setAccessibleName(name);
    }
    w->setAccessibleDescription(description);
    // The same short help for those who see the panel.
    w->setToolTip(name.isEmpty() ? description : name + QStringLiteral(": ") + description);
}

void announce(QObject* object, QAccessible::Event type) {
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

// The panel becomes the QObject parent and so deletes this object. Its edits, labels, buttons and
// Draw2D must already exist, as the calls below use them at once.
PanelAccessibility::PanelAccessibility(TControl_Panel& panel) : QObject(&panel), m_panel(panel) {
    // A static initializer runs once per process, so further panels do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
    nameControls();
    makeSwitches();
    followThePlane();
}

void PanelAccessibility::nameControls() {
    TControl_Panel& p = m_panel;
    // Added to the three bounds y top is computed from, but not to y top itself.
    const QString follows = QStringLiteral(" Leaving the field recomputes y top.");
    describe(p.EditX1, QStringLiteral("x left"),
             QStringLiteral("Left bound of the world window shown on the plane.") + follows);
    describe(p.EditX2, QStringLiteral("x right"),
             QStringLiteral("Right bound of the world window.") + follows);
    describe(p.EditY1, QStringLiteral("y bottom"),
             QStringLiteral("Bottom bound of the world window.") + follows);
    describe(p.EditY2, QStringLiteral("y top, follows the others"),
             QStringLiteral("Top bound of the world window; not editable: it is recomputed from "
                            "x left, x right and y bottom so that both axes keep the same scale."));
    describe(p.EditR0, QStringLiteral("R, radius of the fixed circle"),
             QStringLiteral("Radius of the fixed circle, in world units."));
    describe(p.EditN, QStringLiteral("Number of turns"),
             QStringLiteral("How many times the point of contact goes round the fixed circle in "
                            "one run."));
    describe(p.EditR1, QStringLiteral("r, radius of the rolling circle"),
             QStringLiteral("Radius of the rolling circle, the wheel, in world units."));
    describe(p.EditV2, QStringLiteral("Speed, arc rolled per step"),
             QStringLiteral("Arc length rolled per step, in units of pi/20."));
    describe(p.EditP, QStringLiteral("Length of the pen, in wheel radii"),
             QStringLiteral("Distance of the pen from the wheel's centre in units of r; 1 puts "
                            "it on the rim."));
    describe(p.TrackBar1, QStringLiteral("Pause between steps"),
             QStringLiteral("1 at max is the fastest, 20 ms per step; each position adds 20 ms, "
                            "up to 200 ms at 10, min. Takes effect at the next tick, even during "
                            "a run."));
    describe(p.Button2, QString(),
             QStringLiteral("Reads every field, clears the plane and draws the fixed and the "
                            "rolling circle."));
    describe(p.Start_Button, QString(),
             QStringLiteral("Rolls the wheel step by step and traces the pen's curve; Start "
                            "again continues from the end."));
    describe(p.Button1, QString(), QStringLiteral("Ends the program."));
}

void PanelAccessibility::makeSwitches() {
    TControl_Panel& p = m_panel;
    struct Switch {
        ui::ClickLabel* label;
        // A reference to the member, so the assignment in the loop below fills m_side or
        // m_direction.
        QAction*& action;
        QString actionText;
        QKeySequence key;
        SwitchAccessible::Info info;
    };
    // p is a reference, so the lambdas capture the panel and not a local that ends with this call.
    // The second one negates PlusDir: checked stands for clockwise.
    Switch both[] = {
        {p.StaticText3,
         m_side,
         QStringLiteral("Switch side (Circle out / in)"),
         QKeySequence(Qt::ALT | Qt::Key_I),
         {QStringLiteral("Side"),
          QStringLiteral("Circle out: the wheel rolls outside the fixed circle; Circle in: "
                         "inside. Takes effect at the next Setting or Start. Shortcut Alt+I."),
          [&p] { return p.state.Inside; }, QKeySequence(Qt::ALT | Qt::Key_I)}},
        {p.StaticText19,
         m_direction,
         QStringLiteral("Switch turn direction (+ / -)"),
         QKeySequence(Qt::ALT | Qt::Key_D),
         {QStringLiteral("Turn direction"),
          QStringLiteral("+ rolls counter-clockwise, - clockwise; checked means clockwise. "
                         "Takes effect at the next Start. Shortcut Alt+D."),
          [&p] { return !p.state.PlusDir; }, QKeySequence(Qt::ALT | Qt::Key_D)}},
    };
    for (Switch& s : both) {
        ui::ClickLabel* label = s.label;
        label->setToolTip(s.info.name + QStringLiteral(": ") + s.info.description);
        SwitchAccessible::makeSwitch(label, s.info);

        // The shortcut clicks the caption: the double-click rule and the
        // handler's guard stay where the mouse's click goes through them.
        s.action = new QAction(s.actionText, this);
        s.action->setShortcut(s.key);
        s.action->setShortcutContext(Qt::WindowShortcut);
        connect(s.action, &QAction::triggered, label, &ui::ClickLabel::click);
        // A window shortcut works only while a window holding the action is active, so both the
        // panel and the plane get it. The policy also lists the action in their context menus.
        for (QWidget* w : {static_cast<QWidget*>(&p), static_cast<QWidget*>(p.Draw2D.get())}) {
            w->addAction(s.action);
            w->setContextMenuPolicy(Qt::ActionsContextMenu);
        }

        // Connected after the panel's own handler, so this sees the new state.
        auto isOn = s.info.isOn;
        connect(label, &ui::ClickLabel::clicked, this, [label, isOn] {
            // The event names the bits that changed, not their new values: checked is set here
            // whether the switch went on or off.
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(label, changed);
            QAccessible::updateAccessibility(&event);
            announce(label, QAccessible::NameChanged);
        });
    }
}

void PanelAccessibility::followThePlane() {
    TControl_Panel& p = m_panel;
    PlaneAccessible::describe(p.Draw2D->Image1, [this] { return planeDescription(); });
    // Both run after the panel's handlers: the picture is drawn, or the run
    // has returned, when they record it.
    connect(p.Button2, &QPushButton::clicked, this, [this] {
        // Recorded first, since a listener may ask for the description as soon as the event is
        // sent.
        recordSettings();
        announce(m_panel.Draw2D->Image1, QAccessible::DescriptionChanged);
    });
    connect(p.Start_Button, &QPushButton::clicked, this, [this] {
        m_ranSinceSetup = true;
        announce(m_panel.Draw2D->Image1, QAccessible::DescriptionChanged);
    });
}

// Copies the values so that later changes do not alter what is said of the picture already drawn.
// The cleared flag makes a new picture read as not yet run.
void PanelAccessibility::recordSettings() {
    const TControl_Panel& p = m_panel;
    const TDraw2D& plane = *p.Draw2D;
    PlaneSettings& s = m_summary.settings;
    s.x1 = plane.X1;
    s.x2 = plane.X2;
    s.y1 = plane.Y1;
    s.y2 = plane.Y2;
    s.turns = plane.Turns;
    s.bigR = p.state.BigR;
    s.smallR = p.state.SmallR;
    s.pen = p.state.PenFactor;
    s.speed = static_cast<double>(p.state.Speed.toExtended());
    s.inside = p.state.Inside;
    s.plusDir = p.state.PlusDir;
    m_summary.facts = m_facts ? m_facts() : std::string();
    m_summary.setUp = true;
    m_ranSinceSetup = false;
}

// Works on a copy, so m_summary keeps its run at None. Running is tested first because the flag of
// an earlier run stays set when Start continues it.
QString PanelAccessibility::planeDescription() const {
    PlaneSummary summary = m_summary;
    if (m_panel.isRunning()) {
        summary.run = PlaneSummary::Run::Running;
    } else if (m_ranSinceSetup) {
        summary.run = PlaneSummary::Run::Finished;
    }
    summary.step = stepsRolled(m_panel.state.Rolled, m_panel.state.StepArc);
    return QString::fromStdString(summary.text());
}
