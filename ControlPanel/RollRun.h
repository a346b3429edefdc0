#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ControlPanel/AnimationState.h"
#include "ControlPanel/PlaneShown.h"
#include "ControlPanel/TraceObserver.h"
#include "Graph2d_2006/PlaneDrawing.h"
#include "Settings/PanelSettings.h"

// The drawing plane's image, in pixels, both ways.
inline constexpr int kPlaneSize = 600;

// The set-up picture and the rolling run, in the order the program performs
// them, drawn on whatever plane it is given: the windows, a file's image, or
// a plane that only converts (the check before drawing, the step counts).
// Everything it computes is kept in the animation state and on the plane, so
// a run started inside another's wait works on the same values as in the
// windows. Every operation may fail with FloatError, keeping what was stored
// before the failure.
class RollRun {
public:
    // Where "Setting" was when it failed.
    enum class Stage { WindowBounds, BigR, SmallR, Pen, Turns, Speed, FixedCircle, Start, Wheel };

    RollRun(AnimationState& state, PlaneDrawing& plane) : m_state(state), m_plane(plane) {}
    // A run with a state of its own, the switches set as given.
    RollRun(PlaneDrawing& plane, bool inside, bool clockwise);

    AnimationState& state() { return m_state; }
    const AnimationState& state() const { return m_state; }
    // What the plane shows, as values.
    PlaneShown shown() const;
    // The arc each step of a run begun now would roll.
    double nextStepArc() const;

    // Told of the pen's path, for pictures saved as geometry; null when
    // nobody listens.
    void setTraceObserver(TraceObserver* observer) { m_observer = observer; }

    // "Setting": clears the plane, reads the texts one after the other into
    // the plane and the state, and draws the fixed circle and the wheel at its
    // start. The switches are the state's; "Keep every line" is taken from the
    // settings. Leaves the plane inverting.
    void setting(const PanelSettings& texts);
    Stage stage() const { return m_stage; }

    // "Keep every line": each trace segment is laid over the pixels instead
    // of inverting them. Followed from the next segment on, also in the
    // middle of a run.
    void setSolid(bool on) { m_solid = on; }
    bool solid() const { return m_solid; }

    // The wheel with its two spokes, and the trace from the last pen position.
    void DrawWheel(TVector C, TVector P, TRgb colour);

    // What a caller does around the steps of a run. Every hook may be left
    // empty; a hook may throw (FloatError), which abandons the run there.
    struct Hooks {
        // Once the run has begun, before its first step.
        std::function<void()> begun;
        // Asked before each step, with the steps made so far: false leaves
        // the run before that step, without its final wheel.
        std::function<bool(std::uint64_t made)> goesOn;
        // Between the halves of each step, where the windows wait for the
        // tick, with the number of the step being made: false leaves the run
        // there, the wheel erased.
        std::function<bool(std::uint64_t step)> wait;
        // After each step, with the steps made.
        std::function<void(std::uint64_t made)> stepped;
    };
    enum class End { Covered, Left };
    // The run: begins, makes steps (each in two halves around the wait) while
    // the course goes on, and draws the final wheel once it is covered. The
    // one loop every caller drives, the windows, the render, the files, the
    // checks and the benches alike.
    End roll(const Hooks& hooks);

    // The run's parts, for those that take it a step at a time.
    void beginRoll();
    // Erases the wheel as "Setting" or the last step drew it (drawing it
    // again) and works out the step's motion.
    void prepareStep();
    // Draws the wheel where it was once more, the fixed circle in the run's
    // colour, and moves on. False once the course is covered.
    bool finishStep();
    void endRoll();

    // The first step of a run from where "Setting" leaves the wheel, on a
    // plane that keeps no pixels: fails where the run's first step would.
    static void firstStep(double BigR, double SmallR, double Turns, double StepArc, bool Inside);

    // A whole run without waits, at most maxSteps steps (the end is drawn
    // only if the course was covered). The number of steps made.
    std::uint64_t rollThrough(std::uint64_t maxSteps = UINT64_MAX);
    // Steps finished since the latest beginRoll, also when one failed.
    std::uint64_t stepsMade() const { return m_steps; }

private:
    std::unique_ptr<AnimationState> m_owned;
    AnimationState& m_state;
    PlaneDrawing& m_plane;
    TraceObserver* m_observer = nullptr;
    Stage m_stage = Stage::WindowBounds;
    bool m_solid = false;
    std::uint64_t m_steps = 0;
};
