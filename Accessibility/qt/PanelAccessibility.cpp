/*
 * Gives the panel's controls, its two switches and the plane's picture what assistive tools need,
 * working through PanelModel. The constructor installs the interface factory, then names the
 * controls, registers the switches and their actions, and subscribes to the model's signals.
 * settingDone stores a snapshot in m_summary; runEnded, pausedChanged and stepMade lead to
 * announcements that the description has changed. The text itself is put together in
 * planeDescription, from the snapshot and the model's state at that moment.
 */
#include "Accessibility/qt/PanelAccessibility.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>

#include "Accessibility/qt/PlaneAccessible.h"
#include "Accessibility/qt/SwitchAccessible.h"
#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelActions.h"
#include "ControlPanel/qt/PanelModel.h"
#include "Settings/FieldTable.h"
#include "Settings/qt/FieldTexts.h"
#include "ui/ActionRegistry.h"

namespace {

// Returns null for an object neither class has registered, and Qt then builds its usual interface.
QAccessibleInterface* factory(const QString&, QObject* object) {
    if (QAccessibleInterface* sw = SwitchAccessible::create(object)) {
        return sw;
    }
    return PlaneAccessible::create(object);
}

// With an empty name the accessible name stays unset and Qt falls back on the button's caption.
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

// m_model is a reference to the panel's model, which must exist already and stay in place as long
// as this object uses it.
PanelAccessibility::PanelAccessibility(TControl_Panel& panel)
    : QObject(&panel), m_model(*panel.model()) {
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
    const PanelModel& p = m_model;
    const QString follows =
        QCoreApplication::translate("PanelAccessibility", " Leaving the field recomputes y top.");
    // One pass over the table covers the edits; those isLinkedBound accepts also get the note on y
    // top.
    for (const FieldRow& row : fieldTable()) {
        describe(p.fieldEdit(row.field), FieldTexts::accessibleName(row),
                 FieldTexts::accessibleDescription(row) +
                     (isLinkedBound(row.field) ? follows : QString()));
    }
    using Control = PanelModel::Control;
    describe(p.control(Control::Pause),
             QCoreApplication::translate("PanelAccessibility", "Pause between steps"),
             QCoreApplication::translate(
                 "PanelAccessibility",
                 "1 at max is the fastest, 20 ms per step; each position adds 20 ms, "
                 "up to 200 ms at 10, min. Takes effect at the next tick, even during "
                 "a run."));
    describe(p.control(Control::Setting), QString(),
             QCoreApplication::translate(
                 "PanelAccessibility",
                 "Reads every field, clears the plane and draws the fixed and the "
                 "rolling circle."));
    describe(p.control(Control::Start), QString(),
             QCoreApplication::translate(
                 "PanelAccessibility",
                 "Rolls the wheel step by step and traces the pen's curve; Start "
                 "again continues from the end."));
    describe(p.control(Control::Exit), QString(),
             QCoreApplication::translate("PanelAccessibility", "Ends the program."));
}

void PanelAccessibility::makeSwitches() {
    const PanelModel& p = m_model;
    ui::ActionRegistry& registry = m_model.actions();
    // action refers to the member to fill, and entry is the key into the action registry. The
    // shortcut in info starts empty and is looked up in the loop.
    struct Switch {
        PanelSwitch which;
        QAction*& action;
        const char* entry;
        SwitchAccessible::Info info;
    };
    Switch both[] = {
        {PanelSwitch::Inside,
         m_side,
         "switch-side",
         {QCoreApplication::translate("PanelAccessibility", "Side"),
          QCoreApplication::translate(
              "PanelAccessibility",
              "Circle out: the wheel rolls outside the fixed circle; Circle in: "
              "inside. Takes effect at the next Setting or Start. Shortcut Alt+I."),
          [this] { return m_model.inside(); },
          {}}},
        {PanelSwitch::Clockwise,
         m_direction,
         "switch-direction",
         {QCoreApplication::translate("PanelAccessibility", "Turn direction"),
          QCoreApplication::translate(
              "PanelAccessibility",
              "+ rolls counter-clockwise, - clockwise; checked means clockwise. "
              "Takes effect at the next Start. Shortcut Alt+D."),
          [this] { return m_model.clockwise(); },
          {}}},
    };
    for (Switch& s : both) {
        ui::ClickLabel* label = p.switchLabel(s.which);
        label->setToolTip(s.info.name + QStringLiteral(": ") + s.info.description);
        // The key the action table gives the switch's entry.
        s.info.shortcut = registry.entry(s.entry).key.sequence();
        // info is passed by value, so the shortcut has to be filled in before this call.
        SwitchAccessible::makeSwitch(label, s.info);

        // The shortcut clicks the caption: the double-click rule and the
        // handler's guard stay where the mouse's click goes through them.
        s.action = registry.add(s.entry, new QAction(this));
        connect(s.action, &QAction::triggered, label, &ui::ClickLabel::click);

        // The signal carries the switch that changed, so each connection drops the other's. label
        // and which are copied, as the table is gone once this function returns.
        connect(&m_model, &PanelModel::switchChanged, this,
                [label, which = s.which](PanelSwitch w) {
                    if (w != which) {
                        return;
                    }
                    // Marks checked as the bit that changed, not as its new value. The name event
                    // follows because the spoken name contains the caption.
                    QAccessible::State changed;
                    changed.checked = true;
                    QAccessibleStateChangeEvent event(label, changed);
                    QAccessible::updateAccessibility(&event);
                    announce(label, QAccessible::NameChanged);
                });
    }
}

void PanelAccessibility::followThePlane() {
    PlaneAccessible::describe(m_model.planeView(), [this] { return planeDescription(); });
    // The snapshot precedes the event, so a listener that asks at once hears the new picture.
    connect(&m_model, &PanelModel::settingDone, this, [this] {
        recordSettings();
        announce(m_model.planeView(), QAccessible::DescriptionChanged);
    });
    connect(&m_model, &PanelModel::runEnded, this, [this] {
        m_ranSinceSetup = true;
        announce(m_model.planeView(), QAccessible::DescriptionChanged);
    });
    // Held, the wheel moves only when asked to: each change is worth hearing.
    connect(&m_model, &PanelModel::pausedChanged, this,
            [this] { announce(m_model.planeView(), QAccessible::DescriptionChanged); });
    // Steps of a free run are not announced, but anyone who asks still gets the current count.
    connect(&m_model, &PanelModel::stepMade, this, [this] {
        if (m_model.paused()) {
            announce(m_model.planeView(), QAccessible::DescriptionChanged);
        }
    });
}

// m_facts is asked only here, and the answer is kept until the next setting. Clearing
// m_ranSinceSetup stops the new picture from reading as a finished run.
void PanelAccessibility::recordSettings() {
    const PlaneShown shown = m_model.shown();
    PlaneSettings& s = m_summary.settings;
    s.x1 = shown.x1;
    s.x2 = shown.x2;
    s.y1 = shown.y1;
    s.y2 = shown.y2;
    s.turns = shown.turns;
    s.bigR = shown.bigR;
    s.smallR = shown.smallR;
    s.pen = shown.penFactor;
    s.speed = shown.speed;
    s.inside = shown.inside;
    s.plusDir = shown.plusDir;
    m_summary.facts = m_facts ? m_facts() : std::string();
    m_summary.setUp = true;
    m_ranSinceSetup = false;
}

// Edits a copy, so facts left out now return once m_factsHidden says false.
QString PanelAccessibility::planeDescription() const {
    PlaneSummary summary = m_summary;
    if (m_factsHidden && m_factsHidden()) {
        summary.facts.clear();
    }
    const PlaneShown shown = m_model.shown();
    summary.step = stepsRolled(shown.rolled, shown.stepArc);
    // Paused comes before running, so a held run reads as paused whatever running() says, and
    // steps() replaces the count worked out from the arc.
    if (m_model.paused()) {
        // The held run's own count, the one F6 moves on.
        summary.run = PlaneSummary::Run::Paused;
        summary.step = m_model.steps();
    } else if (m_model.running()) {
        summary.run = PlaneSummary::Run::Running;
    } else if (m_ranSinceSetup) {
        summary.run = PlaneSummary::Run::Finished;
    }
    return QString::fromStdString(summary.text());
}
