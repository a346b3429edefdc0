#include "CurveFacts/FactsText.h"

namespace {

// A number of hundreds of digits says nothing more than its size.
std::string readable(const std::string& digits) {
    constexpr std::size_t kLongest = 24;
    if (digits.size() <= kLongest) {
        return digits;
    }
    return digits.substr(0, 6) + "..." + digits.substr(digits.size() - 3) + " (" +
           std::to_string(digits.size()) + " digits)";
}

std::string plural(std::uint64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::vector<FactLine> curveFactsLines(const CurveFacts& f, const PanelSettings& s) {
    std::vector<FactLine> lines;
    auto add = [&lines](const char* key, std::string text) {
        lines.push_back({key, std::move(text)});
    };
    const char* sw = s.clockwise ? " -" : " +";
    std::string turning;
    switch (f.turning) {
    case CurveFacts::Turning::CounterClockwise:
        turning = s.clockwise ? "turning counter-clockwise (\" -\" with a negative speed)"
                              : "turning counter-clockwise (+)";
        break;
    case CurveFacts::Turning::Clockwise:
        turning = s.clockwise ? "turning clockwise (-)"
                              : "turning clockwise (\" +\" with a negative speed)";
        break;
    case CurveFacts::Turning::Still:
        turning = std::string("not turning: speed ") + (s.speed.empty() ? "empty" : s.speed) +
                  " with \"" + sw + "\"";
        break;
    }
    add("setting", std::string(s.inside ? "Inside" : "Outside") + ", " + turning + ".");
    if (f.hasShape()) {
        add("ratio", "R / r = " + readable(f.ratio.substr(0, f.ratio.find('/'))) + " / " +
                         readable(f.ratio.substr(f.ratio.find('/') + 1)) + " in lowest terms.");
        std::string lobes = (f.lobes == "1" ? "1 lobe" : readable(f.lobes) + " lobes");
        switch (f.kind) {
        case CurveFacts::Kind::Loops:
            lobes += ", each a loop (" + f.kindReason + ").";
            break;
        case CurveFacts::Kind::Cusps:
            lobes += ", each ending in a cusp (" + f.kindReason + ").";
            break;
        case CurveFacts::Kind::Waves:
            lobes += ", each a smooth wave (" + f.kindReason + ").";
            break;
        case CurveFacts::Kind::Circle:
            lobes = "No lobes: the pen at the wheel's centre draws a circle.";
            break;
        case CurveFacts::Kind::Point:
            lobes = "No lobes: inside with R = r the pen stays at one point.";
            break;
        }
        add("lobes", lobes);
        add("close", f.closes
                         ? "The curve closes after " + plural(f.turnsToClose, "turn", "turns") +
                               " round the fixed circle."
                         : "The curve does not close within 10^9 turns.");
        if (f.inTeeth()) {
            const std::string g = std::to_string(f.sharedTeeth);
            add("teeth", "In teeth (one tooth, one unit): a wheel of " +
                             std::to_string(f.wheelTeeth) + " teeth " +
                             (s.inside ? "inside" : "outside") + " a ring of " +
                             std::to_string(f.ringTeeth) + ", sharing " + g + ": " +
                             std::to_string(f.ringTeeth) + " / " + g + " = " + f.lobes +
                             (f.lobes == "1" ? " lobe" : " lobes") + ", closed after " +
                             std::to_string(f.wheelTeeth) + " / " + g + " = " +
                             plural(f.turnsToClose, "turn", "turns") + " round the ring.");
        }
        if (!f.name.empty()) {
            add("name", "Special curve: " + f.name + ". " + f.nameSentence);
        }
        std::string wheel = "The wheel turns " + readable(f.wheelTurnsPerTrip) +
                            (f.wheelTurnsPerTrip == "1" ? " time" : " times") +
                            " about its own centre on each trip round the fixed circle";
        if (!f.wheelTurns.empty()) {
            wheel += ", " + readable(f.wheelTurns) + " over the course";
        }
        add("wheelTurns", wheel + ".");
        add("equation",
            "With t the angle of the wheel's centre round the fixed one: " + f.equation + ".");
    } else {
        add("problem", f.shapeProblem);
    }

    if (!f.hasRun()) {
        add("steps", f.runProblem);
    } else if (f.run.end == RunSteps::End::Fails) {
        add("steps", "\"Start\" stops at its first step: " + f.run.failure + ".");
    } else if (f.run.end == RunSteps::End::NeverEnds) {
        add("steps", "\"Start\" never ends: the rolled arc stops growing before the course is "
                     "covered.");
    } else {
        add("steps", "\"Start\" makes " + plural(f.run.steps, "step", "steps") + ".");
    }
    if (f.hasStepsToClose) {
        add("stepsToClose",
            "One closed curve takes " + plural(f.stepsToClose, "step", "steps") + ".");
    }
    const std::string n = "No of Turn = " + s.turns;
    switch (f.coverage) {
    case CurveFacts::Coverage::Closes:
        add("coverage", n + " closes the curve.");
        break;
    case CurveFacts::Coverage::FallsShort:
        add("coverage", n + " falls short: it draws " + f.timesDrawn + " of the closed curve.");
        break;
    case CurveFacts::Coverage::MoreThanOnce:
        add("coverage", n + " draws the closed curve " + f.timesDrawn + " times.");
        break;
    case CurveFacts::Coverage::NoTurns:
        add("coverage", n + ": \"Start\" makes a single step.");
        break;
    case CurveFacts::Coverage::Unknown:
        break;
    }
    for (const std::string& note : f.notes) {
        add("note", note);
    }
    return lines;
}

std::string curveFactsSummary(const CurveFacts& facts, const PanelSettings& settings) {
    std::string summary;
    for (const FactLine& line : curveFactsLines(facts, settings)) {
        if (line.key == "lobes" || line.key == "close" || line.key == "name" ||
            line.key == "problem") {
            summary += (summary.empty() ? "" : " ") + line.text;
        }
    }
    return summary;
}
