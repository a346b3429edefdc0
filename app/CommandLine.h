#pragma once

// The program's command line. Every field of the panel has an option taking a
// text, kept as typed and read later by the panel's own rule; a mode option
// says what to do with the settings instead of opening the windows.
//
// A new option is one row of the table in CommandLine.cpp; a new mode is one
// more Mode and the code that runs it (app/Launcher.cpp).

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "AnimationFiles/SweepPlan.h"
#include "CurveFacts/FactsLanguage.h"
#include "CurveFacts/Gears.h"
#include "CurveFacts/Worksheet.h"
#include "Settings/PanelSettings.h"

namespace app {

class CommandLine {
public:
    enum class Mode {
        // The two windows, as without arguments, with the fields given.
        Windows,
        // The curve's facts as one line of JSON on standard output.
        Facts,
        // The picture of "Setting" and "Start" written to a file, without a
        // display and without waiting for the timer.
        Render,
        // The examples' names and captions, one a line.
        ListExamples,
        // A worksheet of curves with questions and answers, as a PDF.
        Worksheet,
        // The usage text, or the program's name and version.
        Help,
        Version,
    };

    // A command line that cannot be followed, with a one-line reason.
    // The reason a line is refused, in one line: control characters of what
    // was typed (a newline in a file name) are shown as escapes.
    class Error : public std::runtime_error {
    public:
        explicit Error(const std::string& message) : std::runtime_error(oneLine(message)) {}
        // A reason worded from a text marked for the catalogue (context
        // "CommandLine"), its %1, %2, ... filled with args: what() gives it
        // in English, inLanguage() in the desktop's language.
        Error(const char* text, std::vector<std::string> args);
        // A reason the core worded in its parts, filling the marked text's
        // %1.
        static Error withReason(const char* text, FactsLanguage::Phrase reason);

        // The reason in the desktop's language, once a catalogue is loaded;
        // the floating-point failures among its args too.
        std::string inLanguage() const;

    private:
        static std::string oneLine(const std::string& text);
        static std::string filled(std::string_view text, const std::vector<std::string>& args);

        const char* m_text = nullptr;
        std::vector<std::string> m_args;
        FactsLanguage::Phrase m_reason;
    };

    // args excludes the program name. One argument that is no option names a
    // picture and stands for --settings with it, where it stands. Throws Error for an unknown
    // option, a missing text, two modes at once, or a text the panel's rule fails on.
    // --settings FILE takes the settings of a saved picture through load,
    // which throws Error with the reason when it cannot; options after it
    // override them, options before it are overridden.
    // --example NAME starts from an example's settings instead; the fields and
    // switches given as options win over it wherever they stand, since the
    // example is where one starts from. It cannot be combined with a picture.
    using SettingsLoader = std::function<PanelSettings(const std::string& path)>;
    static CommandLine parse(const std::vector<std::string>& args,
                             const SettingsLoader& load = nullptr);

    Mode mode = Mode::Windows;
    PanelSettings settings;
    // True when any field or toggle was given, so windows need to be told.
    bool settingsGiven = false;
    // --example: the example's name, empty for none.
    std::string example;
    // Every --example given: more than one only for a worksheet.
    std::vector<std::string> examples;

    // --fit: the window bounds replaced by those fitted to the curve, after
    // every other field is set; given bounds give way to it.
    bool fit = false;

    // --gears RING/WHEEL: R and r from the teeth (one tooth, one unit) and
    // No of Turn to close the curve, unless --turns is given; the window is
    // fitted as with --fit.
    std::optional<GearPair> gears;
    std::optional<std::string> gearsText;

    // --present: the windows start with the plane full screen.
    bool present = false;

    // --render: the file to write, .png, .svg or .gif.
    std::string renderFile;
    // --setup-only: stop after "Setting".
    bool setupOnly = false;
    // --explain: the explaining layer over the picture (.png, .svg).
    bool explain = false;
    // --max-steps: a run that has not ended after this many steps fails.
    static constexpr long long kDefaultMaxSteps = 1000000;
    long long maxSteps = kDefaultMaxSteps;

    // --size, --line-width: the picture drawn anew for posterSize x
    // posterSize pixels (0: the plane's own), the trace lineWidth pixels wide
    // (0: the plane's in proportion).
    static constexpr int kMinPosterSize = 600;
    static constexpr int kMaxPosterSize = 8000;
    static constexpr int kMaxLineWidth = 100;
    int posterSize = 0;
    int lineWidth = 0;
    // --plotter, --page: only the curve, on a page for a pen plotter; the
    // page's name as given (A4 when empty).
    bool plotter = false;
    std::string page;

    // --pause, --frame-step: the animation's pause between steps and the
    // steps per frame.
    static constexpr int kDefaultPauseMs = 20;
    int pauseMs = kDefaultPauseMs;
    long long frameStep = 1;

    // --sweep FIELD:FROM:TO with --frames N and --render FILE.gif or
    // FILE.mp4: a frame of the whole closed curve for each of N values.
    std::optional<SweepPlan> sweep;
    std::optional<std::string> sweepText;
    // 0 when --frames is not given.
    int sweepFrames = 0;

    // --worksheet: the PDF to write, with --count curves from --seed. The
    // curves given come first: each --example, with the fields and switches
    // given laid over it, or else the fields and switches given, if any.
    std::string worksheetFile;
    int worksheetCount = Worksheet::kDefaultCount;
    long long worksheetSeed = 1;
    bool worksheetCountGiven = false;
    bool worksheetSeedGiven = false;
    std::vector<PanelSettings> worksheetCurves;

    // What --help prints: every option, the fields' by the captions the
    // panel shows and what they mean, from the field table.
    static std::string usageText(std::string_view program);
};

} // namespace app
