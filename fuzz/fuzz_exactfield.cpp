// The facts' exact reading of a field text against the panel's own: both
// start from the same scan, so they must agree on which texts fail and how,
// which are malformed, which read as zero, and on the sign; and the panel's
// 64-bit value must be the exact decimal rounded, within the rounding the
// panel's reader is allowed.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "ControlPanel/FieldText.h"
#include "CurveFacts/ExactField.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Exactly the input's bytes on the heap: any read past them is reported.
    std::unique_ptr<char[]> buffer(new char[size]);
    if (size != 0) {
        std::memcpy(buffer.get(), data, size);
    }
    const std::string_view text(buffer.get(), size);

    const ExactField exact = readExactField(text);
    double rounded = 0;
    try {
        rounded = readField(text);
    } catch (const FloatError& e) {
        FUZZ_CHECK(!exact.reads() && exact.failure == e.what(),
                   "the panel fails with '%s', the exact reading with '%s'", e.what(),
                   exact.failure.c_str());
        return 0;
    }
    FUZZ_CHECK(exact.reads(), "the panel reads %a, the exact reading fails with '%s'", rounded,
               exact.failure.c_str());
    FUZZ_CHECK(exact.malformed == (parseFieldText(text).badChar != std::string_view::npos),
               "malformed for the exact reading: %d, for the panel: the opposite",
               int(exact.malformed));
    FUZZ_CHECK(exact.value.get_den() > 0 && exact.value == mpq_class(exact.value.get_str()),
               "the exact value %s is not in lowest terms", exact.value.get_str().c_str());

    if (exact.underflow) {
        FUZZ_CHECK(rounded == 0 && exact.value == 0, "underflow, yet the panel reads %a", rounded);
        return 0;
    }
    FUZZ_CHECK((rounded == 0) == (exact.value == 0), "the panel reads %a, the exact value is %s",
               rounded, exact.value.get_str().c_str());
    if (rounded == 0) {
        return 0;
    }
    FUZZ_CHECK(std::signbit(rounded) == (sgn(exact.value) < 0),
               "the panel reads %a, the exact value is %s", rounded, exact.value.get_str().c_str());

    // The panel's extended reading is within 1e-15 of the decimal, then
    // rounded once more to 64 bits; below the normal range a unit of the last
    // place is the whole error.
    const mpq_class error = abs(mpq_class(rounded) - exact.value);
    const mpq_class bound =
        abs(exact.value) * mpq_class(2, 1000000000000000) + mpq_class(DBL_TRUE_MIN);
    FUZZ_CHECK(error <= bound, "the panel reads %a, too far from the exact value %.200s", rounded,
               exact.value.get_str().c_str());
    return 0;
}
