#include "ControlPanel/RollRun.h"

#include "ControlPanel/FieldText.h"
#include "ControlPanel/Palette.h"
#include "ControlPanel/RollMath.h"
#include "Graph2d_2006/BlindPlane.h"
#include "Graph2d_2006/Transforms.h"

RollRun::RollRun(PlaneDrawing& plane, bool inside, bool clockwise)
    : m_owned(std::make_unique<AnimationState>()), m_state(*m_owned), m_plane(plane) {
    m_state.Inside = inside;
    m_state.PlusDir = !clockwise;
}

PlaneShown RollRun::shown() const {
    const AnimationState& s = m_state;
    PlaneShown v;
    v.x1 = m_plane.X1;
    v.x2 = m_plane.X2;
    v.y1 = m_plane.Y1;
    v.y2 = m_plane.Y2;
    v.turns = m_plane.Turns;
    v.fixedCenter = s.FixedCenter;
    v.bigR = s.BigR;
    v.smallR = s.SmallR;
    v.penFactor = s.PenFactor;
    v.speed = static_cast<double>(s.Speed.toExtended());
    v.inside = s.Inside;
    v.plusDir = s.PlusDir;
    v.wheelCenter = s.WheelCenter;
    v.rimPoint = s.RimPoint;
    v.rolled = s.Rolled;
    v.stepArc = s.StepArc;
    return v;
}

double RollRun::nextStepArc() const {
    return stepArcOf(m_state.Speed, m_state.PlusDir);
}

void RollRun::setting(const PanelSettings& texts) {
    AnimationState& s = m_state;
    PlaneDrawing& plane = m_plane;
    if (m_observer) {
        m_observer->settingBegun();
    }
    m_stage = Stage::WindowBounds;
    m_solid = texts.solid;
    plane.setRasterMode(RasterMode::Copy);
    plane.ClearPlane(palette::kPaper);
    plane.X1 = readField(texts.x1);
    plane.X2 = readField(texts.x2);
    plane.Y1 = readField(texts.y1);
    plane.Y2 = readField(texts.y2);
    plane.SetWindow(plane.X1, plane.X2, plane.Y1, plane.Y2);
    m_stage = Stage::BigR;
    s.BigR = readField(texts.bigR);
    m_stage = Stage::SmallR;
    s.SmallR = readField(texts.smallR);
    m_stage = Stage::Pen;
    s.PenFactor = readField(texts.pen);
    m_stage = Stage::Turns;
    plane.Turns = readField(texts.turns);
    m_stage = Stage::Speed;
    s.Speed = Real48::fromExtended(parseFieldText(texts.speed).value);

    m_stage = Stage::FixedCircle;
    plane.CurColor = palette::kSetupRed;
    s.FixedCenter = TVector{0, 0, 1};
    plane.setPenWidth(2);
    plane.DrawCircle(s.FixedCenter, s.BigR, plane.CurColor);
    m_stage = Stage::Start;
    placeAtStart(s.FixedCenter, s.BigR, s.SmallR, s.Inside, s.WheelCenter, s.RimPoint);
    s.LastTip.w = 1;
    penTipOf(s.WheelCenter, s.RimPoint, s.PenFactor, s.LastTip);
    if (m_observer) {
        m_observer->traceStarted(s.LastTip);
    }
    plane.CurColor = palette::kWheelGreen;
    plane.DrawCircle(s.FixedCenter, s.BigR, plane.CurColor);
    m_stage = Stage::Wheel;
    DrawWheel(s.WheelCenter, s.RimPoint, plane.CurColor);
    plane.setRasterMode(RasterMode::NotXor);
}

void RollRun::DrawWheel(TVector C, TVector P, TRgb colour) {
    AnimationState& s = m_state;
    PlaneDrawing& plane = m_plane;
    TVector Q1;
    TVector Q2;
    TVector Q3;
    wheelQuarterPoints(C, P, Q1, Q2, Q3);
    TVector tip{0, 0, 1};
    penTipOf(C, P, s.PenFactor, tip);
    if (m_solid) {
        // Inverted, a part of the trace drawn twice comes back to white; laid
        // over the pixels, it stays. It is laid before the wheel is drawn,
        // while no wheel stands on the plane: a run erases the wheel before
        // it moves it, and only the first drawing at a new place has a
        // segment to add (Setting's, a run's first and the erasing drawings
        // add none). The wheel's two inverting drawings around the wait then
        // cancel on the trace as everywhere else, so it passes over without a
        // mark; laid while the wheel stood, the trace would replace the
        // wheel's pixels and the erasing drawing would invert it there. The
        // other inverting figures combine with the laid trace as with
        // anything under them: the fixed circle's thin ring, redrawn once a
        // step in the run's colour, and the final wheel. Sparing the trace
        // from the ring would need a plane that tells trace pixels from the
        // rest; the ring's tint at the crossings is the one mark left.
        plane.setPenWidth(1);
        plane.DrawLineOver(s.LastTip, tip, palette::kTrace);
    }
    plane.setPenWidth(2);
    plane.DrawCircle(C, s.SmallR, colour);
    plane.DrawLine(tip, Q2, colour);
    plane.DrawLine(Q1, Q3, colour);
    plane.setPenWidth(1);
    s.PenTip = tip;
    if (!m_solid) {
        plane.DrawLine(s.LastTip, s.PenTip, palette::kTrace);
    }
    if (m_observer) {
        m_observer->wheelDrawn(colour, s.LastTip, s.PenTip);
    }
    s.LastTip = s.PenTip;
}

void RollRun::beginRoll() {
    m_plane.setRasterMode(RasterMode::NotXor);
    m_plane.CurColor = palette::kToggleBlue;
    m_state.StepArc = stepArcOf(m_state.Speed, m_state.PlusDir);
    m_state.Rolled = 0;
    m_steps = 0;
}

void RollRun::prepareStep() {
    AnimationState& s = m_state;
    DrawWheel(s.WheelCenter, s.RimPoint, palette::kWheelGreen);
    RollStepMat(s.FixedCenter, s.WheelCenter, s.BigR, s.SmallR, s.StepArc, s.Inside,
                m_plane.Motion);
    VecTimesMat(s.WheelCenter, m_plane.Motion, s.NextWheelCenter);
    VecTimesMat(s.RimPoint, m_plane.Motion, s.NextRimPoint);
}

bool RollRun::finishStep() {
    AnimationState& s = m_state;
    DrawWheel(s.WheelCenter, s.RimPoint, palette::kWheelGreen);
    m_plane.DrawCircle(s.FixedCenter, s.BigR, m_plane.CurColor);
    s.WheelCenter = s.NextWheelCenter;
    s.RimPoint = s.NextRimPoint;
    s.Rolled = rolledAfter(s.Rolled, s.StepArc);
    ++m_steps;
    return courseGoesOn(s.BigR, m_plane.Turns, s.StepArc, s.Rolled);
}

void RollRun::endRoll() {
    DrawWheel(m_state.WheelCenter, m_state.RimPoint, palette::kFinalBlue);
}

RollRun::End RollRun::roll(const Hooks& hooks) {
    beginRoll();
    if (hooks.begun) {
        hooks.begun();
    }
    bool goesOn = true;
    while (goesOn) {
        if (hooks.goesOn && !hooks.goesOn(m_steps)) {
            return End::Left;
        }
        prepareStep();
        if (hooks.wait && !hooks.wait(m_steps + 1)) {
            return End::Left;
        }
        goesOn = finishStep();
        if (hooks.stepped) {
            hooks.stepped(m_steps);
        }
    }
    endRoll();
    return End::Covered;
}

void RollRun::firstStep(double BigR, double SmallR, double Turns, double StepArc, bool Inside) {
    AnimationState state;
    state.BigR = BigR;
    state.SmallR = SmallR;
    state.Inside = Inside;
    state.FixedCenter = TVector{0, 0, 1};
    placeAtStart(state.FixedCenter, BigR, SmallR, Inside, state.WheelCenter, state.RimPoint);
    state.StepArc = StepArc;
    BlindPlane plane;
    plane.Turns = Turns;
    RollRun(state, plane).prepareStep();
}

std::uint64_t RollRun::rollThrough(std::uint64_t maxSteps) {
    Hooks hooks;
    hooks.goesOn = [maxSteps](std::uint64_t made) { return made < maxSteps; };
    roll(hooks);
    return m_steps;
}
