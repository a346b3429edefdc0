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
#include "Graph2d_2006/PlaneMapping.h"
#include "Graph2d_2006/Transforms.h"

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
        QCoreApplication::processEvents();
    }
    st.counters["paints"] = benchmark::Counter(p.Draw2D->Image1->paintCount());
}
BENCHMARK(BM_RollStepWithRepaint)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The arithmetic of one step alone, as the panel does it: the wheel's marks
// and pen tip twice (erase, draw), the step's transform applied to the centre
// and the rim point, the pixels of every mark, the course so far. Built with
// RC_SOFT_EXTENDED=ON it measures the software extended real.
void BM_RollStepArithmetic(benchmark::State& st) {
    constexpr double kQuarterTurn = 1.5707963267948966;
    PlaneMapping map;
    map.SetWindow(600, 600, -30, 30, -30, 30);
    const TVector fixed{0, 0, 1};
    const double bigR = 16;
    const double smallR = 4;
    const double penFactor = 1.5;
    TVector wheel;
    TVector rim;
    placeAtStart(fixed, bigR, smallR, false, wheel, rim);
    const double stepArc = stepArcOf(Real48::fromExtended(2), true);
    double rolled = 0;
    std::int64_t pixels = 0;
    const auto marks = [&](TVector c, TVector p) {
        TMatrix quarter;
        RotationAbout(c, quarter, kQuarterTurn);
        TVector q1;
        TVector q2;
        TVector q3;
        VecTimesMat(p, quarter, q1);
        VecTimesMat(q1, quarter, q2);
        VecTimesMat(q2, quarter, q3);
        TVector tip{0, 0, 1};
        penTipOf(c, p, penFactor, tip);
        for (const TVector& v : {q1, q2, q3, tip}) {
            pixels += map.ScreenX(v.x) + map.ScreenY(v.y);
        }
        pixels +=
            map.ScreenX(store(Ext(c.x) + Ext(smallR))) + map.ScreenY(store(Ext(c.y) - Ext(smallR)));
    };
    for (auto _ : st) {
        marks(wheel, rim);
        TMatrix motion;
        TVector nextWheel;
        TVector nextRim;
        RollStepMat(fixed, wheel, bigR, smallR, stepArc, false, motion);
        VecTimesMat(wheel, motion, nextWheel);
        VecTimesMat(rim, motion, nextRim);
        marks(wheel, rim);
        pixels += map.ScreenX(store(Ext(fixed.x) + Ext(bigR)));
        wheel = nextWheel;
        rim = nextRim;
        rolled = store(Ext(rolled) + Ext(stepArc));
        if (!courseGoesOn(bigR, 1, stepArc, rolled)) {
            rolled = 0;
        }
        benchmark::DoNotOptimize(pixels);
    }
    st.SetLabel(ext::kUsesHardware ? "hardware long double" : "software Float80");
}
BENCHMARK(BM_RollStepArithmetic)->Unit(benchmark::kNanosecond);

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
