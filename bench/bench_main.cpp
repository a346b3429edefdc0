// What one tick of a run costs, against the 20 ms the fastest pace allows, and
// the smaller pieces the panel runs on user input.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

#include <memory>

#include "ControlPanel/ControlPanel.h"
#include "ControlPanel/FieldText.h"
#include "ControlPanel/RollMath.h"
#include "Graph2d_2006/FloatCheck.h"

namespace {

// One panel (and plane) for the whole process, made on first use once the
// QApplication exists, and gone before it: building them per benchmark would
// only add noise.
std::unique_ptr<TControl_Panel> thePanel;

TControl_Panel& panel() {
    if (!thePanel) {
        thePanel = std::make_unique<TControl_Panel>();
        thePanel->CircleDraw();
    }
    return *thePanel;
}

// The drawing and arithmetic of one pass of Roll's loop, without the wait:
// erase the wheel, work out the step, draw the wheel back, toggle the fixed
// circle, move on. A finished course starts over where it ended.
void rollStep(TControl_Panel& p) {
    TDraw2D& plane = *p.Draw2D;
    AnimationState& s = p.state;
    p.DrawWheel(s.WheelCenter, s.RimPoint, 0, 170, 0);
    TDraw2D::RollStepMat(s.FixedCenter, s.WheelCenter, s.BigR, s.SmallR, s.StepArc, s.Inside,
                         plane.Motion);
    TDraw2D::VecTimesMat(s.WheelCenter, plane.Motion, s.NextWheelCenter);
    TDraw2D::VecTimesMat(s.RimPoint, plane.Motion, s.NextRimPoint);
    p.DrawWheel(s.WheelCenter, s.RimPoint, 0, 170, 0);
    plane.DrawCircle(s.FixedCenter, s.BigR, plane.CurColor);
    s.WheelCenter = s.NextWheelCenter;
    s.RimPoint = s.NextRimPoint;
    s.Rolled = store(Ext(s.Rolled) + Ext(s.StepArc));
    if (!courseGoesOn(s.BigR, plane.Turns, s.StepArc, s.Rolled)) {
        s.Rolled = 0;
    }
}

void prepareRun(TControl_Panel& p) {
    p.CircleDraw();
    p.Draw2D->canvas().setMode(ui::Canvas::Mode::NotXor);
    p.Draw2D->CurColor = TRgb{0, 0, 200};
    p.state.StepArc = stepArcOf(p.state.Speed, p.state.PlusDir);
    p.state.Rolled = 0;
}

void BM_RollStep(benchmark::State& st) {
    TControl_Panel& p = panel();
    prepareRun(p);
    for (auto _ : st) {
        rollStep(p);
        benchmark::DoNotOptimize(p.Draw2D->canvas().image().constBits());
    }
}
// Qt's raster engine hands long fills to its thread pool and waits for them:
// the step's cost is its wall time, and the CPU column counts every thread.
BENCHMARK(BM_RollStep)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

// The same step with the repaint the event loop does during the wait: the
// areas the step marked are painted from the image into the window's backing
// store (offscreen here, so without the transfer to an X server).
void BM_RollStepWithRepaint(benchmark::State& st) {
    TControl_Panel& p = panel();
    prepareRun(p);
    QCoreApplication::processEvents();
    for (auto _ : st) {
        rollStep(p);
        // What the event loop does when it is about to sleep in the wait.
        p.Draw2D->Image1->showPending();
    }
    st.counters["paints"] = benchmark::Counter(p.Draw2D->Image1->paintCount());
}
BENCHMARK(BM_RollStepWithRepaint)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The real Roll with nothing to wait for: a tick driver delivers every tick
// at once, as a render without a screen does. Per step: the arithmetic and
// the drawing, the areas gathered for a repaint that never comes, and Roll's
// own loop; the course's set-up (Setting) is outside the timing.
void BM_RollRun(benchmark::State& st) {
    TControl_Panel& p = panel();
    p.setTickDriver([&p] { p.Timer1Timer(); });
    std::int64_t steps = 0;
    for (auto _ : st) {
        st.PauseTiming();
        p.CircleDraw();
        st.ResumeTiming();
        p.Roll();
        steps += 320;
    }
    p.setTickDriver({});
    st.counters["per_step_us"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate |
                                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_RollRun)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// Setting alone: clearing the plane, reading the fields, the set-up picture.
void BM_Setting(benchmark::State& st) {
    TControl_Panel& p = panel();
    for (auto _ : st) {
        p.CircleDraw();
    }
}
BENCHMARK(BM_Setting)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_ClearPlane(benchmark::State& st) {
    TControl_Panel& p = panel();
    for (auto _ : st) {
        p.Draw2D->ClearPlane(255, 255, 255);
    }
}
BENCHMARK(BM_ClearPlane)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_ReadField(benchmark::State& st, const char* text) {
    for (auto _ : st) {
        benchmark::DoNotOptimize(readField(text));
    }
}
BENCHMARK_CAPTURE(BM_ReadField, minus_30, "-30");
BENCHMARK_CAPTURE(BM_ReadField, 30, "30");
BENCHMARK_CAPTURE(BM_ReadField, 16, "16");
BENCHMARK_CAPTURE(BM_ReadField, 4, "4");
BENCHMARK_CAPTURE(BM_ReadField, 1_5, "1.5");
BENCHMARK_CAPTURE(BM_ReadField, 2, "2");
BENCHMARK_CAPTURE(BM_ReadField, 0_1, "0.1");
BENCHMARK_CAPTURE(BM_ReadField, 1_6e1, "1.6e1");

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The plane and the panel are real widgets; no display is needed to draw.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    thePanel.reset();
    benchmark::Shutdown();
    return 0;
}
