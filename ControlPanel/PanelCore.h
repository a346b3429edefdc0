#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ControlPanel/PanelHost.h"
#include "ControlPanel/PanelObserver.h"
#include "ControlPanel/PlaneShown.h"
#include "ControlPanel/RollRun.h"
#include "Settings/FieldTable.h"
#include "Settings/PanelSettings.h"

class PlaneDrawing;
class TraceObserver;

// The control panel without its window: the texts as typed, the switches,
// the pace, the last Setting's settings, the runs going on and the plane they
// draw on. It is what the panel shows and what every other part reads and
// drives; a face (the windows, a page) shows it, passes on what the user does
// and reports through PanelObserver what it shows. Its commands may fail with
// FloatError, which the face turns into the error box at its handler's
// boundary.
class PanelCore {
public:
    // The plane comes later (attachPlane): the windows make it while the
    // panel is being built.
    explicit PanelCore(PanelHost& host);
    ~PanelCore();
    PanelCore(const PanelCore&) = delete;
    PanelCore& operator=(const PanelCore&) = delete;

    // The plane every Setting and run draws on; once, before any command
    // that draws.
    void attachPlane(PlaneDrawing& plane);
    bool hasPlane() const { return m_run != nullptr; }

    // Observers are told in the order they were added; each must outlive
    // the core or be removed first.
    void addObserver(PanelObserver* observer);
    void removeObserver(PanelObserver* observer);

    // The module state the set-up picture and the runs share.
    AnimationState& state() { return m_state; }
    const AnimationState& state() const { return m_state; }
    PlaneDrawing& plane() { return *m_plane; }
    // The run every Setting and Start goes through.
    RollRun& run() { return *m_run; }
    // What the plane shows, as values.
    PlaneShown shown() const;

    // The texts as typed and the switches as they stand.
    const PanelSettings& settings() const { return m_settings; }
    const std::string& text(PanelField field) const { return fieldText(m_settings, field); }
    bool inside() const { return m_settings.inside; }
    bool clockwise() const { return m_settings.clockwise; }
    bool solid() const { return m_settings.solid; }
    // The pause between ticks in slider positions, 1 (fastest) to 10.
    int pace() const { return m_pace; }
    static constexpr int kMinPace = 1;
    static constexpr int kMaxPace = 10;
    // Milliseconds between ticks.
    int tickInterval() const { return m_pace * 20; }

    // The texts and switches as they were when the last "Setting" began, none
    // before the first. A Setting that failed counts too: it had cleared the
    // plane before it failed.
    const std::optional<PanelSettings>& lastSetting() const { return m_lastSetting; }

    bool running() const { return !m_runs.empty(); }
    int runDepth() const { return static_cast<int>(m_runs.size()); }
    // The steps made by the innermost run going on; with none going on, by
    // the last run that ended; 0 after a "Setting" until a run makes one.
    long long steps() const;
    bool paused() const { return !m_runs.empty() && m_runs.back().paused; }

    // "Start" inside a run starts one inside it, on the same stack; past this
    // depth a "Start" is ignored rather than let the stack overflow.
    static constexpr int kMaxNestedRuns = 32;

    // Commands. A field's text as typed; a switch flipped, or set where it
    // differs; everything of a PanelSettings at once. None reads the fields:
    // that is "Setting"'s business.
    void setText(PanelField field, const std::string& text);
    void toggleSwitch(PanelSwitch which);
    void setSwitch(PanelSwitch which, bool on);
    // "Keep every line": the run follows it from its next trace segment on,
    // in the middle of a run too, and the last Setting's settings follow it.
    void setSolid(bool on);
    void apply(const PanelSettings& settings);
    void setPace(int pace);
    // The scale link: the plane's bounds from the texts, and the upper y
    // bound derived from them for a plane of the given size, set as its text.
    void linkY2(int width, int height);

    // "Setting": the set-up picture from the texts.
    void setting();
    // "Start": a run, waiting for the tick between the halves of each step.
    void start();
    // The timer ticked: the wait for it may end.
    void tick() { m_state.Tick = true; }
    // The wait for the tick inside a run.
    void waitTick();

    // Holding the wheel. Each belongs to the innermost run going on, and none
    // does anything without one. A paused run waits for its tick as long as it
    // stays paused and the panel works as during any run: a "Start" inside it
    // begins a run of its own that goes, and when that one ends the paused
    // run is held as before.
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }
    void togglePause() { setPaused(!paused()); }
    // While paused: one step at once, without waiting for a tick.
    void stepOnce();

    // Ending the runs. Both act on every run going on, the outer ones too,
    // and do nothing without one; they only mark the runs, which act on it
    // when their wait comes round: the innermost as soon as the command has
    // returned, each outer one when the run inside it has ended.
    // "Stop": every run leaves at its wait, the plane as it stands, and the
    // panel is ready for a Setting or a Start.
    void stop();
    // "Finish": every run rolls the rest of its course without waiting for
    // ticks, held or not, to the picture waiting would have given.
    void finish();
    // How long a finishing run rolls between two rounds of the face's
    // pending events.
    void setFinishSlice(std::chrono::milliseconds slice) { m_finishSlice = slice; }

    // Saving a picture as geometry follows the trace through this.
    void setTraceObserver(TraceObserver* observer);

private:
    struct Run {
        long long steps = 0;
        bool paused = false;
        bool stepGranted = false;
        bool stopping = false;
        bool finishing = false;
    };
    class SettingScope;
    class RunScope;

    void setPaused(bool paused);
    // Every run let go of its hold, telling if the innermost was held.
    void releaseAll();
    bool waitEnds();
    bool stopping() const { return !m_runs.empty() && m_runs.back().stopping; }
    // Only while a finishing run rolls between two lets-through of events.
    void deferFigures(bool on);
    template <typename Call> void tell(Call&& call);

    PanelHost& m_host;
    AnimationState m_state;
    PlaneDrawing* m_plane = nullptr;
    std::unique_ptr<RollRun> m_run;
    TraceObserver* m_trace = nullptr;
    std::vector<PanelObserver*> m_observers;
    PanelSettings m_settings;
    std::optional<PanelSettings> m_lastSetting;
    int m_pace = kMinPace;
    // Every run going on, the innermost last.
    std::vector<Run> m_runs;
    long long m_lastRunSteps = 0;
    std::chrono::milliseconds m_finishSlice{100};
    std::chrono::steady_clock::time_point m_lastDispatch;
    bool m_deferring = false;
};
