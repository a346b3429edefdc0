#pragma once

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ControlPanel/FieldText.h"
#include "ControlPanel/PlaneShown.h"
#include "Settings/FieldTable.h"
#include "Settings/PanelSettings.h"

class QImage;
class QLineEdit;
class QWidget;
class PanelCore;
class TControl_Panel;
class TraceObserver;
class TraceRecord;
namespace ui {
class ActionRegistry;
class ClickLabel;
class Form;
} // namespace ui

// The panel's core as Qt sees it: what the other windows and modules follow
// and drive the panel through. It turns the core's reports into signals and
// passes commands on, so none of them needs the form's controls or depends on
// the order in which they were wired. It also hands out the windows and the
// controls by what they are, for those that show or dress them.
//
// Listeners run inside the panel's handlers (a step's signal in the middle of
// a run, the end of a failed Setting while its failure is on its way to the
// error box): they must not throw, and what they do costs every step.
class PanelModel : public QObject {
    Q_OBJECT
public:
    // Made by the panel once its controls and its core stand. A child of the
    // panel.
    PanelModel(TControl_Panel& panel, PanelCore& core);
    ~PanelModel() override;

    // The texts as typed and the switches as they stand.
    const PanelSettings& settings() const;
    const std::string& text(PanelField field) const;
    bool inside() const;
    bool clockwise() const;
    // "Keep every line", off at start. A way of showing the trace rather than
    // a field: the run follows it from its next trace segment on, in the
    // middle of a run too, and the last Setting's settings (what a saved
    // picture records) follow it as well.
    bool solid() const;
    // The pause between ticks in slider positions (1 to 10), and in ms.
    int pace() const;
    int tickInterval() const;

    // The texts and switches as they were when the last "Setting" began, none
    // before the first. A Setting that failed counts too: it had cleared the
    // plane before it failed.
    const std::optional<PanelSettings>& lastSetting() const;
    // What the plane shows, as values: the window and course stored on it,
    // the fields as the last Setting read them, the wheel, the arc rolled.
    PlaneShown shown() const;

    // A run is going on (a "Start" inside a run's wait starts one inside it).
    bool running() const;
    int runDepth() const;
    // The steps made by the innermost run going on; with none going on, by
    // the last run that ended; 0 after a "Setting" until a run makes one.
    long long steps() const;

    // Commands. A field's text as if typed, a switch as if clicked (its
    // caption follows), everything of a PanelSettings at once (switches
    // clicked only where they differ). None reads the fields: that is
    // "Setting"'s business.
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
    bool paused() const;
    void pause();
    void resume();
    void togglePause();
    // While paused: one step at once, without waiting for a tick; the run is
    // held again at the wait that follows.
    void stepOnce();

    // Ending the runs: every run going on, the outer ones too; nothing
    // without one. "Stop" leaves them where they stand, ready for a Setting
    // or a Start; "Finish" rolls the rest of their courses at once, to the
    // picture waiting would have given. Either takes effect once the handler
    // that calls it has returned to the run's wait.
    void stop();
    void finish();
    // "Setting", then "Start" if the Setting completed.
    void settingThenStart();

    // What the panel's rule makes of a field's text that it reads only in
    // part (PartReading); none for a text read whole.
    std::optional<PartReading> partReading(PanelField field) const;

    // The trace since the last Setting, kept once for all who need it whole:
    // a picture saved as geometry, a view that draws the picture anew when
    // it shows.
    const TraceRecord& trace() const;
    // What the plane showed when that trace began: the window and the fixed
    // circle of the last Setting. None from the start of a Setting until it
    // has placed the wheel (one that failed before leaves none).
    const std::optional<PlaneShown>& traceWindow() const;
    // Those that follow the trace as it is drawn (a view showing the picture
    // anew at another size), told in the order added, after the record.
    // Each must be removed before it goes; each costs every step while added.
    void addTraceFollower(TraceObserver* follower);
    void removeTraceFollower(TraceObserver* follower);

    // The two windows, the plane's view of its image and the image itself.
    ui::Form* panelWindow() const;
    ui::Form* planeWindow() const;
    QWidget* planeView() const;
    // The plane window's client area, which holds the view.
    QWidget* planeClient() const;
    const QImage& planeImage() const;
    // The controls by what they are, for those that dress them (names for
    // screen readers, tooltips) without knowing the form's names.
    QLineEdit* fieldEdit(PanelField field) const;
    ui::ClickLabel* switchLabel(PanelSwitch which) const;
    enum class Control { Setting, Start, Exit, Pause };
    QWidget* control(Control which) const;
    // The entries and keys of both windows' right-click menus.
    ui::ActionRegistry& actions() const;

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
    // Turns the core's reports into the signals above.
    class Relay;
    // Keeps the trace and passes it on to the followers.
    class TraceFan;

    TControl_Panel& m_panel;
    PanelCore& m_core;
    std::unique_ptr<Relay> m_relay;
    std::unique_ptr<TraceFan> m_traceFan;
};
