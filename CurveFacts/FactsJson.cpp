#include "CurveFacts/FactsJson.h"

// Written by hand rather than through a JSON library: the number of lobes is
// an exact integer of any length, which a library holding numbers as 64-bit
// reals would round.

namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string orNull(bool present, const std::string& value) {
    return present ? value : "null";
}

std::string textOrNull(const std::string& text) {
    return text.empty() ? "null" : quoted(text);
}

const char* kindName(CurveFacts::Kind kind) {
    switch (kind) {
    case CurveFacts::Kind::Loops:
        return "loops";
    case CurveFacts::Kind::Cusps:
        return "cusps";
    case CurveFacts::Kind::Waves:
        return "waves";
    case CurveFacts::Kind::Circle:
    case CurveFacts::Kind::Point:
        break;
    }
    // No lobes, so no kind of lobe; "name" says what it is.
    return nullptr;
}

const char* coverageName(CurveFacts::Coverage coverage) {
    switch (coverage) {
    case CurveFacts::Coverage::Closes:
        return "closes";
    case CurveFacts::Coverage::FallsShort:
        return "fallsShort";
    case CurveFacts::Coverage::MoreThanOnce:
        return "moreThanOnce";
    case CurveFacts::Coverage::NoTurns:
        return "noTurns";
    case CurveFacts::Coverage::Unknown:
        break;
    }
    return nullptr;
}

} // namespace

std::string curveFactsJson(const CurveFacts& f) {
    const bool shape = f.hasShape();
    const bool steps = f.hasRun() && f.run.end == RunSteps::End::Steps;
    std::string runProblem = f.runProblem;
    if (runProblem.empty() && f.run.end == RunSteps::End::Fails) {
        runProblem = "The run stops at its first step: " + f.run.failure + ".";
    }
    const char* coverage = coverageName(f.coverage);
    std::string notes = "[";
    for (const std::string& n : f.notes) {
        notes += (notes.size() > 1 ? "," : "") + quoted(n);
    }
    notes += "]";

    std::string out = "{";
    out += "\"lobes\":" + orNull(shape, f.lobes);
    out += ",\"turnsToClose\":" + orNull(shape && f.closes, std::to_string(f.turnsToClose));
    const char* kind = kindName(f.kind);
    out += ",\"kind\":" + orNull(shape && kind != nullptr, kind ? quoted(kind) : "");
    out += ",\"name\":" + textOrNull(f.name);
    out += ",\"steps\":" + orNull(steps, std::to_string(f.run.steps));
    out += ",\"stepsToClose\":" + orNull(f.hasStepsToClose, std::to_string(f.stepsToClose));
    out += ",\"ratio\":" + orNull(shape, quoted(f.ratio));
    out += ",\"coverage\":" + orNull(coverage != nullptr, coverage ? quoted(coverage) : "");
    out += ",\"timesDrawn\":" + textOrNull(f.timesDrawn);
    out += std::string(",\"neverEnds\":") +
           (f.hasRun() && f.run.end == RunSteps::End::NeverEnds ? "true" : "false");
    out += ",\"problem\":" + textOrNull(f.shapeProblem);
    out += ",\"runProblem\":" + textOrNull(runProblem);
    out += ",\"notes\":" + notes;
    return out + "}";
}
