/*
 * Keeps a copy of what the form holds and tells listeners by signal when it changes. Text and
 * switch commands go out through the form's own controls and handlers, and the copy is updated on
 * the way back, in fieldEdited and switchToggled; setSolid writes it directly. Runs going on are
 * kept on two parallel stacks, step counts and holds, which runScope pushes and the Scope
 * destructor pops together.
 */
#include "ControlPanel/PanelModel.h"

#include <QLineEdit>

#include <exception>

#include "ControlPanel/ControlPanel.h"
#include "ui/Application.h"

PanelModel::PanelModel(TControl_Panel& panel) : QObject(&panel), m_panel(panel) {
    for (const FieldRow& row : fieldTable()) {
        QLineEdit* edit = panel.fieldEdit(row.field);
        fieldText(m_settings, row.field) = edit->text().toStdString();
        // Connected after the first copy, so the starting texts raise no fieldChanged. The field
        // is captured by value because row ends with the loop.
        connect(edit, &QLineEdit::textChanged, this, [this, field = row.field](const QString& t) {
            fieldEdited(field, t.toStdString());
        });
    }
    m_settings.inside = panel.state.Inside;
    m_settings.clockwise = !panel.state.PlusDir;
}

long long PanelModel::steps() const {
    return m_runSteps.empty() ? m_lastRunSteps : m_runSteps.back();
}

void PanelModel::setText(PanelField field, const std::string& text) {
    // The line edit tells the model through its own signal, as for typing.
    m_panel.fieldEdit(field)->setText(QString::fromStdString(text));
}

// The handlers take no target value, so the comparison with the present state decides whether one
// is called at all.
void PanelModel::setSwitch(PanelSwitch which, bool on) {
    if (which == PanelSwitch::Inside && on != inside()) {
        m_panel.SetUvnitr();
    } else if (which == PanelSwitch::Clockwise && on != clockwise()) {
        m_panel.SetSmysl();
    }
}

void PanelModel::setSolid(bool on) {
    if (on == m_settings.solid) {
        return;
    }
    m_settings.solid = on;
    if (m_lastSetting) {
        m_lastSetting->solid = on;
    }
    m_panel.setSolid(on);
    emit solidChanged(on);
}

void PanelModel::apply(const PanelSettings& settings) {
    for (const FieldRow& row : fieldTable()) {
        setText(row.field, fieldText(settings, row.field));
    }
    setSwitch(PanelSwitch::Inside, settings.inside);
    setSwitch(PanelSwitch::Clockwise, settings.clockwise);
    setSolid(settings.solid);
}

void PanelModel::setting() {
    ui::Application::guard([this] { m_panel.CircleDraw(); });
}

void PanelModel::start() {
    ui::Application::guard([this] { m_panel.Roll(); });
}

void PanelModel::pause() {
    setPaused(true);
}

void PanelModel::resume() {
    setPaused(false);
}

void PanelModel::togglePause() {
    setPaused(!paused());
}

void PanelModel::setPaused(bool paused) {
    if (m_holds.empty() || m_holds.back().paused == paused) {
        return;
    }
    // Replacing the whole Hold also drops a step granted but not yet used, so it cannot leak into
    // a later pause.
    m_holds.back() = Hold{paused, false};
    if (!paused) {
        // The pace goes on from here: a tick that came while held does not
        // count.
        m_panel.state.Tick = false;
    }
    emit pausedChanged(paused, steps());
}

void PanelModel::stepOnce() {
    if (paused()) {
        // A flag, not a count: two calls before the next wait looks still give one step.
        m_holds.back().stepGranted = true;
    }
}

// While held, ticked is ignored and only a granted step ends the wait, once: after one stepOnce
// the calls return true, then false. With termination pending, the tick decides again.
bool PanelModel::waitEnds(bool ticked) {
    if (!paused() || ui::Application::terminationPending()) {
        return ticked;
    }
    Hold& hold = m_holds.back();
    const bool step = hold.stepGranted;
    hold.stepGranted = false;
    return step;
}

void PanelModel::fieldEdited(PanelField field, const std::string& text) {
    fieldText(m_settings, field) = text;
    emit fieldChanged(field);
}

void PanelModel::switchToggled(PanelSwitch which, bool on) {
    (which == PanelSwitch::Inside ? m_settings.inside : m_settings.clockwise) = on;
    emit switchChanged(which);
}

PanelModel::Scope PanelModel::settingScope() {
    m_lastSetting = m_settings;
    // Shows in steps() only with no run going on; inside a run its own count still answers.
    m_lastRunSteps = 0;
    return Scope(*this, Scope::Kind::Setting);
}

PanelModel::Scope PanelModel::runScope() {
    // Read before the push, since paused() looks at the innermost hold and the new one starts
    // unheld.
    const bool wasPaused = paused();
    m_runSteps.push_back(0);
    m_holds.emplace_back();
    emit runStarted();
    if (wasPaused) {
        emit pausedChanged(false, 0);
    }
    return Scope(*this, Scope::Kind::Run);
}

void PanelModel::stepTaken() {
    if (m_runSteps.empty()) {
        return;
    }
    emit stepMade(++m_runSteps.back());
}

PanelModel::Scope::Scope(PanelModel& model, Kind kind)
    : m_model(model), m_kind(kind), m_exceptions(std::uncaught_exceptions()) {}

PanelModel::Scope::~Scope() {
    // More exceptions in flight than at the start: the handler is being
    // abandoned by a failure.
    const bool failed = std::uncaught_exceptions() > m_exceptions;
    if (m_kind == Kind::Setting) {
        emit m_model.settingDone(!failed);
        return;
    }
    m_model.m_lastRunSteps = m_model.m_runSteps.back();
    m_model.m_runSteps.pop_back();
    // Taken while the ending run's hold is still on the stack. Both stacks are popped before
    // runEnded, so listeners already see the outer run. If an unheld run ends inside a held one,
    // this is false and paused() then true, so pausedChanged(true) follows with the outer run's
    // steps.
    const bool wasPaused = m_model.paused();
    m_model.m_holds.pop_back();
    emit m_model.runEnded(m_model.m_lastRunSteps);
    if (m_model.paused() != wasPaused) {
        emit m_model.pausedChanged(m_model.paused(), m_model.steps());
    }
}
