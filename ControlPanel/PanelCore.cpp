#include "ControlPanel/PanelCore.h"

#include <algorithm>
#include <exception>

#include "ControlPanel/FieldText.h"
#include "ControlPanel/ScaleLink.h"
#include "Graph2d_2006/PlaneDrawing.h"

// A Setting and a run hold one of these from their first line to their
// return, which ends them whichever way they return: with more exceptions in
// flight than at the start, the command is being abandoned by a failure.
class PanelCore::SettingScope {
public:
    explicit SettingScope(PanelCore& core)
        : m_core(core), m_exceptions(std::uncaught_exceptions()) {
        m_core.m_lastSetting = m_core.m_settings;
        m_core.m_lastRunSteps = 0;
    }
    ~SettingScope() {
        const bool completed = std::uncaught_exceptions() <= m_exceptions;
        m_core.tell([&](PanelObserver& o) { o.settingDone(completed); });
    }
    SettingScope(const SettingScope&) = delete;
    SettingScope& operator=(const SettingScope&) = delete;

private:
    PanelCore& m_core;
    int m_exceptions;
};

class PanelCore::RunScope {
public:
    explicit RunScope(PanelCore& core) : m_core(core) {
        const bool wasPaused = m_core.paused();
        m_core.m_runs.emplace_back();
        m_core.tell([](PanelObserver& o) { o.runStarted(); });
        if (wasPaused) {
            m_core.tell([](PanelObserver& o) { o.pausedChanged(false, 0); });
        }
    }
    ~RunScope() {
        // Whichever way a finishing run ends, the picture is whole before
        // anyone is told.
        m_core.deferFigures(false);
        const bool wasPaused = m_core.paused();
        m_core.m_lastRunSteps = m_core.m_runs.back().steps;
        m_core.m_runs.pop_back();
        const long long steps = m_core.m_lastRunSteps;
        m_core.tell([steps](PanelObserver& o) { o.runEnded(steps); });
        if (m_core.paused() != wasPaused) {
            const bool paused = m_core.paused();
            const long long now = m_core.steps();
            m_core.tell([paused, now](PanelObserver& o) { o.pausedChanged(paused, now); });
        }
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    PanelCore& m_core;
};

PanelCore::PanelCore(PanelHost& host) : m_host(host) {
    for (const FieldRow& row : fieldTable()) {
        fieldText(m_settings, row.field) = defaultFieldText(row.field);
    }
    m_state.Inside = false;
    m_state.PlusDir = true;
}

PanelCore::~PanelCore() = default;

void PanelCore::attachPlane(PlaneDrawing& plane) {
    m_plane = &plane;
    m_run = std::make_unique<RollRun>(m_state, plane);
    m_run->setSolid(m_settings.solid);
    m_run->setTraceObserver(m_trace);
}

void PanelCore::addObserver(PanelObserver* observer) {
    m_observers.push_back(observer);
}

void PanelCore::removeObserver(PanelObserver* observer) {
    std::erase(m_observers, observer);
}

template <typename Call> void PanelCore::tell(Call&& call) {
    // By index: an observer may remove itself (a window closing) meanwhile.
    for (std::size_t i = 0; i < m_observers.size(); ++i) {
        call(*m_observers[i]);
    }
}

PlaneShown PanelCore::shown() const {
    return m_run ? m_run->shown() : PlaneShown{};
}

long long PanelCore::steps() const {
    return m_runs.empty() ? m_lastRunSteps : m_runs.back().steps;
}

void PanelCore::setText(PanelField field, const std::string& text) {
    std::string& kept = fieldText(m_settings, field);
    if (kept == text) {
        return;
    }
    kept = text;
    tell([field](PanelObserver& o) { o.fieldChanged(field); });
}

void PanelCore::toggleSwitch(PanelSwitch which) {
    if (which == PanelSwitch::Inside) {
        m_state.Inside = !m_state.Inside;
        m_settings.inside = m_state.Inside;
    } else {
        m_state.PlusDir = !m_state.PlusDir;
        m_settings.clockwise = !m_state.PlusDir;
    }
    tell([which](PanelObserver& o) { o.switchChanged(which); });
}

void PanelCore::setSwitch(PanelSwitch which, bool on) {
    if (on != (which == PanelSwitch::Inside ? inside() : clockwise())) {
        toggleSwitch(which);
    }
}

void PanelCore::setSolid(bool on) {
    if (on == m_settings.solid) {
        return;
    }
    m_settings.solid = on;
    if (m_lastSetting) {
        m_lastSetting->solid = on;
    }
    if (m_run) {
        m_run->setSolid(on);
    }
    tell([on](PanelObserver& o) { o.solidChanged(on); });
}

void PanelCore::apply(const PanelSettings& settings) {
    for (const FieldRow& row : fieldTable()) {
        setText(row.field, fieldText(settings, row.field));
    }
    setSwitch(PanelSwitch::Inside, settings.inside);
    setSwitch(PanelSwitch::Clockwise, settings.clockwise);
    setSolid(settings.solid);
}

void PanelCore::setPace(int pace) {
    pace = std::clamp(pace, kMinPace, kMaxPace);
    if (pace == m_pace) {
        return;
    }
    m_pace = pace;
    tell([pace](PanelObserver& o) { o.paceChanged(pace); });
}

void PanelCore::linkY2(int width, int height) {
    PlaneDrawing& plane = *m_plane;
    plane.X1 = readField(m_settings.x1);
    plane.X2 = readField(m_settings.x2);
    plane.Y1 = readField(m_settings.y1);
    plane.Y2 = linkedY2(plane.X1, plane.X2, plane.Y1, width, height);
    setText(PanelField::Y2, formatTwoDecimals(plane.Y2));
}

void PanelCore::setting() {
    const SettingScope scope(*this);
    m_run->setting(m_settings);
}

void PanelCore::start() {
    if (runDepth() >= kMaxNestedRuns) {
        return;
    }
    const RunScope scope(*this);
    RollRun::Hooks hooks;
    hooks.begun = [this] { m_host.runBegun(); };
    hooks.goesOn = [this](std::uint64_t) { return !stopping(); };
    hooks.wait = [this](std::uint64_t) {
        if (!m_runs.back().finishing) {
            waitTick();
        } else {
            // Finishing, the step goes on at once, without a tick; now and
            // then the events that came meanwhile are let through, with the
            // picture whole. In between, the plane may hold back the wheel
            // and the fixed circle it draws and undraws at every step.
            const auto now = std::chrono::steady_clock::now();
            if (now - m_lastDispatch >= m_finishSlice) {
                m_lastDispatch = now;
                deferFigures(false);
                m_host.dispatchPending();
            }
            deferFigures(true);
        }
        return !stopping();
    };
    hooks.stepped = [this](std::uint64_t) {
        const long long steps = ++m_runs.back().steps;
        tell([steps](PanelObserver& o) { o.stepMade(steps); });
    };
    m_run->roll(hooks);
}

void PanelCore::deferFigures(bool on) {
    if (on != m_deferring) {
        m_deferring = on;
        m_plane->setDeferring(on);
    }
}

void PanelCore::waitTick() {
    m_state.Tick = false;
    // Paused, the run keeps waiting here, in the face's events like any wait.
    while (!waitEnds()) {
        m_host.waitForEvents();
    }
}

bool PanelCore::waitEnds() {
    // Stopped or finishing while waiting: an inner run took the command, or
    // it came in this wait's events.
    if (!m_runs.empty() && (m_runs.back().stopping || m_runs.back().finishing)) {
        return true;
    }
    // A face closing lets a paused run go, so that it ends and the program
    // with it.
    if (!paused() || m_host.closing()) {
        return m_state.Tick;
    }
    Run& run = m_runs.back();
    const bool step = run.stepGranted;
    run.stepGranted = false;
    return step;
}

void PanelCore::setPaused(bool paused) {
    // A finishing run has no wait to be held in.
    if (m_runs.empty() || m_runs.back().paused == paused || m_runs.back().finishing) {
        return;
    }
    m_runs.back().paused = paused;
    m_runs.back().stepGranted = false;
    if (!paused) {
        // The pace goes on from here: a tick that came while held does not
        // count.
        m_state.Tick = false;
    }
    const long long now = steps();
    tell([paused, now](PanelObserver& o) { o.pausedChanged(paused, now); });
}

void PanelCore::stepOnce() {
    if (paused()) {
        m_runs.back().stepGranted = true;
    }
}

void PanelCore::releaseAll() {
    const bool wasPaused = paused();
    for (Run& run : m_runs) {
        run.paused = false;
        run.stepGranted = false;
    }
    if (wasPaused) {
        const long long now = steps();
        tell([now](PanelObserver& o) { o.pausedChanged(false, now); });
    }
}

void PanelCore::stop() {
    for (Run& run : m_runs) {
        run.stopping = true;
    }
    // A held outer run would otherwise be told held again on its way out.
    releaseAll();
}

void PanelCore::finish() {
    for (Run& run : m_runs) {
        run.finishing = true;
    }
    m_lastDispatch = std::chrono::steady_clock::now();
    releaseAll();
}

void PanelCore::setTraceObserver(TraceObserver* observer) {
    m_trace = observer;
    if (m_run) {
        m_run->setTraceObserver(observer);
    }
}
