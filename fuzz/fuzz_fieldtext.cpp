// Field texts as anyone may type them: every byte sequence must read without
// touching memory past its end, the same way every time, failing only with an
// overflow, and agreeing with the C library wherever the text is a number.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "ControlPanel/FieldText.h"
#include "FuzzCheck.h"

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Empty when the reading threw the overflow.
using Outcome = std::optional<FieldValue>;

Outcome parse(std::string_view text) {
    try {
        return parseFieldText(text);
    } catch (const FloatError& e) {
        FUZZ_CHECK(fuzz::isOverflowError(e), "threw '%s' for a %zu-byte text", e.what(),
                   text.size());
        return std::nullopt;
    }
}

bool sameOutcome(const Outcome& a, const Outcome& b, std::size_t badCharShift) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    if (!a) {
        return true;
    }
    const std::size_t expectedBad = a->badChar == npos ? npos : a->badChar + badCharShift;
    return sameExt(a->value, b->value) && b->badChar == expectedBad;
}

std::string withPrefix(std::string_view prefix, std::string_view text) {
    std::string s(prefix);
    s += text;
    return s;
}

// The leading number part as the C library sees it: blanks, a sign, then
// digits with at most one point. Returns its digits and whether the sign
// was a minus.
struct MantissaRun {
    std::string digits;
    bool negative = false;
};

MantissaRun mantissaRun(std::string_view text) {
    MantissaRun run;
    std::size_t i = text.find_first_not_of(' ');
    if (i == npos) {
        return run;
    }
    if (text[i] == '+' || text[i] == '-') {
        run.negative = text[i] == '-';
        ++i;
    }
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            run.digits += text[i];
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    return run;
}

// From this many significant digits the mantissa alone is beyond the
// extended range (about 1.19e4932), whatever exponent follows.
constexpr std::size_t kOverflowingDigits = 4933;

std::size_t significantDigits(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == npos ? 0 : digits.size() - first;
}

// A well-formed text, or one that overflowed, against strtold.
void checkAgainstLibrary(std::string_view text, const Outcome& out) {
    const MantissaRun run = mantissaRun(text);
    if (!out && significantDigits(run.digits) >= kOverflowingDigits) {
        return;
    }
    if (run.digits.empty()) {
        FUZZ_CHECK(out && out->value == 0 && std::signbit(out->value) == run.negative,
                   "a text without digits does not read as a signed zero");
        return;
    }
    const std::string copy(text);
    char* end = nullptr;
    const long double ref = std::strtold(copy.c_str(), &end);
    FUZZ_CHECK(end == copy.c_str() + copy.size(),
               "'%.80s' is well-formed, or overflowed, but is no whole number to strtold",
               copy.c_str());

    const long double nearMax = LDBL_MAX * (1 - 1e-15L);
    if (!out) {
        FUZZ_CHECK(std::fabs(ref) >= nearMax, "overflow for '%.80s' whose value is %Lg",
                   copy.c_str(), ref);
        return;
    }
    const long double v = out->value;
    FUZZ_CHECK(std::signbit(v) == run.negative, "sign lost for '%.80s'", copy.c_str());
    if (std::isinf(ref)) {
        FUZZ_CHECK(std::fabs(v) >= nearMax, "'%.80s' read as %Lg, not near the top", copy.c_str(),
                   v);
        return;
    }
    // Each appended digit and each power-of-ten step rounds once at 64 bits:
    // a few thousand such roundings stay far below 1e-15. Results in the
    // subnormal range round once more, by at most a unit of the last place.
    const long double tolerance = std::fabs(ref) * 1e-15L + 2 * LDBL_TRUE_MIN;
    FUZZ_CHECK(std::fabs(v - ref) <= tolerance, "'%.80s' read as %La, strtold gives %La",
               copy.c_str(), v, ref);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Exactly the input's bytes on the heap: any read past them is reported.
    std::unique_ptr<char[]> buffer(new char[size]);
    if (size != 0) {
        std::memcpy(buffer.get(), data, size);
    }
    const std::string_view text(buffer.get(), size);

    const Outcome first = parse(text);
    FUZZ_CHECK(sameOutcome(first, parse(text), 0), "two readings of the same text differ");
    FUZZ_CHECK(!first || first->badChar == npos || first->badChar <= size,
               "fault position %zu past the end of %zu bytes", first->badChar, size);

    // Leading blanks are skipped whatever follows; a fault moves with them.
    for (std::string_view blanks : {" ", "   "}) {
        FUZZ_CHECK(sameOutcome(first, parse(withPrefix(blanks, text)), blanks.size()),
                   "%zu leading blanks change the reading", blanks.size());
    }

    // readField is the extended reading stored as a double; it fails as the
    // reading does, or when a double cannot hold the result.
    try {
        const double d = readField(text);
        FUZZ_CHECK(first.has_value(), "readField succeeded where parseFieldText threw");
        const double expected = static_cast<double>(first->value);
        FUZZ_CHECK(std::memcmp(&d, &expected, sizeof d) == 0,
                   "readField gives %a for the extended %La", d, first->value);
    } catch (const FloatError& e) {
        FUZZ_CHECK(fuzz::isOverflowError(e), "readField threw '%s'", e.what());
        FUZZ_CHECK(!first || std::fabs(first->value) > DBL_MAX, "readField overflowed for %La",
                   first->value);
    }

    if (first && first->badChar != npos) {
        // A malformed text is worth its mantissa digits, unsigned, unscaled.
        const std::string digits = mantissaRun(text).digits;
        const Outcome plain = parse(digits);
        FUZZ_CHECK(plain && plain->badChar == npos && sameExt(plain->value, first->value),
                   "malformed text is not worth its digits '%.80s'", digits.c_str());
        return 0;
    }

    // A sign put in front of an unsigned text: '+' changes nothing, '-'
    // flips the sign bit and nothing else.
    if (text.empty() || (text[0] != ' ' && text[0] != '+' && text[0] != '-')) {
        FUZZ_CHECK(sameOutcome(first, parse(withPrefix("+", text)), 0), "'+' changes the reading");
        const Outcome minus = parse(withPrefix("-", text));
        FUZZ_CHECK(minus.has_value() == first.has_value(), "'-' changes whether it overflows");
        FUZZ_CHECK(!first || (minus->badChar == npos && sameExt(minus->value, -first->value)),
                   "'-' does not negate exactly");
    }

    checkAgainstLibrary(text, first);
    return 0;
}
