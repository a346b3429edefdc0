#include "PictureFiles/PanelRender.h"

#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "ControlPanel/ControlPanel.h"
#include "PictureFiles/PictureActions.h"
#include "Settings/PanelSettingsIO.h"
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
    ~ProgressBar() {
        if (m_shown) {
            std::fputc('\n', stderr);
        }
    }
    void step(long long done) {
        if (!m_enabled || (done & 63) != 0 || m_clock.elapsed() < 1000 ||
            m_clock.elapsed() - m_last < 100) {
            return;
        }
        m_last = m_clock.elapsed();
        m_shown = true;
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

private:
    bool m_enabled;
    long long m_expected;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    bool m_shown = false;
};

// The steps the course takes, near enough for a progress bar.
long long expectedSteps(const AnimationState& s, double turns) {
    const double arc = std::fabs(s.Speed.toExtended() * 3.141592653589793 / 20);
    const double steps = 2 * 3.141592653589793 * std::fabs(s.BigR * turns) / arc + 1;
    return std::isfinite(steps) && steps < 1e15 ? (long long)steps : 0;
}

} // namespace

PanelRender::Outcome PanelRender::run(const Job& job) {
    Outcome out;
    TControl_Panel panel;
    PictureActions pictures(panel);
    PanelSettingsIO::apply(panel, job.settings);

    QString failure;
    bool stopped = false;
    ui::Application::setErrorHandler([&](const QString& message) {
        if (failure.isEmpty()) {
            failure = message;
        }
    });
    // The handler refers to this call's variables: gone with them.
    struct ResetHandler {
        ~ResetHandler() { ui::Application::setErrorHandler(nullptr); }
    } resetHandler;
    panel.Button2->click();
    if (!failure.isEmpty()) {
        out.status = 1;
        out.message = failure;
        return out;
    }
    if (!job.setupOnly) {
        ProgressBar bar(job.progress, expectedSteps(panel.state, panel.Draw2D->Turns));
        bool neverEnds = false;
        panel.setTickDriver([&] {
            // A step of length 0 leaves the rolled arc at 0: a course that
            // went on after the first step goes on for ever. In the windows
            // only Exit ends it; here it is refused.
            if (out.steps >= 1 && panel.state.StepArc == 0) {
                neverEnds = true;
                throw StepLimit();
            }
            if (out.steps >= job.maxSteps) {
                stopped = true;
                throw StepLimit();
            }
            bar.step(++out.steps);
            panel.Timer1Timer();
        });
        panel.Start_Button->click();
        panel.setTickDriver(nullptr);
        if (neverEnds) {
            out.status = 2;
            out.message = QStringLiteral("a speed of 0 never ends the run; give --speed a "
                                         "value other than 0");
            return out;
        }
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
