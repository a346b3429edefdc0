#include "app/Launcher.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "AnimationFiles/qt/SweepAnimation.h"
#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelSettingsIO.h"
#include "CurveFacts/FactsJson.h"
#include "Examples/ExampleTable.h"
#include "PictureFiles/qt/LossCheck.h"
#include "PictureFiles/qt/PanelRender.h"
#include "PictureFiles/qt/PictureReader.h"
#include "PictureFiles/qt/PosterPicture.h"
#include "PictureFiles/qt/WorksheetPrinter.h"
#include "Present/qt/PresentMode.h"
#include "app/ProgramTranslations.h"

namespace app {

namespace {

constexpr const char* kProgram = "rolling-circle";

PanelSettings loadSettings(const std::string& path) {
    const SettingsText::Parsed parsed = PictureReader::readSettings(QString::fromLocal8Bit(path));
    if (!parsed.settings) {
        throw CommandLine::Error(QT_TRANSLATE_NOOP("CommandLine", "--settings \"%1\": %2"),
                                 {path, parsed.error});
    }
    return *parsed.settings;
}

// A file written without windows: no display needed, nor used when there is
// one. Qt's notes about the session (no runtime folder, no fonts configured)
// mean nothing for a file; standard error is for the mode's own words.
void withoutDisplay() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        }
    });
}

// Runs words in the desktop's language: the catalogue needs an application
// to be loaded into, and no display. Where one already runs, its catalogue
// is the one.
template <typename Words> auto inLanguage(std::string argv0, Words words) {
    if (QCoreApplication::instance() != nullptr) {
        return words();
    }
    int qtArgc = 1;
    char* qtArgv[] = {argv0.data(), nullptr};
    const QCoreApplication app(qtArgc, qtArgv);
    ProgramTranslations::install();
    return words();
}

void printHelp(const std::string& argv0) {
    inLanguage(argv0, [] {
        std::fputs(CommandLine::usageText(kProgram).c_str(), stdout);
        return 0;
    });
}

// One line each, the names in a column of their own so that the first word
// of a line is the name, which --example takes as it is; the captions in the
// desktop's language.
void printExamples(const std::string& argv0) {
    inLanguage(argv0, [] {
        std::size_t width = 0;
        for (const Example& e : exampleTable()) {
            width = std::max(width, e.name.size());
        }
        for (const Example& e : exampleTable()) {
            // The table's captions are literals, so the view ends where the
            // literal does.
            const QByteArray caption =
                QCoreApplication::translate("ExampleTable", std::string(e.caption).c_str())
                    .toLocal8Bit();
            std::printf("%-*.*s  %s\n", static_cast<int>(width), static_cast<int>(e.name.size()),
                        e.name.data(), caption.constData());
        }
        return 0;
    });
}

// A file written whole, or one line saying why not: the status to exit with.
int writeStatus(const QString& file, const QString& error) {
    if (error.isEmpty()) {
        return 0;
    }
    // In the desktop's language where the mode loaded the catalogue.
    const QString line = QCoreApplication::translate("Launcher", "%1: could not write %2: %3")
                             .arg(QLatin1String(kProgram), file, error);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    return 1;
}

} // namespace

Launcher::Launcher(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    m_argv0 = argc > 0 ? argv[0] : kProgram;
    try {
        m_line = CommandLine::parse(args, loadSettings);
    } catch (const CommandLine::Error& e) {
        const std::string reason = inLanguage(m_argv0, [&e] { return e.inLanguage(); });
        std::fprintf(stderr, "%s: %s\n", kProgram, reason.c_str());
        m_finished = true;
        m_status = 2;
        return;
    }
    if (m_line.mode != CommandLine::Mode::Windows) {
        m_finished = true;
        errno = 0;
        m_status = runWithoutWindows();
        // What the mode printed must have reached standard output: a full
        // disk behind a redirection is a failure, not a silent success.
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            // The system's reason as the C library words it, before an
            // application sets the C library's locale.
            const std::string reason = std::strerror(errno != 0 ? errno : EIO);
            const QByteArray line = inLanguage(m_argv0, [&reason] {
                return QCoreApplication::translate("Launcher", "%1: could not write the output: %2")
                    .arg(QLatin1String(kProgram), QString::fromLocal8Bit(reason.c_str()))
                    .toLocal8Bit();
            });
            std::fprintf(stderr, "%s\n", line.constData());
            m_status = 1;
        }
    }
}

int Launcher::runWithoutWindows() {
    switch (m_line.mode) {
    case CommandLine::Mode::Windows:
        break;
    case CommandLine::Mode::Facts:
        std::fputs((curveFactsJson(LossCheck::facts(m_line.settings)) + "\n").c_str(), stdout);
        return 0;
    case CommandLine::Mode::Render:
        return render();
    case CommandLine::Mode::Worksheet:
        return writeWorksheet();
    case CommandLine::Mode::ListExamples:
        printExamples(m_argv0);
        return 0;
    case CommandLine::Mode::Help:
        printHelp(m_argv0);
        return 0;
    case CommandLine::Mode::Version:
        std::printf("%s %s\n", kProgram, RC_VERSION);
        return 0;
    }
    return 0;
}

int Launcher::render() {
    withoutDisplay();
    int qtArgc = 1;
    char* qtArgv[] = {m_argv0.data(), nullptr};
    QApplication app(qtArgc, qtArgv);
    if (m_line.sweep) {
        return renderSweep();
    }
    PanelRender::Job job;
    job.settings = m_line.settings;
    job.output = QString::fromLocal8Bit(m_line.renderFile);
    job.setupOnly = m_line.setupOnly;
    job.explain = m_line.explain;
    job.maxSteps = m_line.maxSteps;
    job.animation.pauseMs = m_line.pauseMs;
    job.animation.frameStep = m_line.frameStep;
    static_assert(CommandLine::kMinPosterSize == PosterPicture::kMinSize &&
                  CommandLine::kMaxPosterSize == PosterPicture::kMaxSize &&
                  CommandLine::kMaxLineWidth == PosterPicture::kMaxLineWidth);
    // A width alone draws anew at the plane's size.
    job.posterSize = m_line.posterSize != 0 || m_line.lineWidth != 0
                         ? std::max(m_line.posterSize, CommandLine::kMinPosterSize)
                         : 0;
    job.lineWidth = m_line.lineWidth;
    job.plotter = m_line.plotter;
    job.paper = PlotterPage::paperNamed(m_line.page).value_or(PlotterPage::Paper::A4);
    job.progress = isatty(STDERR_FILENO) != 0;
    const PanelRender::Outcome outcome = PanelRender::run(job);
    if (outcome.status != 0) {
        // The picture keeps the English; the reason is for whoever reads
        // the terminal, in the desktop's language.
        ProgramTranslations::install();
        const QString message = outcome.wording ? outcome.wording() : outcome.message;
        std::fprintf(stderr, "%s: %s\n", kProgram, message.toLocal8Bit().constData());
    }
    return outcome.status;
}

int Launcher::renderSweep() {
    const QString file = QString::fromLocal8Bit(m_line.renderFile);
    QString error;
    try {
        error = SweepAnimation(m_line.settings, *m_line.sweep).write(file);
    } catch (const FloatError& e) {
        error = QString::fromUtf8(e.what());
    }
    return writeStatus(file, error);
}

int Launcher::writeWorksheet() {
    withoutDisplay();
    int qtArgc = 1;
    char* qtArgv[] = {m_argv0.data(), nullptr};
    QApplication app(qtArgc, qtArgv);
    // The sheet is for a class: in its language, as the windows print it.
    ProgramTranslations::install();
    const QString file = QString::fromLocal8Bit(m_line.worksheetFile);
    QString error;
    try {
        const Worksheet sheet = Worksheet::make(m_line.worksheetCurves, m_line.worksheetCount,
                                                static_cast<std::uint64_t>(m_line.worksheetSeed));
        error = WorksheetPrinter::writePdf(file, sheet);
    } catch (const FloatError& e) {
        error = QString::fromUtf8(e.what());
    }
    return writeStatus(file, error);
}

void Launcher::prepareWindows(TControl_Panel& panel) const {
    if (m_line.settingsGiven) {
        PanelSettingsIO::apply(panel, m_line.settings);
    }
    if (m_line.present) {
        // Once the windows are laid out and present mode is attached.
        QTimer::singleShot(0, &panel, [&panel] {
            if (PresentMode* mode = PresentMode::of(panel)) {
                mode->enter();
            }
        });
    }
}

} // namespace app
