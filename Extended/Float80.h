#pragma once

// The 80-bit extended format in software: a sign, a 15-bit biased exponent
// and a 64-bit significand whose integer bit is explicit, with the results of
// the x87 unit at 64-bit precision control and round to nearest, ties to
// even, bit for bit: the same roundings, the same infinities for overflow and
// division by zero, the same default not-a-number for invalid operations, the
// same subnormals. Used where long double is some other format, so that every
// processor computes the same numbers.

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>

// The common case of the arithmetic inline in every expression, whatever the
// compiler's estimate of its size: a call costs more than the operation.
#if defined(__GNUC__)
#define RC_FLOAT80_INLINE [[gnu::always_inline]] inline
#else
#define RC_FLOAT80_INLINE inline
#endif

class Float80 {
public:
    static constexpr int kExponentBias = 16383;
    static constexpr std::uint16_t kExponentMask = 0x7FFF;
    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

    constexpr Float80() = default;
    // Exact: every double and every 64-bit integer fits. A long double must
    // be converted explicitly, never silently through double.
    template <typename D>
    requires std::same_as<D, double> || std::same_as<D, float> Float80(D value)
        : Float80(fromDouble(value)) {}
    template <std::integral T> constexpr Float80(T value) {
        if (value == 0) {
            return;
        }
        const bool negative = value < 0;
        // Through the unsigned type, so that the most negative value negates.
        const auto magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                        : static_cast<std::uint64_t>(value);
        const int shift = std::countl_zero(magnitude);
        m_significand = magnitude << shift;
        m_signExponent =
            static_cast<std::uint16_t>((negative ? kSignBit : 0) | (kExponentBias + 63 - shift));
    }
    // The platform's long double rounded to this format; exact where long
    // double is this format or a narrower one.
    explicit Float80(long double value);

    static constexpr Float80 fromBits(std::uint16_t signExponent, std::uint64_t significand) {
        Float80 f;
        f.m_signExponent = signExponent;
        f.m_significand = significand;
        return f;
    }
    constexpr std::uint16_t signExponent() const { return m_signExponent; }
    constexpr std::uint64_t significand() const { return m_significand; }

    // Rounded to nearest, ties to even, as storing an extended value does.
    RC_FLOAT80_INLINE explicit operator double() const {
        // The common case inline: a normal value whose double is normal or
        // overflows. Adding the rounded 53 bits, integer bit included, to the
        // exponent field lets a carry out of the significand raise the
        // exponent, up to the infinity's, as rounding does.
        const int biased = (m_signExponent & kExponentMask) - kExponentBias + 1023;
        if (biased >= 1 && biased <= 0x7FE && (m_significand & kIntegerBit) != 0) {
            std::uint64_t kept = m_significand >> 11;
            const std::uint64_t rest = m_significand & 0x7FF;
            if (rest > 0x400 || (rest == 0x400 && (kept & 1) != 0)) {
                ++kept;
            }
            const std::uint64_t bits = (isNegative() ? std::uint64_t{1} << 63 : 0) +
                                       (static_cast<std::uint64_t>(biased - 1) << 52) + kept;
            double value = 0;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        if (isZero(*this)) {
            return isNegative() ? -0.0 : 0.0;
        }
        return toDoubleInParts(m_signExponent, m_significand);
    }
    explicit operator long double() const;
    // Truncated toward zero. A value out of the type's range, an infinity or a
    // not-a-number gives the integer indefinite (the type's minimum) for the
    // signed types, as the x87 integer stores do.
    template <std::integral T> explicit operator T() const {
        if constexpr (std::is_signed_v<T>) {
            const std::int64_t v = truncated();
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
                return std::numeric_limits<T>::min();
            }
            return static_cast<T>(v);
        } else {
            return static_cast<T>(toUint64());
        }
    }

    RC_FLOAT80_INLINE friend Float80 operator+(Float80 a, Float80 b) { return sum(a, b, false); }
    RC_FLOAT80_INLINE friend Float80 operator-(Float80 a, Float80 b) { return sum(a, b, true); }
    RC_FLOAT80_INLINE friend Float80 operator*(Float80 a, Float80 b) { return product(a, b); }
    friend Float80 operator/(Float80 a, Float80 b) { return divide(a, b); }
    friend constexpr Float80 operator-(Float80 a) {
        return fromBits(a.m_signExponent ^ kSignBit, a.m_significand);
    }
    friend constexpr Float80 operator+(Float80 a) { return a; }
    Float80& operator+=(Float80 b) { return *this = *this + b; }
    Float80& operator-=(Float80 b) { return *this = *this - b; }
    Float80& operator*=(Float80 b) { return *this = *this * b; }
    Float80& operator/=(Float80 b) { return *this = *this / b; }

    // IEEE comparisons: a not-a-number is unordered, so only != holds; the
    // zeros are equal.
    RC_FLOAT80_INLINE friend bool operator==(Float80 a, Float80 b) { return order(a, b) == 0; }
    RC_FLOAT80_INLINE friend bool operator<(Float80 a, Float80 b) { return order(a, b) == -1; }
    RC_FLOAT80_INLINE friend bool operator>(Float80 a, Float80 b) { return order(a, b) == 1; }
    RC_FLOAT80_INLINE friend bool operator<=(Float80 a, Float80 b) {
        const int c = order(a, b);
        return c == -1 || c == 0;
    }
    RC_FLOAT80_INLINE friend bool operator>=(Float80 a, Float80 b) {
        const int c = order(a, b);
        return c == 1 || c == 0;
    }

    constexpr bool isNaN() const {
        return (m_signExponent & kExponentMask) == kExponentMask && (m_significand << 1) != 0;
    }
    constexpr bool isInfinity() const {
        return (m_signExponent & kExponentMask) == kExponentMask && (m_significand << 1) == 0;
    }
    constexpr bool isNegative() const { return (m_signExponent & kSignBit) != 0; }

    // The functions of <cmath> the program needs, with the same results as
    // their long double versions.
    Float80 abs() const { return fromBits(m_signExponent & kExponentMask, m_significand); }
    // A fraction in [1/2, 1) and the power of two; zeros, infinities and
    // not-a-numbers come back unchanged with an exponent of 0.
    Float80 frexp(int* exponent) const;
    // this x 2^n, rounded once.
    Float80 ldexp(int n) const;
    // The nearest integer, halves to even; the sign of a zero result is kept.
    Float80 nearbyint() const {
        // Inline for the values pixels come from, 1 <= |x| < 2^63.
        const int e = (m_signExponent & kExponentMask) - kExponentBias;
        if (e >= 0 && e < 63 && (m_significand & kIntegerBit) != 0) {
            const int shift = 63 - e;
            std::uint64_t integer = m_significand >> shift;
            const std::uint64_t rest = m_significand & ((std::uint64_t{1} << shift) - 1);
            const std::uint64_t half = std::uint64_t{1} << (shift - 1);
            if (rest > half || (rest == half && (integer & 1) != 0)) {
                ++integer;
            }
            const Float80 magnitude(integer);
            return isNegative() ? -magnitude : magnitude;
        }
        std::uint16_t signExponent = 0;
        const std::uint64_t significand =
            nearestIntegerInParts(m_signExponent, m_significand, signExponent);
        return fromBits(signExponent, significand);
    }

private:
    // The arithmetic is in two parts. Inline, the common case: finite
    // non-zero operands in the normal encoding and a normal result, on 64-bit
    // words only, so that it inlines into the expressions and needs no
    // 128-bit integer (a library call on WebAssembly). Out of line
    // (Float80.cpp), every case, reached when the inline part declines: the
    // two give the same bits wherever both apply.
    static constexpr bool isNormal(Float80 x) {
        return static_cast<unsigned>(x.m_signExponent & kExponentMask) - 1U < kExponentMask - 1U &&
               (x.m_significand & kIntegerBit) != 0;
    }
    static constexpr bool isZero(Float80 x) {
        return x.m_significand == 0 && (x.m_signExponent & kExponentMask) == 0;
    }
    // The 128-bit product of two 64-bit words, from their 32-bit halves.
    static constexpr void wideMultiply(std::uint64_t a, std::uint64_t b, std::uint64_t& high,
                                       std::uint64_t& low) {
        constexpr std::uint64_t kHalf = 0xFFFF'FFFF;
        const std::uint64_t ll = (a & kHalf) * (b & kHalf);
        const std::uint64_t lh = (a & kHalf) * (b >> 32);
        const std::uint64_t hl = (a >> 32) * (b & kHalf);
        const std::uint64_t hh = (a >> 32) * (b >> 32);
        // Below 3 x 2^32: no carry is lost.
        const std::uint64_t middle = (ll >> 32) + (lh & kHalf) + (hl & kHalf);
        low = (middle << 32) | (ll & kHalf);
        high = hh + (lh >> 32) + (hl >> 32) + (middle >> 32);
    }
    // Rounds high (its top bit set) with the bits below it, low and sticky,
    // to nearest, ties to even, at the biased exponent given. False where the
    // result would not be a normal number: the general code makes those.
    static constexpr bool roundNormal(std::uint16_t sign, int biased, std::uint64_t high,
                                      std::uint64_t low, bool sticky, Float80& result) {
        if (biased < 1) {
            return false;
        }
        if (low > kIntegerBit || (low == kIntegerBit && (sticky || (high & 1) != 0))) {
            if (++high == 0) {
                high = kIntegerBit;
                ++biased;
            }
        }
        if (biased >= kExponentMask) {
            return false;
        }
        result = fromBits(static_cast<std::uint16_t>(sign | biased), high);
        return true;
    }
    RC_FLOAT80_INLINE static Float80 sum(Float80 a, Float80 bOperand, bool negateB) {
        const Float80 b = negateB ? -bOperand : bOperand;
        // A zero operand: the other one; two zeros: negative only if both are.
        if (isZero(b) && (isNormal(a) || isZero(a))) {
            return isZero(a)
                       ? fromBits(static_cast<std::uint16_t>(a.m_signExponent & b.m_signExponent),
                                  0)
                       : a;
        }
        if (isZero(a) && isNormal(b)) {
            return b;
        }
        if (isNormal(a) && isNormal(b)) {
            // x the larger magnitude, y shifted to x's exponent; bits shifted
            // out of 128 are kept as one low bit, which decides the rounding
            // as they would.
            const bool aSmaller =
                (a.m_signExponent & kExponentMask) < (b.m_signExponent & kExponentMask) ||
                ((a.m_signExponent & kExponentMask) == (b.m_signExponent & kExponentMask) &&
                 a.m_significand < b.m_significand);
            const Float80 x = aSmaller ? b : a;
            const Float80 y = aSmaller ? a : b;
            int biased = x.m_signExponent & kExponentMask;
            const int distance = biased - (y.m_signExponent & kExponentMask);
            const std::uint64_t m = y.m_significand;
            std::uint64_t smallHigh = 0;
            std::uint64_t smallLow = 0;
            if (distance == 0) {
                smallHigh = m;
            } else if (distance < 64) {
                smallHigh = m >> distance;
                smallLow = m << (64 - distance);
            } else if (distance < 128) {
                const int s = distance - 64;
                smallLow = (m >> s) | ((m & ((std::uint64_t{1} << s) - 1)) != 0 ? 1 : 0);
            } else {
                smallLow = 1;
            }
            std::uint64_t high = 0;
            std::uint64_t low = 0;
            bool sticky = false;
            if ((x.m_signExponent ^ y.m_signExponent) & kSignBit) {
                low = 0 - smallLow;
                high = x.m_significand - smallHigh - (smallLow != 0 ? 1 : 0);
                if (high == 0 && low == 0) {
                    return Float80();
                }
                if (high == 0) {
                    high = low;
                    low = 0;
                    biased -= 64;
                }
                const int shift = std::countl_zero(high);
                if (shift != 0) {
                    high = (high << shift) | (low >> (64 - shift));
                    low <<= shift;
                    biased -= shift;
                }
            } else {
                high = x.m_significand + smallHigh;
                low = smallLow;
                if (high < smallHigh) {
                    sticky = (low & 1) != 0;
                    low = (low >> 1) | (high << 63);
                    high = (high >> 1) | kIntegerBit;
                    ++biased;
                }
            }
            Float80 result;
            if (roundNormal(x.m_signExponent & kSignBit, biased, high, low, sticky, result)) {
                return result;
            }
        }
        std::uint16_t signExponent = 0;
        const std::uint64_t significand =
            addInParts(a.m_signExponent, a.m_significand, bOperand.m_signExponent,
                       bOperand.m_significand, negateB, signExponent);
        return fromBits(signExponent, significand);
    }
    RC_FLOAT80_INLINE static Float80 product(Float80 a, Float80 b) {
        if ((isZero(a) && (isZero(b) || isNormal(b))) || (isZero(b) && isNormal(a))) {
            return fromBits((a.m_signExponent ^ b.m_signExponent) & kSignBit, 0);
        }
        if (isNormal(a) && isNormal(b)) {
            std::uint64_t high = 0;
            std::uint64_t low = 0;
            wideMultiply(a.m_significand, b.m_significand, high, low);
            int biased = (a.m_signExponent & kExponentMask) + (b.m_signExponent & kExponentMask) -
                         kExponentBias + 1;
            if ((high & kIntegerBit) == 0) {
                high = (high << 1) | (low >> 63);
                low <<= 1;
                --biased;
            }
            Float80 result;
            if (roundNormal((a.m_signExponent ^ b.m_signExponent) & kSignBit, biased, high, low,
                            false, result)) {
                return result;
            }
        }
        std::uint16_t signExponent = 0;
        const std::uint64_t significand = multiplyInParts(
            a.m_signExponent, a.m_significand, b.m_signExponent, b.m_significand, signExponent);
        return fromBits(signExponent, significand);
    }
    // -1, 0, 1, or 2 for unordered.
    RC_FLOAT80_INLINE static int order(Float80 a, Float80 b) {
        // Zeros and normal numbers: sign, then the encoding of the magnitude.
        const auto ordinary = [](Float80 x) { return isNormal(x) || isZero(x); };
        if (ordinary(a) && ordinary(b)) {
            const bool negative = a.isNegative() && a.m_significand != 0;
            if (negative != (b.isNegative() && b.m_significand != 0)) {
                return negative ? -1 : 1;
            }
            const int ea = a.m_signExponent & kExponentMask;
            const int eb = b.m_signExponent & kExponentMask;
            if (ea == eb && a.m_significand == b.m_significand) {
                return 0;
            }
            const bool less = ea < eb || (ea == eb && a.m_significand < b.m_significand);
            return less != negative ? -1 : 1;
        }
        return compareInParts(a.m_signExponent, a.m_significand, b.m_signExponent, b.m_significand);
    }
    RC_FLOAT80_INLINE static Float80 fromDouble(double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        const auto biased = static_cast<unsigned>((bits >> 52) & 0x7FF);
        if (biased - 1U < 0x7FEU) {
            return fromBits(static_cast<std::uint16_t>(((bits >> 48) & kSignBit) |
                                                       (biased - 1023 + kExponentBias)),
                            (bits << 11) | kIntegerBit);
        }
        if ((bits << 1) == 0) {
            return fromBits(static_cast<std::uint16_t>((bits >> 48) & kSignBit), 0);
        }
        std::uint16_t signExponent = 0;
        const std::uint64_t significand = fromDoubleInParts(value, signExponent);
        return fromBits(signExponent, significand);
    }
    std::int64_t truncated() const {
        const int e = (m_signExponent & kExponentMask) - kExponentBias;
        if (isNormal(*this) && e < 63) {
            const std::int64_t magnitude =
                e < 0 ? 0 : static_cast<std::int64_t>(m_significand >> (63 - e));
            return isNegative() ? -magnitude : magnitude;
        }
        return toInt64InParts(m_signExponent, m_significand);
    }

    // The general code with the value in parts: a Float80 returned by value
    // goes through memory (on WebAssembly and others), and the inline code
    // that falls back here would keep its own results there too.
    static std::uint64_t addInParts(std::uint16_t aSignExponent, std::uint64_t aSignificand,
                                    std::uint16_t bSignExponent, std::uint64_t bSignificand,
                                    bool negateB, std::uint16_t& signExponent);
    static std::uint64_t multiplyInParts(std::uint16_t aSignExponent, std::uint64_t aSignificand,
                                         std::uint16_t bSignExponent, std::uint64_t bSignificand,
                                         std::uint16_t& signExponent);
    static std::uint64_t fromDoubleInParts(double value, std::uint16_t& signExponent);
    static double toDoubleInParts(std::uint16_t signExponent, std::uint64_t significand);
    static int compareInParts(std::uint16_t aSignExponent, std::uint64_t aSignificand,
                              std::uint16_t bSignExponent, std::uint64_t bSignificand);
    static std::int64_t toInt64InParts(std::uint16_t signExponent, std::uint64_t significand);
    static std::uint64_t nearestIntegerInParts(std::uint16_t signExponent,
                                               std::uint64_t significand,
                                               std::uint16_t& resultSignExponent);
    static Float80 fromAnyDouble(double value);
    static Float80 add(Float80 a, Float80 b, bool negateB);
    static Float80 multiply(Float80 a, Float80 b);
    static Float80 divide(Float80 a, Float80 b);
    static int compare(Float80 a, Float80 b);
    double toDouble() const;
    std::int64_t toInt64() const;
    std::uint64_t toUint64() const;
    Float80 nearestInteger() const;

    // Laid out as the x87 stores it on a little-endian machine: the
    // significand in bytes 0..7, sign and exponent in bytes 8 and 9.
    std::uint64_t m_significand = 0;
    std::uint16_t m_signExponent = 0;
};

template <> struct std::numeric_limits<Float80> {
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr bool is_iec559 = true;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int radix = 2;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr std::float_round_style round_style = std::round_to_nearest;

    static constexpr Float80 min() { return Float80::fromBits(1, Float80::kIntegerBit); }
    static constexpr Float80 max() { return Float80::fromBits(0x7FFE, ~std::uint64_t{0}); }
    static constexpr Float80 lowest() { return -max(); }
    static constexpr Float80 epsilon() {
        return Float80::fromBits(Float80::kExponentBias - 63, Float80::kIntegerBit);
    }
    static constexpr Float80 infinity() { return Float80::fromBits(0x7FFF, Float80::kIntegerBit); }
    static constexpr Float80 quiet_NaN() {
        return Float80::fromBits(0x7FFF, Float80::kIntegerBit | Float80::kQuietBit);
    }
    static constexpr Float80 signaling_NaN() {
        return Float80::fromBits(0x7FFF, Float80::kIntegerBit | 1);
    }
    static constexpr Float80 denorm_min() { return Float80::fromBits(0, 1); }
};
