/*
 * Reads the program's arguments into a CommandLine and writes the usage text, both from the field
 * table and kOptions. parse() works in stages: a scan for help and version, one pass storing texts
 * and switches in the order typed, the merging of examples and gears, the checks of options
 * against each other, the reading of the field texts, and last the upper bound and the fitted
 * window. Later stages rely on values the earlier ones have settled. A command line that cannot be
 * followed throws an Error, which keeps its English pattern and parts so that it can be said again
 * in the desktop's language.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <set>
#include <string_view>

#include <QCoreApplication>

#include "AnimationFiles/AnimationOptions.h"
#include "ControlPanel/FieldText.h"
#include "ControlPanel/Real48.h"
#include "ControlPanel/ScaleLink.h"
#include "CurveFacts/CurveFit.h"
#include "CurveFacts/Worksheet.h"
#include "Examples/ExampleTable.h"
#include "PictureFiles/PlotterPage.h"
#include "Settings/FieldTable.h"
#include "Settings/qt/FieldTexts.h"

namespace app {

// what() holds the finished English message, on one line. The base class is initialised before the
// members, so filled() still sees args before they are moved into m_args. The pointer text is
// kept, not copied, so it has to outlive the error; the callers here pass literals.
CommandLine::Error::Error(const char* text, std::vector<std::string> args)
    : std::runtime_error(oneLine(filled(text, args))), m_text(text), m_args(std::move(args)) {}

// For a reason that is itself a translatable phrase. Its English goes into what() through the
// constructor, and the phrase is kept whole so that inLanguage() can translate it by its own
// parts. The English is taken before reason is moved away.
CommandLine::Error CommandLine::Error::withReason(const char* text, FactsLanguage::Phrase reason) {
    Error error(text, {reason.english()});
    error.m_reason = std::move(reason);
    return error;
}

// Builds the message anew from the pattern instead of translating what(), since the catalogue
// knows the pattern with its %1 and not the filled text. Without a pattern there is nothing to
// look up, and the English message serves.
std::string CommandLine::Error::inLanguage() const {
    if (m_text == nullptr) {
        return what();
    }
    // A phrase stands for the one argument withReason() gave, so m_args is not consulted here.
    if (!m_reason.empty()) {
        // The core's parts through the catalogue that loading it installed.
        return oneLine(filled(QCoreApplication::translate("CommandLine", m_text).toStdString(),
                              {m_reason.translated()}));
    }
    std::vector<std::string> args;
    for (const std::string& a : m_args) {
        // The core's floating-point failures are in the catalogue as the
        // error box shows them; any other text passes as it is.
        args.push_back(QCoreApplication::translate("Errors", a.c_str()).toStdString());
    }
    return oneLine(filled(QCoreApplication::translate("CommandLine", m_text).toStdString(), args));
}

// One pass, so that an argument holding "%2" stays as typed.
std::string CommandLine::Error::filled(std::string_view text,
                                       const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // k is the argument's index: "%1" gives 0 and "%3" gives 2. A character below '1' wraps
        // round to a huge unsigned number, and the text's last character gets args.size(), so both
        // fail the test below and the character is copied as it stands. With two arguments a "%3"
        // therefore stays in the text. The limit of 9 keeps the characters after '9' from counting
        // as digits.
        const std::size_t k = i + 1 < text.size() ? std::size_t(text[i + 1] - '1') : args.size();
        if (text[i] == '%' && k < args.size() && k < 9) {
            out += args[k];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Makes control characters visible, so that a message quoting an argument with a line break in it
// still takes one line. Bytes from 0x80 up pass unchanged, which keeps UTF-8 letters whole.
std::string CommandLine::Error::oneLine(const std::string& text) {
    static const char kHex[] = "0123456789abcdef";
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, the bytes of a UTF-8 letter are negative and would pass for
        // control characters in the comparison below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\t') {
            line += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            line += "\\x";
            // The high half of the byte first, then the low: 0x1b becomes "\x1b", from 1 and 11.
            line += kHex[byte >> 4];
            line += kHex[byte & 15];
        } else {
            line += c;
        }
    }
    return line;
}

namespace {

// The plane's client area; the scale link needs it to derive the upper bound.
constexpr int kPlaneSize = 600;

// What a field's option takes, for the usage text: a number written as in
// the field.
constexpr std::string_view kFieldValue = "NUMBER";

// One row of kOptions. It serves parse(), which finds it by name and calls apply, and usageText(),
// which prints name, value and help; an option added to the table is thus both understood and
// documented.
struct Option {
    std::string_view name;
    // Empty for a switch; otherwise what the text is, for the usage text.
    std::string_view value;
    // The English source text, marked for the catalogue and translated when the usage text is
    // built.
    std::string_view help;
    // A plain function pointer, so the lambdas in the table cannot capture anything; what they set
    // has to be reached through line. text is empty for a switch.
    void (*apply)(CommandLine& line, const std::string& text);
};

// Windows is the state before a mode was chosen. Giving the same mode twice is allowed, so a
// second --render just replaces the file, while --facts followed by --render is refused with the
// later option named.
void setMode(CommandLine& line, CommandLine::Mode mode, std::string_view name) {
    if (line.mode != CommandLine::Mode::Windows && line.mode != mode) {
        throw CommandLine::Error(
            QT_TRANSLATE_NOOP("CommandLine", "option %1 cannot be combined with another mode"),
            {std::string(name)});
    }
    line.mode = mode;
}

long long wholeNumber(std::string_view option, const std::string& t, long long low,
                      long long high) {
    const bool digits = !t.empty() && t.size() <= 12 && std::all_of(t.begin(), t.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    // At most twelve digits get this far, so stoll cannot overflow. Anything else, such as "",
    // "-5" or "1.5", becomes -1, which falls below low as long as callers pass a low of 0 or more.
    // Leading zeros are accepted: "007" is 7.
    const long long n = digits ? std::stoll(t) : -1;
    if (n < low || n > high) {
        throw CommandLine::Error(
            QT_TRANSLATE_NOOP("CommandLine", "%1 needs a whole number from %2 to %3"),
            {std::string(option), std::to_string(low), std::to_string(high)});
    }
    return n;
}

// The options other than the fields', which come first in the usage text, in
// the field table's order. The order is that of the usage text: the switches
// first, the modes and what goes with them after.
const Option kOptions[] = {
    {"--inside", "",
     QT_TRANSLATE_NOOP("CommandLine", "roll inside the fixed circle: the panel's switch \"Circle "
                                      "out\" clicked to \"Circle in\""),
     [](CommandLine& l, const std::string&) { l.settings.inside = true; }},
    {"--clockwise", "",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "roll clockwise: the switch beside \"Turn Dir.\" clicked from \"+\" to \"-\""),
     [](CommandLine& l, const std::string&) { l.settings.clockwise = true; }},
    {"--solid", "",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Keep every line, as checked in the right-click menu: no part of the trace drawn twice "
         "vanishes"),
     [](CommandLine& l, const std::string&) { l.settings.solid = true; }},
    {"--fit", "",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "fit the window to the curve: x1, x2 and y1 (and y2 with them) set so that the closed "
         "curve, "
         "the fixed circle and the wheel show whole, as the menus' Fit window to curve does"),
     [](CommandLine& l, const std::string&) { l.fit = true; }},
    {"--gears", "RING/WHEEL",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "gears by their teeth, one tooth one unit: R set to the ring's teeth, r to the wheel's, "
         "No "
         "of Turn to the turns the curve takes to close (unless --turns is given), and the window "
         "fitted as with --fit; with --inside the wheel rolls inside the ring and needs fewer "
         "teeth "
         "(rings have 96, 105, 144 or 150; wheels 24 to 84)"),
     [](CommandLine& l, const std::string& t) { l.gearsText = t; }},
    {"--present", "",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "start with the plane full screen, drawn anew at the screen's size (F11 or Escape leaves "
         "it)"),
     [](CommandLine& l, const std::string&) { l.present = true; }},
    {"--facts", "",
     QT_TRANSLATE_NOOP("CommandLine", "print the curve's facts (lobes, turns to close, loops, "
                                      "cusps or waves, steps) as one line of "
                                      "JSON and exit"),
     [](CommandLine& l, const std::string&) { setMode(l, CommandLine::Mode::Facts, "--facts"); }},
    {"--settings", "FILE",
     QT_TRANSLATE_NOOP("CommandLine", "start from the fields and switches kept in a picture (.png "
                                      "or .svg) saved by this program; "
                                      "options after it win over it"),
     [](CommandLine&, const std::string&) {}},
    {"--example", "NAME",
     QT_TRANSLATE_NOOP("CommandLine", "start from an example's fields and switches (see "
                                      "--list-examples); the fields and switches "
                                      "given as options win over it"),
     [](CommandLine& l, const std::string& t) {
         // parse() later dereferences findExample() for the stored names without another test, so
         // an unknown name has to be refused here.
         if (findExample(t) == nullptr) {
             throw CommandLine::Error(
                 QT_TRANSLATE_NOOP("CommandLine", "unknown example \"%1\"; the examples are: %2"),
                 {t, exampleNames()});
         }
         // example keeps the first name, while examples collects them in the order given, repeats
         // included. Whether more than one is allowed depends on the mode, which may still follow
         // on the command line, so parse() decides that after its loop.
         if (l.example.empty()) {
             l.example = t;
         }
         l.examples.push_back(t);
     }},
    {"--list-examples", "",
     QT_TRANSLATE_NOOP("CommandLine", "print each example's name and caption and exit"),
     [](CommandLine& l, const std::string&) {
         setMode(l, CommandLine::Mode::ListExamples, "--list-examples");
     }},
    {"--render", "FILE",
     QT_TRANSLATE_NOOP("CommandLine", "draw what Setting and then Start draw, into FILE, and exit: "
                                      "a picture (.png, .svg) or the "
                                      "run as an animation (.gif, .mp4)"),
     [](CommandLine& l, const std::string& t) {
         // The mode is set first, so a conflict is reported before the file name is stored. The
         // name's ending is not looked at here: parse() tests it once the other options are known.
         setMode(l, CommandLine::Mode::Render, "--render");
         l.renderFile = t;
     }},
    {"--worksheet", "FILE.pdf",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "write a worksheet and exit: curves with their settings and questions (lobes, turns to "
         "close, loop, cusp or wave, R to r), the answers on the last page; each --example given "
         "comes first"),
     [](CommandLine& l, const std::string& t) {
         // The ending .pdf is tested in parse(), after the loop.
         setMode(l, CommandLine::Mode::Worksheet, "--worksheet");
         l.worksheetFile = t;
     }},
    {"--count", "N",
     QT_TRANSLATE_NOOP("CommandLine",
                       "with --worksheet: the number of curves, 1 to 30 (default 6)"),
     [](CommandLine& l, const std::string& t) {
         l.worksheetCount = int(wholeNumber("--count", t, 1, Worksheet::kMaxCount));
         // The flag tells a count that was typed from the default, so that --count without
         // --worksheet is refused even when it names the default number.
         l.worksheetCountGiven = true;
     }},
    {"--seed", "N",
     QT_TRANSLATE_NOOP("CommandLine", "with --worksheet: which curves are chosen; the same seed "
                                      "gives the same sheet (default 1)"),
     [](CommandLine& l, const std::string& t) {
         // 0 is a valid seed, so no value is left over to mean "not given"; hence the flag beside
         // it.
         l.worksheetSeed = wholeNumber("--seed", t, 0, 999999999999);
         l.worksheetSeedGiven = true;
     }},
    {"--setup-only", "",
     QT_TRANSLATE_NOOP("CommandLine",
                       "with --render: only the picture Setting draws, without the run"),
     [](CommandLine& l, const std::string&) { l.setupOnly = true; }},
    {"--explain", "",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "with --render FILE.png or FILE.svg: lay the explaining layer (F4 in the windows) over "
         "the "
         "picture: the contact point, the path of the wheel's centre, the arm to the pen and the "
         "wheel's own turns"),
     [](CommandLine& l, const std::string&) { l.explain = true; }},
    {"--size", "N",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "with --render FILE.png or FILE.svg: a poster, the final picture drawn anew for N x N "
         "pixels, 600 to 8000, with the same world window and sharp lines"),
     [](CommandLine& l, const std::string& t) {
         // Needs no flag: a posterSize of 0 means that --size was not given, and parse() tests for
         // that.
         l.posterSize = int(
             wholeNumber("--size", t, CommandLine::kMinPosterSize, CommandLine::kMaxPosterSize));
     }},
    {"--line-width", "W",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "with --render FILE.png or FILE.svg: the trace W pixels wide, 1 to 100, in a picture "
         "drawn anew as --size draws it (at 600 pixels without --size; default the plane's one "
         "pixel in proportion)"),
     [](CommandLine& l, const std::string& t) {
         // As with --size, 0 stands for "not given".
         l.lineWidth = int(wholeNumber("--line-width", t, 1, CommandLine::kMaxLineWidth));
     }},
    {"--plotter", "",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "with --render FILE.svg: for a pen plotter, only the curve as one path, centred on a page "
         "in millimetres within a margin of 15 mm, no chord more than 0.05 mm from the exact "
         "curve"),
     [](CommandLine& l, const std::string&) { l.plotter = true; }},
    {"--page", "SIZE",
     QT_TRANSLATE_NOOP("CommandLine", "with --plotter: the page, A4, A3 or Letter (default A4)"),
     [](CommandLine& l, const std::string& t) {
         // Refused here rather than after the loop, since the name can be judged without the other
         // options. An empty page means that --page was not given.
         if (!PlotterPage::paperNamed(t)) {
             throw CommandLine::Error(
                 QT_TRANSLATE_NOOP("CommandLine", "--page \"%1\": the page is A4, A3 or Letter"),
                 {t});
         }
         l.page = t;
     }},
    {"--max-steps", "N",
     QT_TRANSLATE_NOOP("CommandLine",
                       "with --render: refuse a run of more than N steps (default 1000000)"),
     [](CommandLine& l, const std::string& t) {
         const bool digits =
             !t.empty() && t.size() <= 12 &&
             std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
         // Anything but one to twelve digits becomes 0 and so fails the test below, together with
         // a typed "0". The limit on the length keeps stoll within its range.
         l.maxSteps = digits ? std::stoll(t) : 0;
         if (l.maxSteps < 1) {
             throw CommandLine::Error(
                 QT_TRANSLATE_NOOP(
                     "CommandLine",
                     "--max-steps needs a whole number of steps from 1 to 999999999999"),
                 {});
         }
     }},
    {"--pause", "MS",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "with --render FILE.gif or FILE.mp4: the pause between steps in milliseconds, 20 to 60000 "
         "(default 20, the speed slider's fastest)"),
     [](CommandLine& l, const std::string& t) {
         // parse() compares the value with the default to see whether the option fits the chosen
         // output, so typing the default has the same effect as leaving the option out.
         l.pauseMs = wholeNumber("--pause", t, AnimationOptions::kMinPauseMs,
                                 AnimationOptions::kMaxPauseMs);
     }},
    {"--frame-step", "N",
     QT_TRANSLATE_NOOP("CommandLine",
                       "with --render FILE.gif or FILE.mp4: one frame every N steps (default 1)"),
     [](CommandLine& l, const std::string& t) {
         l.frameStep = wholeNumber("--frame-step", t, 1, AnimationOptions::kMaxFrameStep);
     }},
    {"--sweep", "FIELD:FROM:TO",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "with --render FILE.gif or FILE.mp4: instead of the run, one frame of the whole closed "
         "curve for each of --frames values of pen, r or R, evenly from FROM to TO, the value "
         "written on each (pen:0.2:2 shows waves turn into cusps, then loops)"),
     [](CommandLine& l, const std::string& t) { l.sweepText = t; }},
    {"--frames", "N",
     QT_TRANSLATE_NOOP("CommandLine", "with --sweep: the number of frames, 1 to 1000 (default 60)"),
     [](CommandLine& l, const std::string& t) {
         // 0 is kept for "not given": parse() then takes the plan's default number of frames.
         l.sweepFrames = int(wholeNumber("--frames", t, 1, SweepPlan::kMostFrames));
     }},
    {"--help", "", QT_TRANSLATE_NOOP("CommandLine", "print this help and exit"),
     [](CommandLine&, const std::string&) {}},
    {"--version", "", QT_TRANSLATE_NOOP("CommandLine", "print the program's version and exit"),
     [](CommandLine&, const std::string&) {}},
};

// Compares without regard to case on the side of name, so suffix must be written in lower case:
// "OUT.PNG" ends in ".png". A name that is nothing but the suffix does not count, as ".png" alone
// names no picture. The test of the sizes also keeps the iterator below from starting before the
// name.
bool hasSuffix(const std::string& name, std::string_view suffix) {
    if (name.size() <= suffix.size()) {
        return false;
    }
    return std::equal(suffix.begin(), suffix.end(), name.end() - suffix.size(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
}

// The field whose option is name, if any.
const FieldRow* findField(std::string_view name) {
    // Names are compared exactly, case included, which is what keeps -R and -r apart. Rows without
    // an option are passed over. The pointer leads into the constant table and stays valid.
    for (const FieldRow& row : fieldTable()) {
        if (!row.option.empty() && row.option == name) {
            return &row;
        }
    }
    return nullptr;
}

// Returns null for a name that is not in the table. parse() calls it after findField() has failed,
// so if a name stood in both tables the field would win.
const Option* findOption(std::string_view name) {
    const auto it = std::find_if(std::begin(kOptions), std::end(kOptions),
                                 [name](const Option& o) { return o.name == name; });
    return it == std::end(kOptions) ? nullptr : it;
}

// Reads a text the way "Setting" stores it, so that a text the panel would
// fail on is refused here, with the panel's own message.
void checkReads(std::string_view option, const std::string& text, bool asSpeed) {
    // The numbers read are thrown away; what counts is whether reading them fails. The speed also
    // goes through the 6-byte real, because a text can be a good extended real and still fail in
    // that conversion. The message of the FloatError becomes the third argument, which
    // Error::inLanguage() looks up by itself.
    try {
        if (asSpeed) {
            Real48::fromExtended(parseFieldText(text).value);
        } else {
            readField(text);
        }
    } catch (const FloatError& e) {
        throw CommandLine::Error(QT_TRANSLATE_NOOP("CommandLine", "%1 \"%2\": %3"),
                                 {std::string(option), text, e.what()});
    }
}

} // namespace

// Throws an Error for a command line it cannot follow; what load throws passes through unchanged.
// load may be empty, and then --settings and a named picture are refused. The option order matters
// for --settings, which replaces what came before it, but not for --example or --gears, which are
// worked in after the loop.
CommandLine CommandLine::parse(const std::vector<std::string>& args, const SettingsLoader& load) {
    CommandLine line;
    // Help and version win wherever they stand, whatever else is wrong.
    for (const std::string& arg : args) {
        // The scan does not know which arguments are texts of other options, so "--render --help"
        // also asks for help. The rest of line keeps its defaults.
        if (arg == "--help" || arg == "-h") {
            line.mode = Mode::Help;
            return line;
        }
    }
    if (std::find(args.begin(), args.end(), "--version") != args.end()) {
        line.mode = Mode::Version;
        return line;
    }
    // Whether the upper bound has to be derived at the end. A picture brings its own y2, so
    // loading one clears this again, and a bound typed after it sets it anew.
    bool boundsGiven = false;
    bool fromFile = false;
    bool positional = false;
    // The fields and switches the options set, which an example does not
    // overwrite.
    std::set<PanelField> fieldsGiven;
    // An example may have its switches on already, so line.settings alone could not tell what was
    // typed.
    bool insideGiven = false;
    bool clockwiseGiven = false;
    bool solidGiven = false;
    // The options that set a field since the last --settings: a text of the
    // command line that the panel cannot read is bad usage, one from a file
    // is the picture's own and fails at "Setting" as in the windows.
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string text;
        bool textAttached = false;
        // --name=TEXT as well as --name TEXT.
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            // Splits at the first "=", so "--x1=-20" gives the name "--x1" and the text "-20", and
            // a further "=" stays in the text. Names with a single dash are not split: "-R=16"
            // ends as an unknown option.
            text = name.substr(eq + 1);
            name.resize(eq);
            textAttached = true;
        }
        // A picture named without an option opens as with --settings, as a
        // file manager's "Open with" names it.
        if (!textAttached && !name.starts_with('-')) {
            // Counts the pictures named without an option. A --settings beside one is allowed, and
            // the later of the two replaces the earlier.
            if (positional) {
                throw Error(QT_TRANSLATE_NOOP("CommandLine", "more than one picture named: \"%1\""),
                            {name});
            }
            positional = true;
            text = name;
            name = "--settings";
            // The argument is both name and text, so the next one must not be taken as its text.
            textAttached = true;
        }
        const FieldRow* field = findField(name);
        const Option* option = field ? nullptr : findOption(name);
        if (field == nullptr && option == nullptr) {
            throw Error(QT_TRANSLATE_NOOP("CommandLine", "unknown option %1"), {name});
        }
        // An empty value in the table marks a switch. "--inside=yes" is refused, and so is
        // "--inside=", since the text counts as attached even when it is empty.
        if (option != nullptr && option->value.empty()) {
            if (textAttached) {
                throw Error(QT_TRANSLATE_NOOP("CommandLine", "option %1 takes no text"), {name});
            }
        } else if (!textAttached) {
            // The next argument is the text even when it starts with "-":
            // negative bounds are common.
            if (i + 1 >= args.size()) {
                throw Error(QT_TRANSLATE_NOOP("CommandLine", "option %1 needs a text"), {name});
            }
            // Moving i on here keeps the loop from reading the text as an option of its own.
            text = args[++i];
        }
        if (field != nullptr) {
            // The text is stored unread. A later --settings may still replace it, so the check
            // that it is a number waits until the settings are final.
            line.settings.*field->member = text;
            line.settingsGiven = true;
            boundsGiven = boundsGiven || isLinkedBound(field->field);
            fieldsGiven.insert(field->field);
        } else {
            option->apply(line, text);
        }
        // Goes in before the branch below, whose clear() then takes out --settings itself along
        // with the names before it.
        given.insert(name);
        if (name == "--settings") {
            if (!load) {
                throw Error(QT_TRANSLATE_NOOP("CommandLine", "--settings is not available here"),
                            {});
            }
            // Replaces the settings whole, switches included: "-r 5 --settings p.png" ends with
            // the picture's r, "--settings p.png -r 5" with 5. fieldsGiven and the switch flags
            // keep their older entries, which does no harm because they are used only for
            // examples, and an example together with a file is refused below.
            line.settings = load(text);
            fromFile = true;
            boundsGiven = false;
            given.clear();
            line.settingsGiven = true;
            continue;
        }
        // apply() has already set the switch itself; this notes that it was typed, for the merge
        // with an example.
        if (name == "--inside" || name == "--clockwise" || name == "--solid") {
            line.settingsGiven = true;
            insideGiven = insideGiven || name == "--inside";
            clockwiseGiven = clockwiseGiven || name == "--clockwise";
            solidGiven = solidGiven || name == "--solid";
        }
    }

    const bool worksheet = line.mode == Mode::Worksheet;
    // Tested after the loop, since --worksheet may stand behind the examples it allows.
    if (line.examples.size() > 1 && !worksheet) {
        throw Error(QT_TRANSLATE_NOOP("CommandLine",
                                      "--example can be given only once, except with --worksheet"),
                    {});
    }
    if (!line.example.empty()) {
        if (fromFile) {
            throw Error(
                QT_TRANSLATE_NOOP("CommandLine",
                                  "--example cannot be combined with --settings or a picture"),
                {});
        }
        // Starts from the example and lays the typed fields over it: "--example astroid -r 5"
        // takes r from the option and the other fields from the example. A switch can be turned on
        // this way but not off, as there is no option for the opposite. The look-up cannot give
        // null, because --example has refused unknown names.
        const auto withOptions = [&](const std::string& name) {
            PanelSettings merged = findExample(name)->settings;
            for (const PanelField f : fieldsGiven) {
                fieldText(merged, f) = fieldText(line.settings, f);
            }
            merged.inside = insideGiven || merged.inside;
            merged.clockwise = clockwiseGiven || merged.clockwise;
            merged.solid = solidGiven || merged.solid;
            return merged;
        };
        for (const std::string& name : line.examples) {
            line.worksheetCurves.push_back(withOptions(name));
        }
        // There is at least one curve here, since example is set together with the first entry of
        // examples. Up to this point line.settings held the options over the panel's defaults;
        // from here on it holds them over the first example.
        line.settings = line.worksheetCurves.front();
        line.settingsGiven = true;
    } else if (line.settingsGiven) {
        // Without examples, the settings from options or a picture make the one curve named for a
        // worksheet. If none were given the list stays empty.
        line.worksheetCurves.push_back(line.settings);
    }
    // The list was filled above whatever the mode, because the example branch takes line.settings
    // from it; outside a worksheet it has served its purpose.
    if (!worksheet) {
        line.worksheetCurves.clear();
    }
    // When both were typed, --count is the one named.
    if (!worksheet && (line.worksheetCountGiven || line.worksheetSeedGiven)) {
        throw Error(QT_TRANSLATE_NOOP("CommandLine", "%1 needs --worksheet"),
                    {line.worksheetCountGiven ? "--count" : "--seed"});
    }
    if (worksheet && !hasSuffix(line.worksheetFile, ".pdf")) {
        throw Error(
            QT_TRANSLATE_NOOP("CommandLine", "--worksheet \"%1\": the file name must end in .pdf"),
            {line.worksheetFile});
    }
    if (line.worksheetCurves.size() > std::size_t(Worksheet::kMaxCount)) {
        throw Error(QT_TRANSLATE_NOOP("CommandLine", "a worksheet holds at most %1 curves"),
                    {std::to_string(Worksheet::kMaxCount)});
    }

    if (line.gearsText) {
        // Looks in given, which --settings clears, so radii that come from a picture, or were
        // typed before it, do not conflict; the gears replace them.
        for (const char* radius : {"-R", "-r"}) {
            if (given.count(radius) != 0) {
                throw Error(
                    QT_TRANSLATE_NOOP("CommandLine",
                                      "--gears sets R and r: it cannot be combined with %1"),
                    {radius});
            }
        }
        // Read here and not in the option's own row, because whether the wheel rolls inside may
        // come from an --inside typed later, from an example or from a picture.
        const GearsReading reading = readGears(*line.gearsText, line.settings.inside);
        if (!reading.gears) {
            throw Error::withReason(QT_TRANSLATE_NOOP("CommandLine", "--gears %1"),
                                    reading.problemPhrase);
        }
        line.gears = reading.gears;
        const auto geared = [&](PanelSettings s) {
            // Saved before withGears() replaces it with the turns the curve takes to close, and
            // put back if --turns was typed.
            const std::string turns = s.turns;
            s = withGears(std::move(s), *reading.gears);
            if (given.count("--turns") != 0) {
                s.turns = turns;
            }
            return s;
        };
        line.settings = geared(line.settings);
        for (PanelSettings& curve : line.worksheetCurves) {
            curve = geared(curve);
        }
        // Gears alone are enough to name a curve for the worksheet.
        if (worksheet && line.worksheetCurves.empty()) {
            line.worksheetCurves.push_back(line.settings);
        }
        line.settingsGiven = true;
        // The window itself is fitted at the very end, once the field texts have been checked.
        line.fit = true;
    }
    if (line.sweepFrames != 0 && !line.sweepText) {
        throw Error(QT_TRANSLATE_NOOP("CommandLine", "--frames needs --sweep"), {});
    }
    if (line.sweepText) {
        // The plan is made before the tests below, so a malformed sweep is reported ahead of a
        // wrong output file.
        const SweepReading reading = readSweep(
            *line.sweepText, line.sweepFrames != 0 ? line.sweepFrames : SweepPlan::kDefaultFrames);
        if (!reading.plan) {
            throw Error::withReason(QT_TRANSLATE_NOOP("CommandLine", "--sweep %1"),
                                    reading.problemPhrase);
        }
        line.sweep = reading.plan;
    }

    if (line.mode != Mode::Windows && line.present) {
        throw Error(QT_TRANSLATE_NOOP(
                        "CommandLine",
                        "--present needs the windows: it cannot be combined with another mode"),
                    {});
    }
    // From here on the options are held against each other and against the output. Where an option
    // has no flag of its own it is recognised by a value other than its default, so one typed with
    // the default value passes. Each message names a single option, the first that applies in the
    // order tested.
    if (line.mode != Mode::Render && (line.setupOnly || line.maxSteps != kDefaultMaxSteps)) {
        throw Error(QT_TRANSLATE_NOOP("CommandLine", "%1 needs --render"),
                    {line.setupOnly ? "--setup-only" : "--max-steps"});
    }
    // False outside --render, even if renderFile were set, so the tests below can use it without
    // asking for the mode again.
    const bool animation = line.mode == Mode::Render && (hasSuffix(line.renderFile, ".gif") ||
                                                         hasSuffix(line.renderFile, ".mp4"));
    if ((line.pauseMs != kDefaultPauseMs || line.frameStep != 1) && !animation) {
        throw Error(QT_TRANSLATE_NOOP("CommandLine", "%1 needs --render FILE.gif or FILE.mp4"),
                    {line.pauseMs != kDefaultPauseMs ? "--pause" : "--frame-step"});
    }
    // Comes before the test of run options below, which can therefore take the animation for
    // granted.
    if (line.sweep && !animation) {
        throw Error(QT_TRANSLATE_NOOP("CommandLine", "--sweep needs --render FILE.gif or FILE.mp4"),
                    {});
    }
    if (line.sweep && (line.setupOnly || line.maxSteps != kDefaultMaxSteps ||
                       line.pauseMs != kDefaultPauseMs || line.frameStep != 1)) {
        throw Error(QT_TRANSLATE_NOOP("CommandLine",
                                      "--sweep draws whole curves, not a run: it cannot be "
                                      "combined with --setup-only, --max-steps, --pause or "
                                      "--frame-step"),
                    {});
    }
    if (line.explain && (line.mode != Mode::Render || animation)) {
        throw Error(
            QT_TRANSLATE_NOOP("CommandLine", "--explain needs --render FILE.png or FILE.svg"), {});
    }
    // Says only that the file is no animation. A name such as "a.txt" counts as a picture here and
    // is refused further down, by the test of the four endings.
    const bool picture = line.mode == Mode::Render && !animation;
    if ((line.posterSize != 0 || line.lineWidth != 0) && (!picture || line.plotter)) {
        throw Error(QT_TRANSLATE_NOOP("CommandLine",
                                      "%1 needs --render FILE.png or FILE.svg, without --plotter"),
                    {line.posterSize != 0 ? "--size" : "--line-width"});
    }
    if (!line.page.empty() && !line.plotter) {
        throw Error(QT_TRANSLATE_NOOP("CommandLine", "--page needs --plotter"), {});
    }
    if (line.plotter && (line.mode != Mode::Render || !hasSuffix(line.renderFile, ".svg"))) {
        throw Error(QT_TRANSLATE_NOOP("CommandLine", "--plotter needs --render FILE.svg"), {});
    }
    if (line.plotter && (line.setupOnly || line.explain)) {
        throw Error(QT_TRANSLATE_NOOP(
                        "CommandLine",
                        "%1 cannot be combined with --plotter: its page holds only the curve"),
                    {line.setupOnly ? "--setup-only" : "--explain"});
    }
    // Stands after the more particular tests, so --plotter with "a.txt" gets the message that asks
    // for .svg rather than this general one.
    if (line.mode == Mode::Render && !hasSuffix(line.renderFile, ".png") &&
        !hasSuffix(line.renderFile, ".svg") && !animation) {
        throw Error(QT_TRANSLATE_NOOP(
                        "CommandLine",
                        "--render \"%1\": the file name must end in .png, .svg, .gif or .mp4"),
                    {line.renderFile});
    }

    // A reference, so the upper bound and the fitted window below are written straight into line.
    PanelSettings& s = line.settings;
    // Without a file the fields are checked whether typed, from an example, from the gears or left
    // at their defaults. With a file, those typed after it are checked and the picture's own are
    // passed over.
    const auto check = [&](std::string_view option, const std::string& text, bool asSpeed) {
        if (!fromFile || given.count(std::string(option)) != 0) {
            checkReads(option, text, asSpeed);
        }
    };
    for (const FieldRow& row : fieldTable()) {
        // y2 has no option and is left out; if a bound was typed, its text is made anew below.
        if (!row.option.empty()) {
            check(row.option, s.*row.member, readsAsSpeed(row.field));
        }
    }
    // As leaving a bound's field does in the panel; untouched bounds keep the
    // panel's initial upper bound text.
    if (boundsGiven) {
        // The plane is square, so equal scales make the window as high as it is wide: x1 -40, x2
        // 40 and y1 -20 call for an upper bound of 60. A bound taken from a picture has not been
        // checked above and may fail to read here, which is why the error is caught again.
        try {
            s.y2 = formatTwoDecimals(linkedY2(readField(s.x1), readField(s.x2), readField(s.y1),
                                              kPlaneSize, kPlaneSize));
        } catch (const FloatError& e) {
            throw Error(
                QT_TRANSLATE_NOOP("CommandLine", "the upper bound from --x1, --x2, --y1: %1"),
                {e.what()});
        }
    }
    // Last, because the window depends on the final radii, pen and switches. It also replaces
    // bounds that were typed, so an upper bound derived just above does not survive a fit.
    if (line.fit) {
        const WindowFit fit = fitWindow(s, kPlaneSize, kPlaneSize);
        if (!fit.fits()) {
            throw Error::withReason(QT_TRANSLATE_NOOP("CommandLine", "--fit: %1"),
                                    fit.problemPhrase);
        }
        s = fit.appliedTo(s);
        line.settingsGiven = true;
    }
    return line;
}

namespace {

// The usage text's width, and where an option's description starts.
constexpr std::size_t kUsageWidth = 79;
// Counted from 0: twenty columns stand before the description.
constexpr std::size_t kDescriptionColumn = 20;

// Joins the words of a phrase that a line break must not part, such as
// "(default 4)"; fill() turns it back into a blank.
constexpr char kKeepTogether = '\x1f';

// How many columns a text takes: a translation's letters take one each,
// however many bytes UTF-8 gives them.
std::size_t columns(std::string_view text) {
    // Counts the bytes that begin a character. In UTF-8 the following bytes have the form
    // 10xxxxxx, which the mask 0xC0 reduces to 0x80. An e with an acute accent is the bytes C3 A9:
    // C3 gives C0 and counts, A9 gives 80 and does not, so the letter takes one column.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// text filled to the usage text's width after head, the lines after the
// first indented by indent blanks.
std::string fill(std::string head, std::string_view text, std::size_t indent) {
    // Goes on counting from the end of head, so the first line has less room when head is long.
    // head brings its own blanks, as none is put before the first word.
    std::size_t column = columns(head);
    std::string out = std::move(head);
    bool first = true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Without a further blank find() gives npos, and min() turns that into the end of the
        // text. pos then moves one past the end, which finishes the loop.
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        std::string word(text.substr(pos, end - pos));
        pos = end + 1;
        const std::size_t width = columns(word);
        // The 1 is the blank before the word. At column 74 a word of four columns ends at 79 and
        // still fits; one of five goes to the next line. The first word is never moved, and a word
        // wider than the line runs over it, since words are not split.
        if (!first && column + 1 + width > kUsageWidth) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (!first) {
            out += ' ';
            ++column;
        }
        column += width;
        // Done after the split, so that these blanks could not serve as places to break. The mark
        // takes one column like the blank it becomes, so the width measured above still holds.
        std::replace(word.begin(), word.end(), kKeepTogether, ' ');
        out += word;
        first = false;
    }
    return out + "\n";
}

// One option: its name and value, then its description, the lines after the
// first indented to the description's column, so that a line starting with
// two blanks and a dash names an option.
std::string optionLines(std::string_view name, std::string_view value, std::string_view text) {
    // Two blanks open the line. "  --x1 NUMBER" takes 13 columns and gets 7 blanks, so the
    // description starts at column 20. "  --worksheet FILE.pdf" takes 22, already past that
    // column, and gets the one blank that parts them; its further lines are still indented by 20.
    std::string head = "  " + std::string(name);
    if (!value.empty()) {
        head += " " + std::string(value);
    }
    const std::size_t width = columns(head);
    head.append(std::max(width + 1, kDescriptionColumn) - width, ' ');
    return fill(std::move(head), text, kDescriptionColumn);
}

// A text of the usage text in the desktop's language: the catalogue's, once
// one is loaded, else the source's own English.
std::string translated(std::string_view text) {
    // A switch has no value and some texts may be empty; they need no lookup. The copy gives the
    // terminating null that translate() needs and a string_view does not promise.
    if (text.empty()) {
        return {};
    }
    return QCoreApplication::translate("CommandLine", std::string(text).c_str()).toStdString();
}

// A field as the usage text names it: its caption in quotes, and which of
// the two fields sharing it.
std::string quotedLabel(const FieldRow& row) {
    // X1 gives "x" in quotes followed by a comma and left field, R just its caption in quotes. It
    // is the counterpart of fieldLabel(), with quotes and in the desktop's language.
    std::string label = "\"" + FieldTexts::caption(row).toStdString() + "\"";
    if (!row.place.empty()) {
        label += ", " + FieldTexts::place(row).toStdString();
    }
    return label;
}

// A field's entry: its label, meaning and default.
std::string fieldDescription(const FieldRow& row) {
    std::string def = translated(QT_TRANSLATE_NOOP("CommandLine", "(default %1)"));
    // Works on the pattern before the value goes in, so the blanks that tie the phrase together
    // are those of the translation. If a translation lacks the %1, the phrase is printed without a
    // value.
    std::replace(def.begin(), def.end(), ' ', kKeepTogether);
    const std::size_t at = def.find("%1");
    if (at != std::string::npos) {
        def.replace(at, 2, defaultFieldText(row.field));
    }
    return quotedLabel(row) + ": " + FieldTexts::meaning(row).toStdString() + " " + def;
}

// The text with its %1 replaced by arg.
std::string withArg(std::string text, const std::string& arg) {
    // Replaces the first %1 and no other. The result is not searched again, so an arg that itself
    // holds "%1" stays as it is.
    const std::size_t at = text.find("%1");
    if (at != std::string::npos) {
        text.replace(at, 2, arg);
    }
    return text;
}

} // namespace

// Put together anew at each call, so it follows the catalogue loaded at that moment. The opening
// paragraphs carry their own line breaks and skip fill(), so a translation has to break its lines
// itself; the entries of the options are wrapped here.
std::string CommandLine::usageText(std::string_view program) {
    const std::string p(program);
    std::string out =
        withArg(translated(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [OPTION]... [PICTURE]\n")),
                p) +
        translated(QT_TRANSLATE_NOOP(
            "CommandLine",
            "Shows a circle rolling on a fixed circle and the curve its pen draws.\n"
            "Without --facts, --render, --worksheet or --list-examples the two windows\n"
            "open, their fields set by the options given. A PICTURE saved by the\n"
            "program (.png or .svg) gives its settings, as --settings PICTURE does\n"
            "where it stands.\n\n")) +
        translated(QT_TRANSLATE_NOOP(
            "CommandLine",
            "The fields of the control panel, by their captions there. Each takes a\n"
            "number written as in the field: a \".\" for the decimal point, an\n"
            "exponent if you like (1.6e1).\n"));
    for (const FieldRow& row : fieldTable()) {
        if (!row.option.empty()) {
            out += optionLines(row.option, kFieldValue, fieldDescription(row));
        }
    }
    // A second walk for fields without an option, which is y2. It becomes a sentence from the left
    // margin, not an entry, so it does not look like something that can be typed.
    for (const FieldRow& row : fieldTable()) {
        if (row.option.empty()) {
            out += fill("",
                        withArg(translated(QT_TRANSLATE_NOOP("CommandLine", "%1, has no option:")),
                                quotedLabel(row)) +
                            " " + FieldTexts::meaning(row).toStdString() + ".",
                        0);
        }
    }
    out +=
        "\n" +
        translated(QT_TRANSLATE_NOOP("CommandLine", "The switches, and what the program does:")) +
        "\n";
    // Printed in the table's order, so moving a row in kOptions moves it here too.
    for (const Option& o : kOptions) {
        out += optionLines(o.name, o.value, translated(o.help));
    }
    // The sample commands stay outside the translated texts, since option names are the same in
    // every language; the program's name comes from the caller.
    out +=
        "\n" + translated(QT_TRANSLATE_NOOP("CommandLine", "Examples:")) +
        "\n"
        "  " +
        p + " --render curve.png\n  " + p + " -R 16 -r 6.4 --turns 100 --render long.svg\n  " + p +
        " --settings curve.png --inside --render inside.png\n  " + p +
        " --example astroid --render astroid.png\n  " + p +
        " --gears 96/30 --inside --render gears.png\n  " + p +
        " --sweep pen:0.2:2 --frames 30 --render sweep.gif\n\n" +
        translated(QT_TRANSLATE_NOOP(
            "CommandLine", "Exit status: 0 done, 1 the calculation failed, the run passes\n"
                           "--max-steps, the file could not be written or the windows could not\n"
                           "start, 2 the command line could not be followed.\n"));
    return out;
}

} // namespace app
