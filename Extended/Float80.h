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
#include <limits>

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
    explicit operator double() const;
    explicit operator long double() const;
    // Truncated toward zero. A value out of the type's range, an infinity or a
    // not-a-number gives the integer indefinite (the type's minimum) for the
    // signed types, as the x87 integer stores do.
    template <std::integral T> explicit operator T() const {
        if constexpr (std::is_signed_v<T>) {
            const std::int64_t v = toInt64();
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
                return std::numeric_limits<T>::min();
            }
            return static_cast<T>(v);
        } else {
            return static_cast<T>(toUint64());
        }
    }

    friend Float80 operator+(Float80 a, Float80 b) { return add(a, b, false); }
    friend Float80 operator-(Float80 a, Float80 b) { return add(a, b, true); }
    friend Float80 operator*(Float80 a, Float80 b) { return multiply(a, b); }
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
    friend bool operator==(Float80 a, Float80 b) { return compare(a, b) == 0; }
    friend bool operator<(Float80 a, Float80 b) { return compare(a, b) == -1; }
    friend bool operator>(Float80 a, Float80 b) { return compare(a, b) == 1; }
    friend bool operator<=(Float80 a, Float80 b) {
        const int c = compare(a, b);
        return c == -1 || c == 0;
    }
    friend bool operator>=(Float80 a, Float80 b) {
        const int c = compare(a, b);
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
    Float80 nearbyint() const;

private:
    static Float80 fromDouble(double value);
    static Float80 add(Float80 a, Float80 b, bool negateB);
    static Float80 multiply(Float80 a, Float80 b);
    static Float80 divide(Float80 a, Float80 b);
    // -1, 0, 1, or 2 for unordered.
    static int compare(Float80 a, Float80 b);
    std::int64_t toInt64() const;
    std::uint64_t toUint64() const;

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
