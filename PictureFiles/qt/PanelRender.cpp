/*
 * Turns a job into a picture, an animation or a plotter's page on disk. The settings are drawn
 * first and the run is counted before it is rolled, so that an endless or overlong one is refused
 * at once. During the roll the hooks enforce the step limit, feed the bar and the animation, and
 * let the caller cancel. What the plane and the trace have gathered then goes to one writer,
 * chosen from the job. Arithmetic failures are caught and returned in the Outcome, and a plotter's
 * page skips the roll altogether.
 */
#include "PictureFiles/qt/PanelRender.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cmath>
#include <cstdio>

#include "AnimationFiles/qt/RunAnimation.h"
#include "ControlPanel/RollMath.h"
#include "ControlPanel/RollRun.h"
#include "ControlPanel/qt/ExplainLayer.h"
#include "CurveFacts/RunSteps.h"
#include "Graph2d_2006/FloatCheck.h"
#include "Graph2d_2006/qt/RenderPlane.h"
#include "PictureFiles/PictureGeometry.h"
#include "PictureFiles/SettingsText.h"
#include "PictureFiles/TraceRecord.h"
#include "PictureFiles/qt/PictureWriter.h"
#include "PictureFiles/qt/PlotterWriter.h"
#include "PictureFiles/qt/PosterPicture.h"
#include "ui/Application.h"

namespace {

// Words the outcome's message now and keeps how to word it again.
void say(PanelRender::Outcome& out, std::function<QString()> wording) {
    // The message must be worded before the function is moved from. Callers capture copies, since
    // the function is kept in the Outcome and may be called after run() has returned.
    out.message = wording();
    out.wording = std::move(wording);
}

// The plural argument of translate() is an int, while a step limit may be as large as a long long
// holds. Only the choice of plural form depends on this value; the number shown is filled in by
// arg(). A limit of 5000000000 thus picks its form as 1000 would.
int countOf(long long n) {
    // 1000: many in every language the catalogues cover, unlike 1 to 4.
    return n >= 0 && n <= 1000000000 ? static_cast<int>(n) : 1000;
}

// "[#####.....]  45 %  14400 of 32000 steps", rewritten in place.
class ProgressBar {
public:
    ProgressBar(bool enabled, long long expected) : m_enabled(enabled), m_expected(expected) {
        m_clock.start();
    }
    // step() skips most states, so the last one is drawn here. The bar lives in the block that
    // rolls, so its line is finished before the picture is written, also when the roll returns
    // early.
    ~ProgressBar() {
        // The bar's last state, then the line is left to the messages.
        if (m_shown) {
            draw();
            std::fputc('\n', stderr);
        }
    }
    void step(long long done) {
        m_done = done;
        // The cheap test comes first: the clock is read only at multiples of 64 steps. Nothing
        // shows during the first second, and later redraws are at least 100 ms apart.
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
        // Without a known length the share stays 0, and a run longer than expected stops at a full
        // bar. With 14400 of 32000 steps the share is 0.45, which fills int(13.5) = 13 of the 30
        // places and prints 45 %.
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
    // Milliseconds on m_clock at the last redraw made by step().
    qint64 m_last = 0;
    long long m_done = 0;
    bool m_shown = false;
};

} // namespace

PanelRender::Outcome PanelRender::run(const Job& job) {
    Outcome out;
    const PanelSettings& settings = job.settings;
    if (job.plotter) {
        return plot(job);
    }
    // The plane and the trace are declared before the roll that uses them, so they outlive it.
    RenderPlane plane(kPlaneSize);
    TraceRecord trace;
    RollRun roll(plane, settings.inside, settings.clockwise);
    roll.setTraceObserver(&trace);
    const auto entries = SettingsText::entries(settings, RC_VERSION);
    // Null when the job is no animation, which is why each later use tests it.
    const auto animation = RunAnimation::forFile(job.output, plane, job.animation, entries);
    try {
        roll.setting(settings);
        if (animation) {
            animation->settingDrawn();
        }
    } catch (const FloatError& e) {
        out.status = 1;
        out.message = ui::Application::errorText(QString::fromUtf8(e.what()));
        return out;
    }
    // With setupOnly the roll is skipped, and the writers below get the plane as the settings
    // alone left it.
    if (!job.setupOnly) {
        // The run's own count, in its own arithmetic: a run that never
        // ends (only Exit ends it in the windows) is refused here.
        const PlaneShown set = roll.shown();
        const RunSteps count =
            countRunSteps(set.bigR, set.smallR, set.turns, roll.nextStepArc(), set.inside);
        // Status 2 keeps a run that cannot end apart from one that is merely too long. The two
        // wordings differ in their advice: a speed of 0 needs another value, a tiny one a larger
        // value.
        if (count.end == RunSteps::End::NeverEnds) {
            out.status = 2;
            const bool still = set.speed == 0;
            say(out, [still] {
                return still ? QCoreApplication::translate(
                                   "PanelRender", "a speed of 0 never ends the run; give --speed "
                                                  "a value other than 0")
                             : QCoreApplication::translate(
                                   "PanelRender", "the steps are too small for the run ever to "
                                                  "end; give --speed a larger value");
            });
            return out;
        }
        // Known before the first step: no need to roll for a minute to fail.
        if (count.end == RunSteps::End::Steps &&
            count.steps > static_cast<std::uint64_t>(job.maxSteps)) {
            out.status = 1;
            const std::uint64_t steps = count.steps;
            const long long most = job.maxSteps;
            // The limit's number decides the wording: the run's is always
            // the larger.
            say(out, [steps, most] {
                return QCoreApplication::translate("PanelRender",
                                                   "the run would take %1 steps, more than the "
                                                   "%2 steps --max-steps allows",
                                                   nullptr, countOf(most))
                    .arg(steps)
                    .arg(most);
            });
            return out;
        }
        ProgressBar bar(job.progress, (long long)count.steps);
        try {
            RollRun::Hooks hooks;
            // An animation that cannot be made stops the run; writing it
            // then tells why.
            hooks.goesOn = [&](std::uint64_t) { return !(animation && animation->failed()); };
            // out.steps still holds the step of the previous call when the limit is tested. With a
            // limit of 1000 the call for step 1000 passes and the one after it stops the run. This
            // also bounds a run whose count above did not finish with End::Steps.
            hooks.wait = [&](std::uint64_t step) {
                if (out.steps >= job.maxSteps) {
                    out.status = 1;
                    const long long most = job.maxSteps;
                    say(out, [most] {
                        return QCoreApplication::translate(
                                   "PanelRender",
                                   "the run had not ended after %1 steps (--max-steps)", nullptr,
                                   countOf(most))
                            .arg(most);
                    });
                    return false;
                }
                out.steps = static_cast<long long>(step);
                bar.step(out.steps);
                // Asked before the animation gets the step, so a cancelled step adds no frame.
                if (job.stepDone && !job.stepDone(out.steps, (long long)count.steps)) {
                    out.cancelled = true;
                    return false;
                }
                if (animation) {
                    animation->stepWaiting(out.steps);
                }
                return true;
            };
            // A run left for the limit or by the caller writes nothing. One left because the
            // animation failed has status 0 and is not cancelled, so it goes on to
            // animation->write(), whose error becomes the message.
            if (roll.roll(hooks) == RollRun::End::Left && (out.status != 0 || out.cancelled)) {
                return out;
            }
            if (animation && !animation->failed()) {
                animation->runEnded(out.steps);
            }
        } catch (const FloatError& e) {
            out.status = 1;
            out.message = ui::Application::errorText(QString::fromUtf8(e.what()));
            return out;
        }
    }
    // Read after the roll, so that the layer and the geometry match the final picture and not the
    // state the count was made from.
    const PlaneShown shown = roll.shown();
    const bool rolled = roll.stepsMade() > 0;
    PictureWriter::Over over;
    if (job.explain) {
        // Captures by reference, which holds because the writers are called while these locals are
        // alive. Without job.explain the function stays empty.
        over = [&](QPainter& painter) {
            ExplainLayer::draw(painter, shown, rolled, plane.image().size());
        };
    }
    // The order decides where options overlap: an animation ignores the poster size and the layer,
    // and a poster size takes precedence over the plain .svg and .png writers. The poster and the
    // SVG get the layer through the painter function, while a plain PNG has it laid over the
    // plane's image beforehand.
    const QString error =
        animation            ? animation->write(job.output)
        : job.posterSize > 0 ? PosterPicture::write(job.output, shown, trace,
                                                    {job.posterSize, job.lineWidth}, entries, over)
        : PictureWriter::isSvgName(job.output)
            ? PictureWriter::writeSvg(job.output, PictureGeometry::of(shown, plane.width(), trace),
                                      entries, over)
            : PictureWriter::writePng(job.output,
                                      job.explain ? ExplainLayer::over(plane.image(), shown, rolled)
                                                  : plane.image(),
                                      entries);
    if (!error.isEmpty()) {
        out.status = 1;
        // The bare reason is kept beside the full sentence, so that a caller with its own "could
        // not save" wording need not nest the two.
        out.writeError = error;
        const QString file = job.output;
        say(out, [file, error] {
            return QCoreApplication::translate("PanelRender", "could not write %1: %2")
                .arg(file, error);
        });
    }
    return out;
}

PanelRender::Outcome PanelRender::plot(const Job& job) {
    Outcome out;
    const PlotterPage page = PlotterPage::of(job.settings, job.paper);
    if (!page.ok()) {
        out.status = 1;
        // The phrase is copied, not its translation, so that wording it again later translates the
        // problem as well as the sentence around it.
        const FactsLanguage::Phrase problemPhrase = page.problemPhrase;
        say(out, [problemPhrase] {
            const QString problem = QString::fromStdString(problemPhrase.translated());
            return QCoreApplication::translate("PanelRender", "no plotter's page: %1").arg(problem);
        });
        return out;
    }
    const QString error =
        PlotterWriter::write(job.output, page, SettingsText::entries(job.settings, RC_VERSION));
    if (!error.isEmpty()) {
        out.status = 1;
        out.writeError = error;
        const QString file = job.output;
        say(out, [file, error] {
            return QCoreApplication::translate("PanelRender", "could not write %1: %2")
                .arg(file, error);
        });
    }
    return out;
}
