#pragma once

#include <QObject>

#include <optional>
#include <string>
#include <vector>

#include "Settings/FieldTable.h"
#include "Settings/PanelSettings.h"

class TControl_Panel;

// What the panel holds that the other windows and modules follow: the texts
// as typed, the two switches, the fields as the last "Setting" read them, and
// the runs going on. They listen to its signals and drive the panel through
// its commands, which take the paths a click takes, so none of them needs the
// form's controls or depends on the order in which they were wired.
//
// Listeners run inside the panel's handlers (a step's signal in the middle of
// a run, the end of a failed Setting while its failure is on its way to the
// error box): they must not throw, and what they do costs every step.
class PanelModel : public QObject {
    Q_OBJECT
public:
    // Made by the panel once its controls and switches stand; follows them
    // from then on. A child of the panel.
    explicit PanelModel(TControl_Panel& panel);

    // The texts as typed and the switches as they stand.
    const PanelSettings& settings() const { return m_settings; }
    const std::string& text(PanelField field) const { return fieldText(m_settings, field); }
    bool inside() const { return m_settings.inside; }
    bool clockwise() const { return m_settings.clockwise; }
    // "Keep every line", off at start. A way of showing the trace rather than
    // a field: the run follows it from its next trace segment on, in the
    // middle of a run too, and the last Setting's settings (what a saved
    // picture records) follow it as well.
    bool solid() const { return m_settings.solid; }

    // The texts and switches as they were when the last "Setting" began, none
    // before the first. A Setting that failed counts too: it had cleared the
    // plane before it failed.
    const std::optional<PanelSettings>& lastSetting() const { return m_lastSetting; }

    // A run is going on (a "Start" inside a run's wait starts one inside it).
    bool running() const { return !m_runSteps.empty(); }
    int runDepth() const { return static_cast<int>(m_runSteps.size()); }
    // The steps made by the innermost run going on; with none going on, by
    // the last run that ended; 0 after a "Setting" until a run makes one.
    long long steps() const;

    // Commands. A field's text as if typed, a switch through the panel's own
    // handler (its caption follows), everything of a PanelSettings at once
    // (switches clicked only where they differ). None reads the fields: that
    // is "Setting"'s business.
    void setText(PanelField field, const std::string& text);
    void setSwitch(PanelSwitch which, bool on);
    void setSolid(bool on);
    void apply(const PanelSettings& settings);
    // "Setting" and "Start" as a click runs them, through the handler's guard:
    // a failure shows the error box and returns here.
    void setting();
    void start();

    // Holding the wheel. Each belongs to the innermost run going on, and none
    // does anything without one. A paused run waits for its tick as long as it
    // stays paused (ticks come and go, no step is made) and the panel works
    // as during any run: a "Start" inside it begins a run of its own that
    // goes, and when that one ends the paused run is held as before.
    bool paused() const { return !m_holds.empty() && m_holds.back().paused; }
    void pause();
    void resume();
    void togglePause();
    // While paused: one step at once, without waiting for a tick; the run is
    // held again at the wait that follows.
    void stepOnce();

    // The panel's hooks: a Setting and a run hold a Scope from their first
    // line to their return, which ends them whichever way they return.
    class [[nodiscard]] Scope {
    public:
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class PanelModel;
        enum class Kind { Setting, Run };
        Scope(PanelModel& model, Kind kind);
        PanelModel& m_model;
        Kind m_kind;
        int m_exceptions;
    };
    Scope settingScope();
    Scope runScope();
    // A step of the innermost run is done.
    void stepTaken();
    // Whether the innermost run's wait for a tick may end now, ticked telling
    // whether the timer has ticked since it began. A pause holds it; a close
    // request lets it go, so that the run ends and the program with it.
    bool waitEnds(bool ticked);
    // A switch's handler has switched it.
    void switchToggled(PanelSwitch which, bool on);

signals:
    // A field's text changed, typed or set.
    void fieldChanged(PanelField field);
    void switchChanged(PanelSwitch which);
    void solidChanged(bool on);
    // Once at the end of every Setting. completed is false when its
    // arithmetic failed: the error box follows, and the plane shows what was
    // drawn up to the failure.
    void settingDone(bool completed);
    void runStarted();
    // steps: those of the run making it, this one included.
    void stepMade(long long steps);
    // Once at the end of every run, finished or abandoned by a failure, with
    // the steps it made; running() already tells whether an outer run goes on.
    void runEnded(long long steps);
    // paused() changed: pause() or resume(), a run started inside a paused
    // one, or a paused run ended. steps: those of the innermost run going on
    // (steps()).
    void pausedChanged(bool paused, long long steps);

private:
    void fieldEdited(PanelField field, const std::string& text);

    TControl_Panel& m_panel;
    PanelSettings m_settings;
    std::optional<PanelSettings> m_lastSetting;
    // Steps of every run going on, the innermost last.
    std::vector<long long> m_runSteps;
    long long m_lastRunSteps = 0;
    // Whether each run going on is held, the innermost last, beside
    // m_runSteps.
    struct Hold {
        bool paused = false;
        bool stepGranted = false;
    };
    std::vector<Hold> m_holds;
    void setPaused(bool paused);
};
