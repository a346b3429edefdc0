#include "ControlPanel/FieldText.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr std::array<Ext, 32> kPow10Units = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};

constexpr std::array<Ext, 16> kPow10Steps32 = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L,
};

// 10^5120 is beyond the extended range, so the table stops at 10^4608.
constexpr std::array<Ext, 10> kPow10Steps512 = {
    1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L,
};

// Far beyond any exponent that can matter, yet small enough that the
// exponent less a text-length count of fraction digits stays in range.
constexpr std::int64_t kExponentClamp = 1'000'000'000'000'000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Appends a digit to the mantissa; a mantissa beyond the extended range is
// an overflow even when the text later scales it back down.
Ext appendDigit(Ext mantissa, char c) {
    return checkedMul(mantissa, 10) + (c - '0');
}

// mantissa x 10^exponent, one operation per power-of-ten factor so that the
// result is the same, rounding for rounding, wherever it is computed.
Ext scaleByPowerOfTen(Ext mantissa, std::int64_t exponent) {
    if (mantissa == 0 || exponent == 0) {
        return mantissa;
    }
    const bool up = exponent > 0;
    const std::int64_t magnitude = up ? exponent : -exponent;
    std::int64_t steps512 = magnitude / 512;
    const Ext units = kPow10Units[magnitude % 32];
    const Ext steps32 = kPow10Steps32[(magnitude / 32) % 16];
    if (up) {
        // mantissa >= 1, so 10^5120 or more is out of range whatever follows.
        if (steps512 >= static_cast<std::int64_t>(kPow10Steps512.size())) {
            raiseFloatError(FloatError::Kind::Overflow);
        }
        Ext value = checkedMul(mantissa, units);
        value = checkedMul(value, steps32);
        return checkedMul(value, kPow10Steps512[steps512]);
    }
    Ext value = mantissa / units;
    value = value / steps32;
    // A long mantissa (a few thousand digits) can still leave a value in range
    // after dividing by 10^5120 or more, so the largest step is repeated
    // instead of flushing to zero; the loop ends at zero at the latest.
    const std::int64_t last = static_cast<std::int64_t>(kPow10Steps512.size()) - 1;
    while (steps512 > last && value != 0) {
        value = value / kPow10Steps512[last];
        steps512 -= last;
    }
    if (value == 0) {
        return value;
    }
    return value / kPow10Steps512[steps512];
}

} // namespace

FieldDecimal scanFieldText(std::string_view text) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    FieldDecimal d;

    // A malformed text is worth the mantissa digits before the fault, with no
    // sign or scaling.
    const auto malformed = [&](std::size_t at) {
        d.negative = false;
        d.scale = 0;
        d.badChar = at;
        return d;
    };

    while (i < size && text[i] == ' ') {
        ++i;
    }
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        d.negative = text[i] == '-';
        ++i;
    }

    // No mantissa digit at all ("", "-", ".", "e5") is still well-formed and
    // reads as a zero carrying the sign.
    bool seenPoint = false;
    std::int64_t fractionDigits = 0;
    for (; i < size; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            d.digits += c;
            if (seenPoint) {
                ++fractionDigits;
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }

    std::int64_t exponent = 0;
    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < size && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i >= size || !isDigit(text[i])) {
            return malformed(i);
        }
        for (; i < size && isDigit(text[i]); ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            if (exponent > kExponentClamp) {
                exponent = kExponentClamp;
            }
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (i != size) {
        return malformed(i);
    }
    d.scale = exponent - fractionDigits;
    return d;
}

FieldValue parseFieldText(std::string_view text) {
    const FieldDecimal d = scanFieldText(text);
    Ext mantissa = 0;
    for (const char c : d.digits) {
        mantissa = appendDigit(mantissa, c);
    }
    if (!d.wellFormed()) {
        return FieldValue{mantissa, d.badChar};
    }
    const Ext magnitude = scaleByPowerOfTen(mantissa, d.scale);
    return FieldValue{d.negative ? -magnitude : magnitude, std::string_view::npos};
}

double readField(std::string_view text) {
    return store(parseFieldText(text).value);
}

namespace {

using U128 = unsigned __int128;

constexpr int kFixedLimitExponent = 120;

// value = significand x 2^exponent with an integral significand below 2^53.
struct BinaryDouble {
    std::uint64_t significand;
    int exponent;
};

BinaryDouble decompose(double magnitude) {
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof magnitude);
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) {
        return {fraction, -1074};
    }
    return {fraction | (std::uint64_t{1} << 52), biased - 1075};
}

std::string decimalDigits(U128 n) {
    std::string reversed;
    do {
        reversed.push_back(static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n != 0);
    return std::string(reversed.rbegin(), reversed.rend());
}

// Hundredths of significand x 2^exponent, halves away from zero. Exact:
// below 2^120 the hundredths stay below 2^127.
U128 roundedHundredths(BinaryDouble b) {
    const U128 scaled = U128{b.significand} * 100;
    if (b.exponent >= 0) {
        return scaled << b.exponent;
    }
    const int shift = -b.exponent;
    // scaled < 2^60, so from here on it is less than half a unit.
    if (shift > 61) {
        return 0;
    }
    const U128 quotient = scaled >> shift;
    const U128 remainder = scaled - (quotient << shift);
    const U128 half = U128{1} << (shift - 1);
    return remainder >= half ? quotient + 1 : quotient;
}

// All decimal digits of significand x 2^exponent for exponent >= 0, kept in
// base 10^9 limbs, least significant first.
std::string exactIntegerDigits(BinaryDouble b) {
    constexpr std::uint64_t kLimbBase = 1'000'000'000;
    std::vector<std::uint64_t> limbs;
    for (std::uint64_t s = b.significand; s != 0; s /= kLimbBase) {
        limbs.push_back(s % kLimbBase);
    }
    for (int remaining = b.exponent; remaining > 0;) {
        // A limb times 2^32 plus carry still fits in 64 bits.
        const int step = remaining < 32 ? remaining : 32;
        remaining -= step;
        std::uint64_t carry = 0;
        for (std::uint64_t& limb : limbs) {
            const std::uint64_t v = (limb << step) + carry;
            limb = v % kLimbBase;
            carry = v / kLimbBase;
        }
        while (carry != 0) {
            limbs.push_back(carry % kLimbBase);
            carry /= kLimbBase;
        }
    }
    std::string digits = decimalDigits(limbs.back());
    for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it) {
        const std::string part = decimalDigits(*it);
        digits.append(9 - part.size(), '0');
        digits += part;
    }
    return digits;
}

std::string exponentForm(bool negative, BinaryDouble b) {
    const std::string digits = exactIntegerDigits(b);
    int exponent = static_cast<int>(digits.size()) - 1;
    int tenths = (digits[0] - '0') * 10 + (digits[1] - '0');
    // The third digit alone decides: 5 or more is at least half a tenth.
    if (digits[2] >= '5') {
        ++tenths;
    }
    if (tenths == 100) {
        tenths = 10;
        ++exponent;
    }
    std::string out;
    out += negative ? '-' : ' ';
    out += static_cast<char>('0' + tenths / 10);
    out += '.';
    out += static_cast<char>('0' + tenths % 10);
    out += "E+";
    for (int divisor = 1000; divisor != 0; divisor /= 10) {
        out += static_cast<char>('0' + exponent / divisor % 10);
    }
    return out;
}

} // namespace

std::string formatTwoDecimals(double value) {
    // Stored reals are always finite; anything else is a fault upstream.
    if (value - value != 0) {
        raiseFloatError(FloatError::Kind::InvalidOperation);
    }
    const bool negative = value < 0;
    const BinaryDouble b = decompose(negative ? -value : value);
    if (b.significand != 0 &&
        b.exponent + (64 - __builtin_clzll(b.significand)) > kFixedLimitExponent) {
        return exponentForm(negative, b);
    }
    const U128 hundredths = roundedHundredths(b);
    const int cents = static_cast<int>(hundredths % 100);
    std::string out = negative ? "-" : "";
    out += decimalDigits(hundredths / 100);
    out += '.';
    out += static_cast<char>('0' + cents / 10);
    out += static_cast<char>('0' + cents % 10);
    return out;
}
