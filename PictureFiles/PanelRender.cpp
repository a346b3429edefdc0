/*
 * Turns one set of panel settings into a picture file by driving a real control panel from code.
 * The settings go into the panel's model, setting() prepares the plane, the steps are counted
 * before any is taken, and a tick driver then performs the run step by step until it ends or
 * reaches the limit. Errors arrive through the application's error handler, so each stage is
 * followed by a look at what the handler recorded. Saving comes last and is reached only when
 * nothing earlier failed.
 */
#include "PictureFiles/PanelRender.h"

#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "ControlPanel/ControlPanel.h"
#include "ControlPanel/PanelModel.h"
#include "ControlPanel/RollMath.h"
#include "CurveFacts/RunSteps.h"
#include "PictureFiles/PictureActions.h"
#include "ui/Application.h"

namespace {

// Thrown from inside the run's wait to abandon a run past its step limit; the
// handler's guard catches it like any failure.
class StepLimit : public std::runtime_error {
public:
    StepLimit() : std::runtime_error("step limit") {}
};

// "[#####.....]  45 %  14400 of 32000 steps", rewritten in place.
class ProgressBar {
public:
    ProgressBar(bool enabled, long long expected) : m_enabled(enabled), m_expected(expected) {
        m_clock.start();
    }
    // step() skips most redraws, so the bar on screen may lag behind the last step. This final
    // draw brings it up to date, and a bar that was never shown leaves no output at all.
    ~ProgressBar() {
        // The bar's last state, then the line is left to the messages.
        if (m_shown) {
            draw();
            std::fputc('\n', stderr);
        }
    }
    void step(long long done) {
        m_done = done;
        // The mask lets only multiples of 64 through to the clock, which keeps the cost per step
        // small. After the first second, redraws are at least 100 ms apart.
        if (!m_enabled || (done & 63) != 0 || m_clock.elapsed() < 1000 ||
            m_clock.elapsed() - m_last < 100) {
            return;
        }
        m_last = m_clock.elapsed();
        m_shown = true;
        draw();
    }

private:
    void draw() const {
        const long long done = m_done;
        // An expected count of 0 gives an empty bar instead of a division by zero, and the cap
        // keeps the fill inside the 30 cells. With 14400 of 32000 steps the share is 0.45, so 13
        // cells are filled.
        const double share = m_expected > 0 ? std::min(1.0, double(done) / m_expected) : 0;
        char bar[31];
        const int filled = int(share * 30);
        for (int i = 0; i < 30; ++i) {
            bar[i] = i < filled ? '#' : '.';
        }
        bar[30] = 0;
        std::fprintf(stderr, "\r[%s] %3d %%  %lld of %lld steps", bar, int(share * 100), done,
                     m_expected);
        std::fflush(stderr);
    }

    bool m_enabled;
    long long m_expected;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    long long m_done = 0;
    bool m_shown = false;
};

} // namespace

PanelRender::Outcome PanelRender::run(const Job& job) {
    Outcome out;
    TControl_Panel panel;
    // Constructed before the run because it registers the trace observer, and after the panel so
    // that it is destroyed first: its destructor still uses the panel.
    PictureActions pictures(panel);
    PanelModel& model = *panel.model();
    model.apply(job.settings);

    QString failure;
    bool stopped = false;
    // Only the first message is kept, since later ones may merely follow from it.
    ui::Application::setErrorHandler([&](const QString& message) {
        if (failure.isEmpty()) {
            failure = message;
        }
    });
    // The handler refers to this call's variables: gone with them.
    struct ResetHandler {
        ~ResetHandler() { ui::Application::setErrorHandler(nullptr); }
    } resetHandler;
    model.setting();
    if (!failure.isEmpty()) {
        out.status = 1;
        out.message = failure;
        return out;
    }
    if (!job.setupOnly) {
        // The run's own count, in its own arithmetic: a run that never
        // ends (only Exit ends it in the windows) is refused here.
        const AnimationState& st = panel.state;
        const RunSteps count = countRunSteps(st.BigR, st.SmallR, panel.Draw2D->Turns,
                                             stepArcOf(st.Speed, st.PlusDir), st.Inside);
        if (count.end == RunSteps::End::NeverEnds) {
            out.status = 2;
            out.message = st.Speed.toExtended() == 0
                              ? QStringLiteral("a speed of 0 never ends the run; give --speed a "
                                               "value other than 0")
                              : QStringLiteral("the steps are too small for the run ever to "
                                               "end; give --speed a larger value");
            return out;
        }
        // Known before the first step: no need to roll for a minute to fail.
        if (count.end == RunSteps::End::Steps &&
            count.steps > static_cast<std::uint64_t>(job.maxSteps)) {
            out.status = 1;
            out.message =
                QStringLiteral(
                    "the run would take %1 steps, more than the %2 steps --max-steps allows")
                    .arg(count.steps)
                    .arg(job.maxSteps);
            return out;
        }
        ProgressBar bar(job.progress, (long long)count.steps);
        panel.setTickDriver([&] {
            // Checked before the step is counted: with a limit of 3, three ticks run and the
            // fourth call throws, leaving out.steps at 3.
            if (out.steps >= job.maxSteps) {
                stopped = true;
                throw StepLimit();
            }
            bar.step(++out.steps);
            panel.Timer1Timer();
        });
        model.start();
        panel.setTickDriver(nullptr);
        // Tested before failure, because the handler may also have recorded the bare "step limit"
        // text, which says less than this message.
        if (stopped) {
            out.status = 1;
            out.message = QStringLiteral("the run had not ended after %1 steps (--max-steps)")
                              .arg(job.maxSteps);
            return out;
        }
        if (!failure.isEmpty()) {
            out.status = 1;
            out.message = failure;
            return out;
        }
    }
    const QString error = pictures.save(job.output);
    if (!error.isEmpty()) {
        out.status = 1;
        out.message = QStringLiteral("could not write %1: %2").arg(job.output, error);
    }
    return out;
}
