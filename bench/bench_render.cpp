// The command line's render, in process: the real panel and plane offscreen,
// "Setting" and "Start" with the ticks delivered at once, the PNG written.
// Reported per render and per step of the run.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "AnimationFiles/qt/EncoderModule.h"
#include "PictureFiles/qt/PanelRender.h"

namespace {

QTemporaryDir* outputDir = nullptr;

void renderOnce(benchmark::State& st, PanelSettings settings, const char* suffix) {
    PanelRender::Job job;
    job.settings = std::move(settings);
    job.output = outputDir->filePath(QStringLiteral("bench.") + QLatin1String(suffix));
    long long steps = 0;
    for (auto _ : st) {
        const PanelRender::Outcome out = PanelRender::run(job);
        if (out.status != 0) {
            st.SkipWithError(out.message.toUtf8().constData());
            return;
        }
        steps += out.steps;
    }
    st.counters["steps"] = benchmark::Counter(double(steps) / st.iterations());
    st.counters["bytes"] = benchmark::Counter(double(QFileInfo(job.output).size()));
    st.counters["per_step"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate |
                                                                    benchmark::Counter::kInvert);
}

void BM_RenderDefault(benchmark::State& st) {
    renderOnce(st, PanelSettings{}, "png");
}
BENCHMARK(BM_RenderDefault)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Keep every line": each trace segment laid over the counted figures.
void BM_RenderDefaultSolid(benchmark::State& st) {
    PanelSettings s;
    s.solid = true;
    renderOnce(st, s, "png");
}
BENCHMARK(BM_RenderDefaultSolid)->Unit(benchmark::kMillisecond)->UseRealTime();

// The run as an animated GIF: a frame at every step's wait, each the
// rectangle that changed; the file's size is the "bytes" counter.
void BM_RenderDefaultGif(benchmark::State& st) {
    renderOnce(st, PanelSettings{}, "gif");
}
BENCHMARK(BM_RenderDefaultGif)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same as an H.264 video: the whole plane at every frame.
void BM_RenderDefaultMp4(benchmark::State& st) {
    renderOnce(st, PanelSettings{}, "mp4");
}
BENCHMARK(BM_RenderDefaultMp4)->Unit(benchmark::kMillisecond)->UseRealTime();

PanelSettings longCurve() {
    PanelSettings s;
    s.bigR = "16";
    s.smallR = "6.4";
    s.turns = "100";
    return s;
}

void BM_RenderLong(benchmark::State& st) {
    renderOnce(st, longCurve(), "png");
}
BENCHMARK(BM_RenderLong)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_RenderLongSolid(benchmark::State& st) {
    PanelSettings s = longCurve();
    s.solid = true;
    renderOnce(st, s, "png");
}
BENCHMARK(BM_RenderLongSolid)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_RenderLongSvg(benchmark::State& st) {
    renderOnce(st, longCurve(), "svg");
}
BENCHMARK(BM_RenderLongSvg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// One frame every 20 steps of the long run.
void BM_RenderLongGif(benchmark::State& st) {
    PanelRender::Job job;
    job.settings = longCurve();
    job.output = outputDir->filePath(QStringLiteral("bench-long.gif"));
    job.animation.frameStep = 20;
    for (auto _ : st) {
        const PanelRender::Outcome out = PanelRender::run(job);
        if (out.status != 0) {
            st.SkipWithError(out.message.toUtf8().constData());
            return;
        }
    }
    st.counters["bytes"] = benchmark::Counter(double(QFileInfo(job.output).size()));
}
BENCHMARK(BM_RenderLongGif)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A poster: the default run drawn anew for 8000 x 8000 pixels, the largest
// --size, and written as PNG; the figure to hold is 3 s at most.
void BM_RenderPoster8000(benchmark::State& st) {
    PanelRender::Job job;
    job.output = outputDir->filePath(QStringLiteral("bench-poster.png"));
    job.posterSize = 8000;
    for (auto _ : st) {
        const PanelRender::Outcome out = PanelRender::run(job);
        if (out.status != 0) {
            st.SkipWithError(out.message.toUtf8().constData());
            return;
        }
    }
    st.counters["bytes"] = benchmark::Counter(double(QFileInfo(job.output).size()));
}
BENCHMARK(BM_RenderPoster8000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A plotter's page of the long curve (100 turns, closing after 5): its
// exact points at 0.05 mm on A4.
void BM_RenderPlotterLong(benchmark::State& st) {
    PanelRender::Job job;
    job.settings = longCurve();
    job.output = outputDir->filePath(QStringLiteral("bench-plotter.svg"));
    job.plotter = true;
    for (auto _ : st) {
        const PanelRender::Outcome out = PanelRender::run(job);
        if (out.status != 0) {
            st.SkipWithError(out.message.toUtf8().constData());
            return;
        }
    }
    st.counters["bytes"] = benchmark::Counter(double(QFileInfo(job.output).size()));
}
BENCHMARK(BM_RenderPlotterLong)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    EncoderModule::setFolders({QStringLiteral(RC_ENCODERS_DIR)});
    QTemporaryDir dir;
    outputDir = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
