// Command lines as anyone may type them, the arguments split at NUL bytes as
// the system passes them. Parsing must end in a command line or in its own
// error with a reason, never in any other exception; and a line it accepts,
// written back as options, must parse to the same settings, mode and render
// options.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "app/CommandLine.h"

namespace {

using app::CommandLine;

// What a picture named on the command line gives: a name starting with "!"
// cannot be read, any other holds its name as the fixed radius, a text the
// command line itself would refuse.
int g_loads = 0;
PanelSettings load(const std::string& path) {
    ++g_loads;
    if (path.empty() || path[0] == '!') {
        throw CommandLine::Error("\"" + path + "\" cannot be read");
    }
    PanelSettings s;
    s.bigR = path;
    return s;
}

struct Outcome {
    bool accepted = false;
    CommandLine line;
    std::string error;
};

Outcome parse(const std::vector<std::string>& args) {
    Outcome out;
    try {
        out.line = CommandLine::parse(args, load);
        out.accepted = true;
    } catch (const CommandLine::Error& e) {
        out.error = e.what();
        FUZZ_CHECK(!out.error.empty(), "a refusal without a reason");
    } catch (const std::exception& e) {
        FUZZ_CHECK(false, "parse threw '%s', not its own error", e.what());
    }
    return out;
}

bool sameLine(const CommandLine& a, const CommandLine& b) {
    return a.mode == b.mode && a.settings == b.settings && a.renderFile == b.renderFile &&
           a.setupOnly == b.setupOnly && a.maxSteps == b.maxSteps;
}

// The options that give `line` from nothing: every field that differs from the
// panel's own, and the bounds whenever the upper one was derived from them
// (an example's upper bound is the one its bounds give).
std::vector<std::string> writtenBack(const CommandLine& line) {
    const PanelSettings defaults;
    const PanelSettings& s = line.settings;
    std::vector<std::string> args;
    if (s.y2 != defaults.y2) {
        args.insert(args.end(), {"--x1=" + s.x1, "--x2=" + s.x2, "--y1=" + s.y1});
    }
    if (s.bigR != defaults.bigR) {
        args.insert(args.end(), {"-R", s.bigR});
    }
    if (s.smallR != defaults.smallR) {
        args.insert(args.end(), {"-r", s.smallR});
    }
    if (s.pen != defaults.pen) {
        args.push_back("--pen=" + s.pen);
    }
    if (s.turns != defaults.turns) {
        args.push_back("--turns=" + s.turns);
    }
    if (s.speed != defaults.speed) {
        args.push_back("--speed=" + s.speed);
    }
    if (s.inside) {
        args.push_back("--inside");
    }
    if (s.clockwise) {
        args.push_back("--clockwise");
    }
    if (s.solid) {
        args.push_back("--solid");
    }
    if (line.mode == CommandLine::Mode::Facts) {
        args.push_back("--facts");
    }
    if (line.mode == CommandLine::Mode::ListExamples) {
        args.push_back("--list-examples");
    }
    if (line.mode == CommandLine::Mode::Render) {
        args.push_back("--render=" + line.renderFile);
    }
    if (line.setupOnly) {
        args.push_back("--setup-only");
    }
    if (line.maxSteps != CommandLine::kDefaultMaxSteps) {
        args.push_back("--max-steps=" + std::to_string(line.maxSteps));
    }
    return args;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    if (size != 0) {
        std::string current;
        for (std::size_t i = 0; i < size; ++i) {
            if (data[i] == 0) {
                args.push_back(current);
                current.clear();
            } else {
                current += char(data[i]);
            }
        }
        args.push_back(current);
    }

    g_loads = 0;
    const Outcome first = parse(args);
    const bool loaded = g_loads != 0;
    const Outcome second = parse(args);
    FUZZ_CHECK(first.accepted == second.accepted && first.error == second.error &&
                   (!first.accepted || sameLine(first.line, second.line)),
               "two parses of the same %zu arguments differ", args.size());
    if (!first.accepted) {
        return 0;
    }
    const CommandLine& line = first.line;
    FUZZ_CHECK(line.mode != CommandLine::Mode::Render || line.renderFile.size() > 4,
               "a render without a file name");
    // Help and version stop reading; a picture's texts are its own and need
    // not pass the command line's check.
    if (line.mode == CommandLine::Mode::Help || line.mode == CommandLine::Mode::Version || loaded) {
        return 0;
    }
    const std::vector<std::string> again = writtenBack(line);
    const Outcome reparsed = parse(again);
    FUZZ_CHECK(reparsed.accepted, "the line written back is refused: %s", reparsed.error.c_str());
    FUZZ_CHECK(sameLine(reparsed.line, line), "the line written back parses differently");
    FUZZ_CHECK(line.settingsGiven || !reparsed.line.settingsGiven,
               "settings given by a line written from none");
    return 0;
}
