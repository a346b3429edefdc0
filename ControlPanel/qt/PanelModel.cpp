/*
 * Puts a Qt face on a PanelCore. Queries and most commands go straight to the core, while Setting
 * and Start run the form's own handlers under a guard. Reports come back by two routes: Relay
 * turns the core's observer calls into signals, and TraceFan records the trace and hands it on to
 * followers. The constructor hooks both into the core and the destructor unhooks them.
 */
#include "ControlPanel/qt/PanelModel.h"

#include <algorithm>
#include <vector>

#include "ControlPanel/PanelCore.h"
#include "ControlPanel/TraceObserver.h"
#include "ControlPanel/qt/ControlPanel.h"
#include "PictureFiles/TraceRecord.h"
#include "ui/ActionRegistry.h"
#include "ui/Application.h"

// Each override emits the signal of the same name with the same arguments, so directly connected
// slots run before the core's call returns.
class PanelModel::Relay : public PanelObserver {
public:
    explicit Relay(PanelModel& model) : m(model) {}
    void fieldChanged(PanelField field) override { emit m.fieldChanged(field); }
    void switchChanged(PanelSwitch which) override { emit m.switchChanged(which); }
    void solidChanged(bool on) override { emit m.solidChanged(on); }
    void settingDone(bool completed) override { emit m.settingDone(completed); }
    void runStarted() override { emit m.runStarted(); }
    void stepMade(long long steps) override { emit m.stepMade(steps); }
    void runEnded(long long steps) override { emit m.runEnded(steps); }
    void pausedChanged(bool paused, long long steps) override {
        emit m.pausedChanged(paused, steps);
    }

private:
    PanelModel& m;
};

// One trace observer for the core that serves many. The record is told before the followers, so a
// follower reading trace() finds it already told of the same event. The followers are plain
// pointers, not owned, and the loops walk the vector itself, so a follower must not add or remove
// followers from inside one of these calls.
class PanelModel::TraceFan : public TraceObserver {
public:
    explicit TraceFan(PanelCore& core) : m_core(core) {}
    void settingBegun() override {
        // A Setting that fails before traceStarted leaves this empty instead of holding the
        // previous trace's window.
        window.reset();
        record.settingBegun();
        for (TraceObserver* o : followers) {
            o->settingBegun();
        }
    }
    void traceStarted(TVector tip) override {
        // The window, the fixed circle and the wheel are read by now.
        window = m_core.shown();
        record.traceStarted(tip);
        for (TraceObserver* o : followers) {
            o->traceStarted(tip);
        }
    }
    void wheelDrawn(TRgb colour, TVector from, TVector to) override {
        record.wheelDrawn(colour, from, to);
        for (TraceObserver* o : followers) {
            o->wheelDrawn(colour, from, to);
        }
    }

    TraceRecord record;
    std::optional<PlaneShown> window;
    std::vector<TraceObserver*> followers;

private:
    PanelCore& m_core;
};

PanelModel::PanelModel(TControl_Panel& panel, PanelCore& core)
    : QObject(&panel), m_panel(panel), m_core(core), m_relay(std::make_unique<Relay>(*this)),
      m_traceFan(std::make_unique<TraceFan>(core)) {
    // Both objects were built in the initialiser list; the core gets plain pointers, and ownership
    // stays with the model.
    m_core.addObserver(m_relay.get());
    m_core.setTraceObserver(m_traceFan.get());
}

// The relay and the fan are destroyed right after this body, so the core has to let go of both
// here or keep dangling pointers.
PanelModel::~PanelModel() {
    // The core outlives the model.
    m_core.setTraceObserver(nullptr);
    m_core.removeObserver(m_relay.get());
}

const PanelSettings& PanelModel::settings() const {
    return m_core.settings();
}
const std::string& PanelModel::text(PanelField field) const {
    return m_core.text(field);
}
bool PanelModel::inside() const {
    return m_core.inside();
}
bool PanelModel::clockwise() const {
    return m_core.clockwise();
}
bool PanelModel::solid() const {
    return m_core.solid();
}
int PanelModel::pace() const {
    return m_core.pace();
}
int PanelModel::tickInterval() const {
    return m_core.tickInterval();
}
const std::optional<PanelSettings>& PanelModel::lastSetting() const {
    return m_core.lastSetting();
}
PlaneShown PanelModel::shown() const {
    return m_core.shown();
}
bool PanelModel::running() const {
    return m_core.running();
}
int PanelModel::runDepth() const {
    return m_core.runDepth();
}
long long PanelModel::steps() const {
    return m_core.steps();
}
bool PanelModel::paused() const {
    return m_core.paused();
}

void PanelModel::setText(PanelField field, const std::string& text) {
    m_core.setText(field, text);
}

void PanelModel::setSwitch(PanelSwitch which, bool on) {
    m_core.setSwitch(which, on);
}

void PanelModel::setSolid(bool on) {
    m_core.setSolid(on);
}

void PanelModel::apply(const PanelSettings& settings) {
    m_core.apply(settings);
}

// Returns normally after a failure too, so a caller that needs the outcome has to listen to
// settingDone, as settingThenStart does.
void PanelModel::setting() {
    ui::Application::guard([this] { m_panel.CircleDraw(); });
}

void PanelModel::start() {
    ui::Application::guard([this] { m_panel.Roll(); });
}

void PanelModel::pause() {
    m_core.pause();
}
void PanelModel::resume() {
    m_core.resume();
}
void PanelModel::togglePause() {
    m_core.togglePause();
}
void PanelModel::stepOnce() {
    m_core.stepOnce();
}

void PanelModel::stop() {
    m_core.stop();
}
void PanelModel::finish() {
    m_core.finish();
}

void PanelModel::settingThenStart() {
    bool completed = false;
    // The outcome arrives through settingDone while setting() is still running. The lambda refers
    // to a local variable, so this connection must not outlive the function.
    const QMetaObject::Connection done =
        connect(this, &PanelModel::settingDone, this, [&completed](bool ok) { completed = ok; });
    setting();
    // Cut before start(), or a settingDone emitted during the run would still call the lambda.
    disconnect(done);
    // A failed Setting has shown its error box; a run on what it left would
    // only show another.
    if (completed) {
        start();
    }
}

std::optional<PartReading> PanelModel::partReading(PanelField field) const {
    // The leading :: picks the free function; the bare name would find this member, which takes a
    // field and not a text.
    return ::partReading(m_core.text(field));
}

// Refers to the live record, which goes on changing as the wheel draws.
const TraceRecord& PanelModel::trace() const {
    return m_traceFan->record;
}

const std::optional<PlaneShown>& PanelModel::traceWindow() const {
    return m_traceFan->window;
}

// A follower added in the middle of a trace is told only of what comes after; the earlier part is
// in trace(). One added twice is told twice, and a single removal drops both entries.
void PanelModel::addTraceFollower(TraceObserver* follower) {
    m_traceFan->followers.push_back(follower);
}

void PanelModel::removeTraceFollower(TraceObserver* follower) {
    std::erase(m_traceFan->followers, follower);
}

ui::Form* PanelModel::panelWindow() const {
    return &m_panel;
}
ui::Form* PanelModel::planeWindow() const {
    return m_panel.Draw2D.get();
}
// This and the next two accessors go through Draw2D, so the plane window has to exist when they
// are called.
QWidget* PanelModel::planeView() const {
    return m_panel.Draw2D->Image1;
}
QWidget* PanelModel::planeClient() const {
    return m_panel.Draw2D->Panel1;
}
const QImage& PanelModel::planeImage() const {
    return m_panel.Draw2D->canvas().image();
}
QLineEdit* PanelModel::fieldEdit(PanelField field) const {
    return m_panel.fieldEdit(field);
}
ui::ClickLabel* PanelModel::switchLabel(PanelSwitch which) const {
    return m_panel.switchLabel(which);
}
QWidget* PanelModel::control(Control which) const {
    // The cast goes by number, so both Control enums have to give the same control the same value.
    return m_panel.control(static_cast<TControl_Panel::Control>(which));
}
ui::ActionRegistry& PanelModel::actions() const {
    // Looked up by the two windows at each call; the model keeps no pointer to the registry.
    return ui::ActionRegistry::of(&m_panel, m_panel.Draw2D.get());
}
