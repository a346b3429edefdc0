#include "CurveFacts/FactsJson.h"

// Written by hand rather than through a JSON library: the number of lobes is
// an exact integer of any length, which a library holding numbers as 64-bit
// reals would round. Each whole number is also given as a string of its
// digits ("lobesText", ...), since readers that hold numbers as 64-bit reals
// round any beyond 2^53; one beyond their range altogether (10^308) would
// make some refuse the whole line, so the number itself is null then.

namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0 when the
// byte there starts none: no overlong forms, no surrogates, nothing past
// U+10FFFF (the table of well-formed sequences in the Unicode standard).
std::size_t utf8Length(const std::string& text, std::size_t i) {
    const auto at = [&text](std::size_t k) {
        return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u;
    };
    const unsigned b0 = at(i);
    const auto cont = [](unsigned b, unsigned lo = 0x80, unsigned hi = 0xBF) {
        return b >= lo && b <= hi;
    };
    if (b0 < 0x80) {
        return 1;
    }
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        return cont(at(i + 1)) ? 2 : 0;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        const unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80;
        const unsigned hi = b0 == 0xED ? 0x9F : 0xBF;
        return cont(at(i + 1), lo, hi) && cont(at(i + 2)) ? 3 : 0;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        const unsigned lo = b0 == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = b0 == 0xF4 ? 0x8F : 0xBF;
        return cont(at(i + 1), lo, hi) && cont(at(i + 2)) && cont(at(i + 3)) ? 4 : 0;
    }
    return 0;
}

// A field can hold any bytes the command line or a picture gave it. JSON
// text must be UTF-8: each byte that is not part of a well-formed sequence
// becomes U+FFFD, and the control characters are escaped.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8Length(text, i);
        const auto u = static_cast<unsigned char>(text[i]);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        if (u == '"' || u == '\\') {
            out += '\\';
            out += text[i];
        } else if (u < 0x20 || u == 0x7F) {
            const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out.append(text, i, n);
        }
        i += n;
    }
    return out + "\"";
}

std::string orNull(bool present, const std::string& value) {
    return present ? value : "null";
}

std::string textOrNull(const std::string& text) {
    return text.empty() ? "null" : quoted(text);
}

// A whole number's digits as a JSON number, null where absent or beyond a
// 64-bit real's range.
std::string wholeNumber(bool present, const std::string& digits) {
    constexpr std::size_t kMostDigits = 308;
    return present && digits.size() <= kMostDigits ? digits : "null";
}

const char* erasedName(CurveFacts::Erased erased) {
    switch (erased) {
    case CurveFacts::Erased::Part:
        return "part";
    case CurveFacts::Erased::All:
        return "all";
    case CurveFacts::Erased::Broken:
        return "broken";
    case CurveFacts::Erased::None:
        break;
    }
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

// What drawing the run found: null where it was not drawn.
std::string drawingJson(const DrawingLoss& d) {
    switch (d.check) {
    case DrawingLoss::Check::NotMade:
        break;
    case DrawingLoss::Check::TooLong:
        return "{\"drawn\":false,\"stepLimit\":" + std::to_string(CurveFacts::kDrawnSteps) + "}";
    case DrawingLoss::Check::Made:
        return "{\"drawn\":true,\"tracePixels\":" + std::to_string(d.tracePixels) +
               ",\"lostPixels\":" + std::to_string(d.lostPixels) +
               ",\"lostAtCusps\":" + std::to_string(d.lostAtCusps) +
               ",\"shortCusps\":" + std::to_string(d.shortCusps) +
               ",\"lostInStretches\":" + std::to_string(d.lostInStretches) +
               ",\"circlePixels\":" + std::to_string(d.circlePixels) +
               ",\"circleHidden\":" + std::to_string(d.circleHidden) + "}";
    }
    return "null";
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

    const std::string stepsDigits = std::to_string(f.run.steps);
    const std::string closeDigits = std::to_string(f.stepsToClose);
    const bool exactClose = !f.exactStepsToClose.empty();
    const char* erased = erasedName(f.erased);

    std::string out = "{";
    out += "\"lobes\":" + wholeNumber(shape, f.lobes);
    out += ",\"turnsToClose\":" + orNull(shape && f.closes, std::to_string(f.turnsToClose));
    // No lobes, so no kind of lobe; "name" says what it is.
    const char* kind = lobeKindName(f.kind);
    out += ",\"kind\":" + orNull(shape && kind != nullptr, kind ? quoted(kind) : "");
    out += ",\"name\":" + textOrNull(f.name);
    out += ",\"steps\":" + wholeNumber(steps, stepsDigits);
    out += ",\"stepsToClose\":" + wholeNumber(f.hasStepsToClose, closeDigits);
    out += ",\"ratio\":" + orNull(shape, quoted(f.ratio));
    out += ",\"coverage\":" + orNull(coverage != nullptr, coverage ? quoted(coverage) : "");
    out += ",\"timesDrawn\":" + textOrNull(f.timesDrawn);
    out += std::string(",\"neverEnds\":") +
           (f.hasRun() && f.run.end == RunSteps::End::NeverEnds ? "true" : "false");
    out += ",\"problem\":" + textOrNull(f.shapeProblem);
    out += ",\"runProblem\":" + textOrNull(runProblem);
    out += ",\"notes\":" + notes;
    out += ",\"exactStepsToClose\":" + wholeNumber(exactClose, f.exactStepsToClose);
    out += ",\"stepsPerLobe\":" + textOrNull(f.stepsPerLobe);
    out += ",\"erased\":" + orNull(erased != nullptr, erased ? quoted(erased) : "");
    out += ",\"lobesText\":" + orNull(shape, quoted(f.lobes));
    out += ",\"stepsText\":" + orNull(steps, quoted(stepsDigits));
    out += ",\"stepsToCloseText\":" + orNull(f.hasStepsToClose, quoted(closeDigits));
    out += ",\"exactStepsToCloseText\":" + textOrNull(f.exactStepsToClose);
    std::string where = "[";
    for (const std::string& w : f.erasedWhere) {
        where += (where.size() > 1 ? "," : "") + quoted(w);
    }
    out += ",\"erasedWhere\":" + where + "]";
    out += ",\"drawing\":" + drawingJson(f.drawing);
    out += ",\"wheelTurns\":" + textOrNull(f.wheelTurns);
    out += ",\"equation\":" + textOrNull(f.equation);
    out += ",\"teeth\":" +
           orNull(f.inTeeth(), "{\"ring\":" + std::to_string(f.ringTeeth) +
                                   ",\"wheel\":" + std::to_string(f.wheelTeeth) +
                                   ",\"shared\":" + std::to_string(f.sharedTeeth) + "}");
    return out + "}";
}
