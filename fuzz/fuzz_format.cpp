// The upper y bound's writer on any finite double: the text has one of the
// two documented shapes and reads back, through the field reader, close to
// the value it was written from.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ControlPanel/FieldText.h"
#include "FuzzCheck.h"

namespace {

bool allDigits(const std::string& s, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (s[i] < '0' || s[i] > '9') {
            return false;
        }
    }
    return from < to;
}

// " d.dE+dddd" or "-d.dE+dddd".
void checkExponentForm(double v, const std::string& s) {
    FUZZ_CHECK(s.size() == 10 && (s[0] == ' ' || s[0] == '-') && s[0] == (v < 0 ? '-' : ' ') &&
                   s[1] >= '1' && s[1] <= '9' && s[2] == '.' && allDigits(s, 3, 4) && s[4] == 'E' &&
                   s[5] == '+' && allDigits(s, 6, 10),
               "%a written as '%s'", v, s.c_str());
}

// "[-]digits.dd" with no leading zero but the units.
void checkFixedForm(double v, const std::string& s) {
    const std::size_t start = s[0] == '-' ? 1 : 0;
    const std::size_t point = s.size() - 3;
    FUZZ_CHECK(s.size() >= start + 4 && s[point] == '.' && allDigits(s, start, point) &&
                   allDigits(s, point + 1, s.size()) && (s[start] != '0' || point == start + 1),
               "%a written as '%s'", v, s.c_str());
    FUZZ_CHECK(start == 0 || v < 0, "%a written with a minus: '%s'", v, s.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) {
        return 0;
    }
    double v = 0;
    std::memcpy(&v, data, sizeof v);
    if (!std::isfinite(v)) {
        return 0;
    }

    const std::string s = formatTwoDecimals(v);
    FUZZ_CHECK(s == formatTwoDecimals(v), "two writings of %a differ", v);
    const bool exponentForm = std::fabs(v) >= std::ldexp(1.0, 120);
    if (exponentForm) {
        checkExponentForm(v, s);
    } else {
        checkFixedForm(v, s);
    }

    const FieldValue back = parseFieldText(s);
    FUZZ_CHECK(back.badChar == std::string_view::npos, "'%s' written for %a does not read back",
               s.c_str(), v);
    const long double x = v;
    const long double error = std::fabs(back.value - x);
    if (exponentForm) {
        // Two significant digits, the third alone deciding the rounding: the
        // written mantissa is off by less than 0.05 of a unit of the leading
        // digit, and the leading digit is at least 1, hence 5 % at most.
        FUZZ_CHECK(error <= 0.05L * std::fabs(x), "'%s' reads back as %Lg for %a", s.c_str(),
                   back.value, v);
    } else {
        // Hundredths, halves away from zero: 0.005 at most, plus the reader's
        // own rounding at 64 bits, a few units of 2^-64 of the value (the
        // digits of a large value take a few roundings to accumulate).
        const long double readerSlack =
            std::fabs(x) * (std::fabs(v) >= 1e12 ? 1e-15L : std::ldexp(1.0L, -62));
        FUZZ_CHECK(error <= 0.005L + readerSlack, "'%s' reads back as %La for %a (off %Lg)",
                   s.c_str(), back.value, v, error);
    }
    return 0;
}
