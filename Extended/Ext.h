#pragma once

// Ext, the extended real every expression of the program is evaluated in:
// the processor's own long double where that is the 80-bit extended format
// (x86 and x86-64), and the software Float80 with the same results everywhere
// else, or everywhere when RC_SOFT_EXTENDED is set. The format is told by its
// properties, not by its size: a 64-bit significand and a 15-bit exponent.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "Extended/Float80.h"

#ifndef RC_SOFT_EXTENDED
#define RC_SOFT_EXTENDED 0
#endif

namespace ext {

inline constexpr bool kHardwareIsExtended = std::numeric_limits<long double>::digits == 64 &&
                                            std::numeric_limits<long double>::max_exponent == 16384;
inline constexpr bool kUsesHardware = kHardwareIsExtended && !RC_SOFT_EXTENDED;

} // namespace ext

using Ext = std::conditional_t<ext::kUsesHardware, long double, Float80>;

namespace ext {

// An exact constant from its bits: sign and biased exponent, and the 64-bit
// significand with its integer bit. Normal numbers only.
template <typename T = Ext>
constexpr T fromBits(std::uint16_t signExponent, std::uint64_t significand) {
    if constexpr (std::is_same_v<T, Float80>) {
        return Float80::fromBits(signExponent, significand);
    } else {
        // Scaling by powers of two is exact in the extended format.
        int exponent = (signExponent & Float80::kExponentMask) - Float80::kExponentBias - 63;
        T value = static_cast<T>(significand);
        const T step = exponent < 0 ? T(0.5) : T(2);
        for (; exponent != 0; exponent += exponent < 0 ? 1 : -1) {
            value *= step;
        }
        return (signExponent & Float80::kSignBit) ? -value : value;
    }
}

// The functions of <cmath> the program uses, for either type.
inline long double abs(long double x) {
    return std::fabs(x);
}
inline Float80 abs(Float80 x) {
    return x.abs();
}

inline long double frexp(long double x, int* exponent) {
    return std::frexp(x, exponent);
}
inline Float80 frexp(Float80 x, int* exponent) {
    return x.frexp(exponent);
}

inline long double ldexp(long double x, int n) {
    return std::ldexp(x, n);
}
inline Float80 ldexp(Float80 x, int n) {
    return x.ldexp(n);
}

inline bool signbit(long double x) {
    return std::signbit(x);
}
inline bool signbit(Float80 x) {
    return x.isNegative();
}

// Halves to even: the rounding mode is never changed from round to nearest.
inline long double nearbyint(long double x) {
    return std::nearbyint(x);
}
inline Float80 nearbyint(Float80 x) {
    return x.nearbyint();
}

} // namespace ext
