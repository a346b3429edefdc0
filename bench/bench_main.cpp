// What one step of a run costs, against the 20 ms tick of the fastest pace,
// and the smaller pieces the panel runs on user input.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdint>
#include <memory>

#include "ControlPanel/FieldText.h"
#include "ControlPanel/RollMath.h"
#include "ControlPanel/RollRun.h"
#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelModel.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/CurveOutline.h"
#include "CurveFacts/qt/CurvePreview.h"
#include "Graph2d_2006/BlindPlane.h"
#include "Graph2d_2006/FloatCheck.h"
#include "Graph2d_2006/PlaneMapping.h"
#include "Graph2d_2006/SineCosine.h"
#include "Graph2d_2006/Transforms.h"
#include "ui/Application.h"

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

// Runs the program's own Roll, started as the user starts it (a click on
// Start, through the handler's guard), with the wait for each tick replaced by
// a tick delivered at once. The default course is 320 steps and ends where it
// began, so every course is the same; the time is divided by the steps the
// run made (the counter "step"), and the set-up and final wheel of each
// course are shared out among them. With repaint, the event loop first paints
// what the step changed, as it does during the real wait: from the image into
// the window's backing store (offscreen here, so without the transfer to an
// X server).
void rollCourses(benchmark::State& st, bool repaint) {
    TControl_Panel& p = panel();
    QString failure;
    ui::Application::setErrorHandler([&](const QString& message) { failure = message; });
    std::int64_t steps = 0;
    p.setTickDriver([&] {
        ++steps;
        if (repaint) {
            // What the event loop does when it is about to sleep in the wait.
            QCoreApplication::processEvents();
            p.Draw2D->Image1->showPending();
        }
        p.Timer1Timer();
    });
    QCoreApplication::processEvents();
    for (auto _ : st) {
        p.model()->start();
        if (!failure.isEmpty()) {
            st.SkipWithError(qPrintable(failure));
            break;
        }
    }
    p.setTickDriver(nullptr);
    ui::Application::setErrorHandler(nullptr);
    st.SetItemsProcessed(steps);
    // Seconds per step (rate inverted), and the steps of one course.
    st.counters["step"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    st.counters["steps_per_run"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    if (repaint) {
        st.counters["paints"] = benchmark::Counter(p.Draw2D->Image1->paintCount());
    }
}

void BM_Roll(benchmark::State& st) {
    rollCourses(st, false);
}
// Qt's raster engine hands long fills to its thread pool and waits for them:
// a step's cost is its wall time, and the CPU column counts every thread.
BENCHMARK(BM_Roll)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_RollWithRepaint(benchmark::State& st) {
    rollCourses(st, true);
}
BENCHMARK(BM_RollWithRepaint)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The arithmetic of one step alone: the program's own run, its steps made on
// a plane that converts every figure to pixels but keeps none (the wheel's
// marks and pen tip twice, the step's transform, the fixed circle, the course
// so far). Each course of the default curve is set up again when it ends.
// Built with RC_SOFT_EXTENDED=ON it measures the software extended real.
void BM_RollStepArithmetic(benchmark::State& st) {
    BlindPlane plane(kPlaneSize, kPlaneSize);
    RollRun run(plane, false, false);
    const PanelSettings defaults;
    // The program's own loop, one step a benchmark iteration.
    RollRun::Hooks hooks;
    hooks.goesOn = [&st](std::uint64_t) { return st.KeepRunning(); };
    hooks.stepped = [&run](std::uint64_t) { benchmark::DoNotOptimize(run.state().Rolled); };
    do {
        run.setting(defaults);
    } while (run.roll(hooks) == RollRun::End::Covered);
    st.SetLabel(ext::kUsesHardware ? "hardware long double" : "software Float80");
}
BENCHMARK(BM_RollStepArithmetic)->Unit(benchmark::kNanosecond);

// One sine and cosine of an angle not met before, computed by MPFR: a new
// angle each time (the next double up), so none comes from the kept ones.
// A run pays this for its first step only.
void BM_SineCosineNewAngle(benchmark::State& st) {
    double angle = 0.7;
    for (auto _ : st) {
        double s = 0;
        double c = 0;
        sineCosine(angle, s, c);
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(c);
        angle = std::nextafter(angle, 2.0);
    }
}
BENCHMARK(BM_SineCosineNewAngle)->Unit(benchmark::kNanosecond);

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

// The preview of the closed curve, which the facts window redoes at every
// key typed in a field: its points, and their painting at the preview's size.
// The cases: the default (4 lobes, 1 turn), R = 48 and r = 18 (8 lobes,
// 3 turns) and r = 4.0001 (40001 turns, cut at the cap).
PanelSettings previewCase(std::int64_t which) {
    PanelSettings s;
    if (which == 1) {
        s.bigR = "48";
        s.smallR = "18";
    } else if (which == 2) {
        s.smallR = "4.0001";
    }
    return s;
}

void BM_CurveOutline(benchmark::State& st) {
    const PanelSettings s = previewCase(st.range(0));
    const CurveFacts facts = computeCurveFacts(s);
    std::size_t points = 0;
    for (auto _ : st) {
        const CurveOutline outline = outlineOfCurve(s, facts);
        points = outline.points.size();
        benchmark::DoNotOptimize(outline.points.data());
    }
    st.counters["points"] = double(points);
}
BENCHMARK(BM_CurveOutline)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_CurvePreviewPaint(benchmark::State& st) {
    const PanelSettings s = previewCase(st.range(0));
    CurvePreview preview;
    preview.setOutline(outlineOfCurve(s, computeCurveFacts(s)));
    QImage image(preview.sizeHint(), QImage::Format_RGB32);
    for (auto _ : st) {
        QPainter painter(&image);
        preview.paintPreview(painter, image.rect());
    }
}
BENCHMARK(BM_CurvePreviewPaint)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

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
