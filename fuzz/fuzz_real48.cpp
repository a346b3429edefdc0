// The 6-byte real on any finite extended value: it overflows exactly where
// rounding to 40 bits leaves the format, becomes zero exactly below its
// smallest magnitude, and otherwise keeps the value to half a unit of its
// last place. Its own bytes survive the way out and back in.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "ControlPanel/Real48.h"
#include "FuzzCheck.h"

namespace {

// A canonical extended value from 10 bytes: the explicit integer bit is set
// exactly when the exponent is not zero, as every arithmetic result has it
// (the other encodings are invalid operands to the FPU, not numbers).
bool extendedFrom(const std::uint8_t* p, Ext& out) {
    std::uint64_t significand = 0;
    std::memcpy(&significand, p, 8);
    const unsigned signExponent = p[8] | (p[9] << 8);
    const unsigned exponent = signExponent & 0x7FFF;
    if (exponent == 0x7FFF) {
        return false;
    }
    const std::uint64_t integerBit = std::uint64_t{1} << 63;
    significand = exponent != 0 ? (significand | integerBit) : (significand & ~integerBit);
    unsigned char raw[sizeof(Ext)] = {};
    std::memcpy(raw, &significand, 8);
    raw[8] = static_cast<unsigned char>(signExponent);
    raw[9] = static_cast<unsigned char>(signExponent >> 8);
    std::memcpy(&out, raw, sizeof out);
    return true;
}

void checkFromExtended(Ext x) {
    // The largest 6-byte real is (2^40 - 1) 2^87; half its last unit above
    // it, rounding goes up to 2^127, which the format cannot hold.
    const Ext overflowFrom = std::ldexp(1.0L, 127) - std::ldexp(1.0L, 86);
    // The smallest is 2^-128; half a unit of 2^-169 below it rounds up to it.
    const Ext zeroBelow = std::ldexp(1.0L, -128) - std::ldexp(1.0L, -169);
    const Ext magnitude = std::fabs(x);

    Real48 r;
    try {
        r = Real48::fromExtended(x);
    } catch (const FloatError& e) {
        FUZZ_CHECK(fuzz::isOverflowError(e), "%La threw '%s'", x, e.what());
        FUZZ_CHECK(magnitude >= overflowFrom, "%La overflowed", x);
        return;
    }
    FUZZ_CHECK(magnitude < overflowFrom, "%La did not overflow", x);
    FUZZ_CHECK(r == Real48::fromExtended(x), "two conversions of %La differ", x);

    const Ext y = r.toExtended();
    if (magnitude < zeroBelow) {
        FUZZ_CHECK(r == Real48{}, "%La is below the range but not the zero bytes", x);
        return;
    }
    FUZZ_CHECK(y != 0 && std::signbit(y) == std::signbit(x), "%La stored as %La", x, y);
    FUZZ_CHECK(std::fabs(y - x) <= std::ldexp(magnitude, -40), "%La stored as %La", x, y);
    // The stored value has only 40 significant bits: it converts to itself.
    FUZZ_CHECK(Real48::fromExtended(y) == r, "%La stored as %La does not convert back", x, y);
}

// Every byte pattern with a non-zero exponent byte is a value of its own;
// with a zero exponent byte only the all-zero pattern is canonical.
void checkBytes(const std::uint8_t* p) {
    std::array<std::uint8_t, 6> bytes{};
    std::memcpy(bytes.data(), p, bytes.size());
    if (bytes[0] == 0) {
        const Ext zero = Real48::fromBytes(bytes).toExtended();
        FUZZ_CHECK(zero == 0 && !std::signbit(zero), "zero exponent byte read as %La", zero);
        bytes = {};
    }
    const Ext value = Real48::fromBytes(bytes).toExtended();
    const Real48 back = Real48::fromExtended(value);
    FUZZ_CHECK(back.bytes() == bytes,
               "%02x %02x %02x %02x %02x %02x read as %La and stored differently", bytes[0],
               bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Ext x = 0;
    if (size >= 10 && extendedFrom(data, x)) {
        checkFromExtended(x);
    }
    if (size >= 16) {
        checkBytes(data + 10);
    }
    return 0;
}
