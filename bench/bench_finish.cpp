// Finish (F7) in the windows against the command line's render of the same
// picture, in one process, offscreen: the real panel and plane with every
// feature the program lays over them, a long course set up, Start, and Finish
// at the run's first wait; then PanelRender on the same settings, PNG
// written. Both are timed as CPU time of the process (the pixels' way to an X
// server is left out: bench/finish_time.sh measures that whole). The ratio
// of the two is what Finish is held to.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelModel.h"
#include "PictureFiles/qt/PanelRender.h"
#include "app/WindowActions.h"
#include "ui/Application.h"

namespace {

QTemporaryDir* outputDir = nullptr;

// R = 16, r = 6.4 as bench_render's long course, over 1000 turns: 320 000
// steps, as bench/finish_time.sh's default.
PanelSettings longCurve() {
    PanelSettings s;
    s.bigR = "16";
    s.smallR = "6.4";
    s.turns = "1000";
    return s;
}

struct Windows {
    TControl_Panel panel;
    app::WindowActions actions{panel};
};
std::unique_ptr<Windows> theWindows;

void BM_FinishWindows(benchmark::State& st) {
    if (!theWindows) {
        theWindows = std::make_unique<Windows>();
    }
    PanelModel& model = *theWindows->panel.model();
    QString failure;
    ui::Application::setErrorHandler([&](const QString& message) { failure = message; });
    model.apply(longCurve());
    long long steps = 0;
    for (auto _ : st) {
        model.setting();
        // Pressed while the run waits for its first tick.
        QTimer::singleShot(0, &model, [&model] { model.finish(); });
        model.start();
        if (!failure.isEmpty()) {
            st.SkipWithError(qPrintable(failure));
            break;
        }
        steps += model.steps();
    }
    ui::Application::setErrorHandler(nullptr);
    st.counters["steps"] = benchmark::Counter(double(steps) / double(st.iterations()));
}
BENCHMARK(BM_FinishWindows)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

void BM_RenderSame(benchmark::State& st) {
    PanelRender::Job job;
    job.settings = longCurve();
    job.output = outputDir->filePath(QStringLiteral("finish.png"));
    long long steps = 0;
    for (auto _ : st) {
        const PanelRender::Outcome out = PanelRender::run(job);
        if (out.status != 0) {
            st.SkipWithError(out.message.toUtf8().constData());
            return;
        }
        steps += out.steps;
    }
    st.counters["steps"] = benchmark::Counter(double(steps) / double(st.iterations()));
}
BENCHMARK(BM_RenderSame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    outputDir = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theWindows.reset();
    return 0;
}
