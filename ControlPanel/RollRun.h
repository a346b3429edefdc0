#pragma once

#include <cstdint>

#include "ControlPanel/AnimationState.h"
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

    // A run: begin, then steps, each in two halves around the wait for the
    // timer, while finishStep says the course goes on, then end.
    void beginRoll();
    // Erases the wheel as "Setting" or the last step drew it (drawing it
    // again) and works out the step's motion.
    void prepareStep();
    // Draws the wheel where it was once more, the fixed circle in the run's
    // colour, and moves on. False once the course is covered.
    bool finishStep();
    void endRoll();

    // A whole run without waits, at most maxSteps steps (the end is drawn
    // only if the course was covered). The number of steps made.
    std::uint64_t rollThrough(std::uint64_t maxSteps = UINT64_MAX);
    // Steps finished since the latest beginRoll, also when one failed.
    std::uint64_t stepsMade() const { return m_steps; }

private:
    AnimationState& m_state;
    PlaneDrawing& m_plane;
    TraceObserver* m_observer = nullptr;
    Stage m_stage = Stage::WindowBounds;
    bool m_solid = false;
    std::uint64_t m_steps = 0;
};
