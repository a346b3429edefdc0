/*
 * Does 80-bit extended arithmetic in integers, following the x87 rules for special values. An
 * operation first classifies its operands and settles invalid encodings, NaNs, infinities and
 * zeros; only then may it unpack, since unpacking needs a finite non-zero value. It next forms a
 * 128-bit result whose top bit is set, with a sticky flag for anything non-zero below, and
 * roundPack rounds that once to 64 bits and encodes it. Conversions to double and to integers work
 * on the unpacked form directly, and the functions ending in InParts wrap the same operations for
 * values passed as two integers.
 */
#include "Extended/Float80.h"

#include <cmath>
#include <cstring>

namespace {

using U128 = unsigned __int128;

constexpr int kBias = Float80::kExponentBias;
constexpr std::uint16_t kMaxBiased = Float80::kExponentMask;
constexpr std::uint64_t kIntegerBit = Float80::kIntegerBit;

// The value every invalid operation gives: negative, quiet, no payload.
constexpr Float80 kIndefinite = Float80::fromBits(0xFFFF, kIntegerBit | Float80::kQuietBit);

// Unsupported covers encodings with a non-zero exponent field but a clear integer bit. Arithmetic
// tests for it before NaN, so such an operand gives the indefinite value even beside a NaN.
enum class Class { Zero, Finite, Infinity, NaN, Unsupported };

// A finite non-zero value as significand x 2^exponent with the significand's
// top bit set, whatever its encoding (subnormals are normalized here).
struct Unpacked {
    bool negative;
    // The weight of the significand's lowest bit, not of its top bit: 1.0 is 2^63 x 2^-63, so its
    // exponent is -63. The top bit is worth 2^(exponent + 63).
    int exponent;
    std::uint64_t significand;
};

Class classify(Float80 x) {
    const int biased = x.signExponent() & kMaxBiased;
    const std::uint64_t m = x.significand();
    if (biased == kMaxBiased) {
        if ((m & kIntegerBit) == 0) {
            return Class::Unsupported; // pseudo-infinity or pseudo-NaN
        }
        // The shift drops the integer bit, so only the fraction decides between infinity and NaN.
        return (m << 1) == 0 ? Class::Infinity : Class::NaN;
    }
    // With a zero exponent field the integer bit is not checked: a pseudo-denormal, which has it
    // set, counts as finite.
    if (biased == 0) {
        return m == 0 ? Class::Zero : Class::Finite;
    }
    // An unnormal (exponent set, integer bit clear) is an invalid operand.
    return (m & kIntegerBit) ? Class::Finite : Class::Unsupported;
}

// Needs a finite non-zero value: for a zero significand the shift count would be 64, which is
// undefined for a 64-bit integer. The value is unchanged, as each place the significand moves left
// takes one from the exponent.
Unpacked unpack(Float80 x) {
    const int biased = x.signExponent() & kMaxBiased;
    std::uint64_t m = x.significand();
    // Subnormals (and pseudo-denormals) have the exponent of biased 1.
    int exponent = (biased == 0 ? 1 : biased) - kBias - 63;
    const int shift = std::countl_zero(m);
    m <<= shift;
    exponent -= shift;
    return {x.isNegative(), exponent, m};
}

std::uint16_t signOf(bool negative) {
    return negative ? Float80::kSignBit : 0;
}

Float80 zero(bool negative) {
    return Float80::fromBits(signOf(negative), 0);
}

Float80 infinity(bool negative) {
    return Float80::fromBits(signOf(negative) | kMaxBiased, kIntegerBit);
}

Float80 quieted(Float80 x) {
    return Float80::fromBits(x.signExponent(), x.significand() | Float80::kQuietBit);
}

// The x87 choice between not-a-number operands: a quiet one before a
// signalling one, else the larger significand, else the first operand; a
// signalling one comes back quiet.
Float80 propagateNaN(Float80 a, Float80 b) {
    const bool aNaN = classify(a) == Class::NaN;
    const bool bNaN = classify(b) == Class::NaN;
    // The caller must have found at least one NaN; with only one, the last line returns it,
    // quieted.
    if (aNaN && bNaN) {
        const bool aQuiet = (a.significand() & Float80::kQuietBit) != 0;
        const bool bQuiet = (b.significand() & Float80::kQuietBit) != 0;
        if (aQuiet != bQuiet) {
            return aQuiet ? a : b;
        }
        // Both are quiet or both signalling here, so setting the bit in each leaves their order by
        // payload unchanged.
        const std::uint64_t ma = a.significand() | Float80::kQuietBit;
        const std::uint64_t mb = b.significand() | Float80::kQuietBit;
        if (ma != mb) {
            return quieted(ma > mb ? a : b);
        }
        // Equal significands: the positive one.
        return quieted(a.isNegative() ? b : a);
    }
    return quieted(aNaN ? a : b);
}

// Rounds (-1)^negative x sig x 2^exponent, with sticky standing for non-zero
// bits below sig, to 64 bits, ties to even. sig's top bit must be set.
Float80 roundPack(bool negative, int exponent, U128 sig, bool sticky) {
    // The 64 kept bits are sig's upper half, worth 2^(exponent + 64) each.
    int biased = exponent + 64 + 63 + kBias;
    // A field of zero or less is below the normal range. The shift happens before rounding, so a
    // subnormal result is rounded once, at its own last place; rounding to 64 bits first could
    // round twice.
    if (biased <= 0) {
        // Subnormal: the kept bits are worth 2^(1 - bias - 63) each, so the
        // significand moves right and the dropped bits join the sticky ones.
        const int shift = 1 - biased;
        // Shifting a 128-bit integer by 128 or more is undefined, so this case is done by hand:
        // nothing is kept, and whatever was there survives only as sticky.
        if (shift >= 128) {
            sticky = sticky || sig != 0;
            sig = 0;
        } else {
            sticky = sticky || (sig & ((U128{1} << shift) - 1)) != 0;
            sig >>= shift;
        }
        biased = 0;
    }
    std::uint64_t m = static_cast<std::uint64_t>(sig >> 64);
    const std::uint64_t rest = static_cast<std::uint64_t>(sig);
    // The lower half is compared with one half of the last kept bit. Exactly half with sticky set
    // is really more than half and goes up; a true tie goes up only when m is odd, so m = 5
    // becomes 6 and m = 4 stays.
    const bool roundUp = rest > kIntegerBit || (rest == kIntegerBit && (sticky || (m & 1) != 0));
    if (roundUp) {
        ++m;
        // The increment wrapped from all ones to 2^64. That is the integer bit alone with the
        // exponent one higher.
        if (m == 0) {
            m = kIntegerBit;
            ++biased;
        } else if (biased == 0 && (m & kIntegerBit) != 0) {
            biased = 1; // rounded up to the smallest normal
        }
    }
    // Tested after rounding, because the carry above can also push the largest finite exponent
    // over the top.
    if (biased >= kMaxBiased) {
        return infinity(negative);
    }
    return Float80::fromBits(static_cast<std::uint16_t>(signOf(negative) | biased), m);
}

// The same from a 64-bit significand with its top bit set.
Float80 roundPack64(bool negative, int exponent, std::uint64_t sig) {
    // The significand becomes the upper half, worth 2^64 times more, so the exponent drops by 64:
    // 2^63 x 2^-63 becomes 2^127 x 2^-127, still 1. The lower half is zero, so rounding matters
    // only for a subnormal result.
    return roundPack(negative, exponent - 64, U128{sig} << 64, false);
}

} // namespace

// Each double is exact in the wider format, so nothing is rounded. The fraction moves up 11
// places, which puts the double's implicit bit 52 on the explicit integer bit 63.
Float80 Float80::fromAnyDouble(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        // Loading a signalling not-a-number quiets it, keeping the payload.
        const std::uint64_t quiet = fraction == 0 ? 0 : kQuietBit;
        return fromBits(signOf(negative) | kMaxBiased, kIntegerBit | quiet | (fraction << 11));
    }
    if (biased == 0 && fraction == 0) {
        return zero(negative);
    }
    // A subnormal double is fraction x 2^-1074 and becomes a normal number here. The smallest has
    // fraction 1, so shift is 63 and the unbiased exponent is -1074 + 63 - 63 = -1074.
    if (biased == 0) {
        const int shift = std::countl_zero(fraction);
        return fromBits(static_cast<std::uint16_t>(signOf(negative) | (-1074 + 63 - shift + kBias)),
                        fraction << shift);
    }
    return fromBits(static_cast<std::uint16_t>(signOf(negative) | (biased - 1023 + kBias)),
                    (fraction | (std::uint64_t{1} << 52)) << 11);
}

// Takes and returns the encoding in halves: the significand is the return value, and the sign with
// the exponent comes back through the reference. The other InParts functions follow the same
// pattern around their own operation.
std::uint64_t Float80::addInParts(std::uint16_t aSignExponent, std::uint64_t aSignificand,
                                  std::uint16_t bSignExponent, std::uint64_t bSignificand,
                                  bool negateB, std::uint16_t& signExponent) {
    const Float80 r =
        add(fromBits(aSignExponent, aSignificand), fromBits(bSignExponent, bSignificand), negateB);
    signExponent = r.m_signExponent;
    return r.m_significand;
}

std::uint64_t Float80::multiplyInParts(std::uint16_t aSignExponent, std::uint64_t aSignificand,
                                       std::uint16_t bSignExponent, std::uint64_t bSignificand,
                                       std::uint16_t& signExponent) {
    const Float80 r =
        multiply(fromBits(aSignExponent, aSignificand), fromBits(bSignExponent, bSignificand));
    signExponent = r.m_signExponent;
    return r.m_significand;
}

std::uint64_t Float80::fromDoubleInParts(double value, std::uint16_t& signExponent) {
    const Float80 r = fromAnyDouble(value);
    signExponent = r.m_signExponent;
    return r.m_significand;
}

double Float80::toDoubleInParts(std::uint16_t signExponent, std::uint64_t significand) {
    return fromBits(signExponent, significand).toDouble();
}

int Float80::compareInParts(std::uint16_t aSignExponent, std::uint64_t aSignificand,
                            std::uint16_t bSignExponent, std::uint64_t bSignificand) {
    return compare(fromBits(aSignExponent, aSignificand), fromBits(bSignExponent, bSignificand));
}

std::int64_t Float80::toInt64InParts(std::uint16_t signExponent, std::uint64_t significand) {
    return fromBits(signExponent, significand).toInt64();
}

std::uint64_t Float80::nearestIntegerInParts(std::uint16_t signExponent, std::uint64_t significand,
                                             std::uint16_t& resultSignExponent) {
    const Float80 r = fromBits(signExponent, significand).nearestInteger();
    resultSignExponent = r.m_signExponent;
    return r.m_significand;
}

// Special values are settled first, because the scaling below needs a finite non-zero number. A
// NaN keeps its sign but not its payload.
Float80::Float80(long double value) {
    if (std::isnan(value)) {
        *this = fromBits(signOf(std::signbit(value)) | kMaxBiased, kIntegerBit | kQuietBit);
        return;
    }
    if (std::isinf(value)) {
        *this = infinity(std::signbit(value));
        return;
    }
    if (value == 0) {
        *this = zero(std::signbit(value));
        return;
    }
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    // The first 64 bits, then the next 64; a long double has at most 113.
    const long double scaled = std::ldexp(fraction, 64);
    // frexp gives a fraction in [0.5, 1), so scaled lies in [2^63, 2^64) and the truncated part
    // has its top bit set, as roundPack requires. What truncation leaves goes into low, to be
    // rounded there.
    const auto high = static_cast<std::uint64_t>(scaled);
    const auto low = static_cast<std::uint64_t>(std::ldexp(scaled - high, 64));
    *this = roundPack(std::signbit(value), exponent - 128, (U128{high} << 64) | low, false);
}

// Rounds to nearest, ties to even, straight from the 64-bit significand to the double's precision,
// including its subnormals.
double Float80::toDouble() const {
    const bool negative = isNegative();
    std::uint64_t bits = negative ? std::uint64_t{1} << 63 : 0;
    switch (classify(*this)) {
    case Class::Zero:
        break;
    case Class::Infinity:
        bits |= std::uint64_t{0x7FF} << 52;
        break;
    case Class::NaN:
        // The quiet bit is always set, which also keeps a NaN whose payload sits wholly in the 11
        // dropped bits from turning into an infinity.
        bits |= (std::uint64_t{0x7FF} << 52) | (std::uint64_t{1} << 51) |
                ((m_significand >> 11) & ((std::uint64_t{1} << 52) - 1));
        break;
    case Class::Unsupported:
        // Assigned rather than combined, so the operand's own sign is dropped: the result is the
        // negative quiet NaN in double form.
        bits = 0xFFF8'0000'0000'0000;
        break;
    case Class::Finite: {
        const Unpacked u = unpack(*this);
        // The weight of the double's last bit: 52 below the top bit, or that
        // of the subnormals.
        const int top = u.exponent + 63;
        // For 1.0 top is 0, last is -52 and shift is 11. Below the normal range last stays at
        // -1074, so shift grows and fewer bits are kept.
        const int last = top - 52 < -1074 ? -1074 : top - 52;
        const int shift = last - u.exponent;
        std::uint64_t kept = 0;
        // Beyond 64 places the value is under half of the smallest subnormal and becomes zero. At
        // exactly 64 nothing is kept, but the rest can still round up to that subnormal; the case
        // is split out because a 64-bit shift by 64 is undefined.
        if (shift <= 64) {
            kept = shift == 64 ? 0 : u.significand >> shift;
            const std::uint64_t rest =
                shift == 64 ? u.significand : u.significand & ((std::uint64_t{1} << shift) - 1);
            const std::uint64_t half = std::uint64_t{1} << (shift - 1);
            if (rest > half || (rest == half && (kept & 1) != 0)) {
                ++kept;
            }
        }
        int lastBit = last;
        // Rounding carried out of the 53 bits, so the significand is halved and its last bit is
        // worth twice as much.
        if (kept == std::uint64_t{1} << 53) {
            kept >>= 1;
            ++lastBit;
        }
        // Bit 52 set means a normal double, with that bit left implicit. A subnormal rounded up to
        // 2^52 comes here too, with -1074 + 1075 = 1, the smallest normal exponent.
        if (kept >= std::uint64_t{1} << 52) {
            const int biased = lastBit + 1075;
            if (biased >= 0x7FF) {
                bits |= std::uint64_t{0x7FF} << 52;
            } else {
                bits |= (static_cast<std::uint64_t>(biased) << 52) |
                        (kept & ((std::uint64_t{1} << 52) - 1));
            }
        } else {
            // Subnormal or zero: the exponent field stays 0 and the kept bits are the fraction as
            // they are.
            bits |= kept;
        }
        break;
    }
    }
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

Float80::operator long double() const {
    switch (classify(*this)) {
    case Class::Zero:
        return isNegative() ? -0.0L : 0.0L;
    case Class::Infinity:
        return isNegative() ? -std::numeric_limits<long double>::infinity()
                            : std::numeric_limits<long double>::infinity();
    case Class::NaN:
    case Class::Unsupported:
        return isNegative() ? -std::numeric_limits<long double>::quiet_NaN()
                            : std::numeric_limits<long double>::quiet_NaN();
    case Class::Finite:
        break;
    }
    const Unpacked u = unpack(*this);
    // The conversion of the significand is exact where long double has at least 64 bits of
    // precision.
    const long double magnitude = std::ldexp(static_cast<long double>(u.significand), u.exponent);
    return u.negative ? -magnitude : magnitude;
}

// Truncates toward zero. NaN, infinity, invalid encodings and values out of range give the
// smallest int64, as the x87 integer store does.
std::int64_t Float80::toInt64() const {
    constexpr std::int64_t kIndefiniteInteger = std::numeric_limits<std::int64_t>::min();
    const Class c = classify(*this);
    if (c == Class::Zero) {
        return 0;
    }
    if (c != Class::Finite) {
        return kIndefiniteInteger;
    }
    const Unpacked u = unpack(*this);
    if (u.exponent >= 0) {
        // At least 2^63: only -2^63 itself fits, and it is the indefinite too.
        return kIndefiniteInteger;
    }
    // The magnitude is below 1, and the shift that follows would be 64 or more, which is
    // undefined.
    if (u.exponent <= -64) {
        return 0;
    }
    // For 2.5 the exponent is -62 and the significand's top bits are 101, so the shift by 62
    // leaves binary 10, which is 2. The sign is applied afterwards, so -2.5 gives -2.
    const std::uint64_t magnitude = u.significand >> -u.exponent;
    return u.negative ? -static_cast<std::int64_t>(magnitude)
                      : static_cast<std::int64_t>(magnitude);
}

// Truncates like toInt64, but returns 0 for a negative, non-finite or too large value. A caller
// cannot tell these from a true zero or a fraction below 1.
std::uint64_t Float80::toUint64() const {
    if (classify(*this) != Class::Finite) {
        return 0;
    }
    const Unpacked u = unpack(*this);
    // An exponent of 0 still fits, covering 2^63 up to 2^64 - 1; from 1 on the value is at least
    // 2^64.
    if (u.negative || u.exponent > 0) {
        return 0;
    }
    if (u.exponent <= -64) {
        return 0;
    }
    return u.exponent == 0 ? u.significand : u.significand >> -u.exponent;
}

// Subtraction is the same path with b's sign flipped first.
Float80 Float80::add(Float80 a, Float80 b, bool negateB) {
    if (negateB) {
        b = -b;
    }
    const Class ca = classify(a);
    const Class cb = classify(b);
    if (ca == Class::Unsupported || cb == Class::Unsupported) {
        return kIndefinite;
    }
    if (ca == Class::NaN || cb == Class::NaN) {
        // Undoes the flip, so a NaN operand of a subtraction comes back with its own sign.
        return propagateNaN(a, negateB ? -b : b);
    }
    if (ca == Class::Infinity || cb == Class::Infinity) {
        if (ca == Class::Infinity && cb == Class::Infinity && a.isNegative() != b.isNegative()) {
            return kIndefinite;
        }
        return ca == Class::Infinity ? a : b;
    }
    if (ca == Class::Zero || cb == Class::Zero) {
        if (ca == Class::Zero && cb == Class::Zero) {
            // Zeros of opposite sign add to +0; only two negative zeros give -0.
            return zero(a.isNegative() && b.isNegative());
        }
        return ca == Class::Zero ? b : a;
    }
    Unpacked x = unpack(a);
    Unpacked y = unpack(b);
    // Puts the larger magnitude in x. Both significands have their top bit set, so the exponents
    // decide first. The difference below then cannot go negative, and the result takes x's sign.
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
        std::swap(x, y);
    }
    const U128 big = U128{x.significand} << 64;
    U128 small = U128{y.significand} << 64;
    const int distance = x.exponent - y.exponent;
    // y lies wholly below the 128 bits, so a single low bit stands for it; this also avoids an
    // undefined shift.
    if (distance >= 128) {
        small = 1;
    } else if (distance > 0) {
        // Bits shifted out are kept as one low bit: far below the rounding
        // point, it decides the direction just as the lost bits would.
        const bool lost = (small & ((U128{1} << distance) - 1)) != 0;
        small = (small >> distance) | (lost ? 1 : 0);
    }
    int exponent = x.exponent - 64;
    U128 sum = 0;
    bool sticky = false;
    if (x.negative == y.negative) {
        sum = big + small;
        // An unsigned sum smaller than its operand has wrapped. For 1 + 1 both are 2^127 and the
        // sum wraps to 0; putting the carry back as the top bit gives 2^127 with the exponent one
        // higher, which is 2.
        if (sum < big) {
            sticky = (sum & 1) != 0;
            sum = (sum >> 1) | (U128{1} << 127);
            ++exponent;
        }
    } else {
        sum = big - small;
        // Exact cancellation gives +0 whichever operand was negative, as round to nearest
        // requires.
        if (sum == 0) {
            return zero(false);
        }
        const auto high = static_cast<std::uint64_t>(sum >> 64);
        // Cancellation clears leading bits, and roundPack needs the top one set. For 1.5 - 1 the
        // difference is 2^126, so it moves up one place and the exponent drops by one, giving 0.5.
        const int shift = high != 0 ? std::countl_zero(high)
                                    : 64 + std::countl_zero(static_cast<std::uint64_t>(sum));
        sum <<= shift;
        exponent -= shift;
    }
    return roundPack(x.negative, exponent, sum, sticky);
}

Float80 Float80::multiply(Float80 a, Float80 b) {
    const Class ca = classify(a);
    const Class cb = classify(b);
    const bool negative = a.isNegative() != b.isNegative();
    if (ca == Class::Unsupported || cb == Class::Unsupported) {
        return kIndefinite;
    }
    if (ca == Class::NaN || cb == Class::NaN) {
        return propagateNaN(a, b);
    }
    if (ca == Class::Infinity || cb == Class::Infinity) {
        // Infinity times zero has no value, so it must be caught before the plain infinity result.
        if (ca == Class::Zero || cb == Class::Zero) {
            return kIndefinite;
        }
        return infinity(negative);
    }
    if (ca == Class::Zero || cb == Class::Zero) {
        return zero(negative);
    }
    const Unpacked x = unpack(a);
    const Unpacked y = unpack(b);
    U128 product = U128{x.significand} * y.significand;
    int exponent = x.exponent + y.exponent;
    // Two significands of at least 2^63 multiply to at least 2^126, so one shift is enough to set
    // the top bit. For 1 x 1 the product is exactly 2^126 and needs it. All 128 bits are exact,
    // hence no sticky.
    if ((product >> 127) == 0) {
        product <<= 1;
        --exponent;
    }
    return roundPack(negative, exponent, product, false);
}

Float80 Float80::divide(Float80 a, Float80 b) {
    const Class ca = classify(a);
    const Class cb = classify(b);
    const bool negative = a.isNegative() != b.isNegative();
    if (ca == Class::Unsupported || cb == Class::Unsupported) {
        return kIndefinite;
    }
    if (ca == Class::NaN || cb == Class::NaN) {
        return propagateNaN(a, b);
    }
    if (ca == Class::Infinity) {
        // Reached before the test for a zero divisor, so infinity over zero is infinity with the
        // combined sign.
        return cb == Class::Infinity ? kIndefinite : infinity(negative);
    }
    if (cb == Class::Infinity) {
        return zero(negative);
    }
    if (cb == Class::Zero) {
        // Zero over zero is invalid, while a finite non-zero value over zero is an infinity.
        return ca == Class::Zero ? kIndefinite : infinity(negative);
    }
    if (ca == Class::Zero) {
        return zero(negative);
    }
    const Unpacked x = unpack(a);
    const Unpacked y = unpack(b);
    // Two long-division steps give a quotient of 127 or 128 bits and the
    // remainder tells whether anything is left below it.
    const U128 dividend = U128{x.significand} << 63;
    // The significands' ratio lies between 1/2 and 2, so this part fits in 64 bits. The remainder
    // is below the divisor, so it can move up 64 places without overflow for the second step.
    const U128 high = dividend / y.significand;
    const U128 remainder = dividend % y.significand;
    const U128 low = (remainder << 64) / y.significand;
    const bool sticky = (remainder << 64) % y.significand != 0;
    U128 quotient = (high << 64) | low;
    int exponent = x.exponent - y.exponent - 127;
    // Happens when x's significand is the smaller. For 1 / 1.5 the quotient is about 2/3 of 2^127
    // and moves up one place; for 1 / 1 it is 2^127 already.
    if ((quotient >> 127) == 0) {
        quotient <<= 1;
        --exponent;
    }
    return roundPack(negative, exponent, quotient, sticky);
}

// Returns -1, 0 or 1 for less, equal or greater, and 2 when an operand is NaN or an invalid
// encoding, so a caller must test for 2 before relying on the sign.
int Float80::compare(Float80 a, Float80 b) {
    const Class ca = classify(a);
    const Class cb = classify(b);
    if (ca == Class::NaN || cb == Class::NaN || ca == Class::Unsupported ||
        cb == Class::Unsupported) {
        return 2;
    }
    // Zeros are equal whatever their signs; below, a zero also counts as non-negative.
    if (ca == Class::Zero && cb == Class::Zero) {
        return 0;
    }
    // Sign and magnitude: the encoding of the magnitude orders it.
    const auto key = [](Float80 x, Class c) {
        return c == Class::Zero
                   ? U128{0}
                   : (U128{static_cast<std::uint16_t>(x.signExponent() & kMaxBiased)} << 64) |
                         x.significand();
    };
    const bool na = ca != Class::Zero && a.isNegative();
    const bool nb = cb != Class::Zero && b.isNegative();
    if (na != nb) {
        return na ? -1 : 1;
    }
    const U128 ka = key(a, ca);
    const U128 kb = key(b, cb);
    if (ka == kb) {
        return 0;
    }
    // For two negatives the larger magnitude is the smaller value, so the order is reversed: for
    // -1 and -2, ka < kb holds and the result is 1.
    return (ka < kb) != na ? -1 : 1;
}

Float80 Float80::frexp(int* exponent) const {
    *exponent = 0;
    // Zero, infinity and NaN come back unchanged, with the exponent left at 0.
    if (classify(*this) != Class::Finite) {
        return *this;
    }
    const Unpacked u = unpack(*this);
    *exponent = u.exponent + 64;
    // This exponent field puts the fraction in [0.5, 1). For 8 the unpacked exponent is -60, so
    // the caller gets 4 and the fraction 0.5. Subnormals work too, since unpack has normalized
    // them.
    return fromBits(static_cast<std::uint16_t>(signOf(u.negative) | (kBias - 1)), u.significand);
}

Float80 Float80::ldexp(int n) const {
    if (classify(*this) != Class::Finite) {
        return classify(*this) == Class::Unsupported ? kIndefinite : *this;
    }
    const Unpacked u = unpack(*this);
    // Far beyond either end of the range, the result is the same; clamping
    // keeps the exponent arithmetic inside int.
    const int limit = 1 << 16;
    // The span from the smallest subnormal to the largest finite value is under 2^16 binary
    // places, so a clamped scale still overflows to infinity or underflows to zero.
    const int scale = n > limit ? limit : (n < -limit ? -limit : n);
    // Goes through rounding because scaling down into the subnormals can drop bits.
    return roundPack64(u.negative, u.exponent + scale, u.significand);
}

Float80 Float80::nearestInteger() const {
    if (classify(*this) != Class::Finite) {
        return classify(*this) == Class::NaN ? quieted(*this) : *this;
    }
    const Unpacked u = unpack(*this);
    if (u.exponent >= 0) {
        return *this; // already an integer
    }
    // Values from one quarter up to one half have exponent -65 and take the general path, where
    // they round to zero as well.
    if (u.exponent < -65) {
        return zero(u.negative); // below one half
    }
    const int shift = -u.exponent;
    const U128 sig = U128{u.significand};
    U128 integer = sig >> shift;
    const U128 rest = sig & ((U128{1} << shift) - 1);
    const U128 half = U128{1} << (shift - 1);
    // Ties go to the even integer: 2.5 leaves 2 with exactly half and stays 2, while 3.5 leaves 3
    // and becomes 4.
    if (rest > half || (rest == half && (integer & 1) != 0)) {
        ++integer;
    }
    // A fraction rounded to nothing keeps its sign, so -0.25 gives -0.
    if (integer == 0) {
        return zero(u.negative);
    }
    // At most 2^64: the 64-bit significand holds it, or 2^64 itself.
    if ((integer >> 64) != 0) {
        return fromBits(static_cast<std::uint16_t>(signOf(u.negative) | (kBias + 64)), kIntegerBit);
    }
    const Float80 magnitude(static_cast<std::uint64_t>(integer));
    return u.negative ? -magnitude : magnitude;
}
