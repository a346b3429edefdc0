#include "ControlPanel/FieldText.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// 10^n for n up to 27 is exact: 5^n still fits in the 64-bit significand.
constexpr Ext exactPowerOfTen(int n) {
    std::uint64_t five = 1;
    for (int i = 0; i < n; ++i) {
        five *= 5;
    }
    const int shift = std::countl_zero(five);
    return ext::fromBits(static_cast<std::uint16_t>(Float80::kExponentBias + 63 - shift + n),
                         five << shift);
}

// The larger powers are the decimal values rounded to the extended format,
// written as bit patterns so that every processor uses the same ones.
constexpr std::array<Ext, 32> kPow10Units = {
    exactPowerOfTen(0),
    exactPowerOfTen(1),
    exactPowerOfTen(2),
    exactPowerOfTen(3),
    exactPowerOfTen(4),
    exactPowerOfTen(5),
    exactPowerOfTen(6),
    exactPowerOfTen(7),
    exactPowerOfTen(8),
    exactPowerOfTen(9),
    exactPowerOfTen(10),
    exactPowerOfTen(11),
    exactPowerOfTen(12),
    exactPowerOfTen(13),
    exactPowerOfTen(14),
    exactPowerOfTen(15),
    exactPowerOfTen(16),
    exactPowerOfTen(17),
    exactPowerOfTen(18),
    exactPowerOfTen(19),
    exactPowerOfTen(20),
    exactPowerOfTen(21),
    exactPowerOfTen(22),
    exactPowerOfTen(23),
    exactPowerOfTen(24),
    exactPowerOfTen(25),
    exactPowerOfTen(26),
    exactPowerOfTen(27),
    ext::fromBits(0x405C, 0x813F3978F8940984), // 1e28
    ext::fromBits(0x405F, 0xA18F07D736B90BE5), // 1e29
    ext::fromBits(0x4062, 0xC9F2C9CD04674EDF), // 1e30
    ext::fromBits(0x4065, 0xFC6F7C4045812296), // 1e31
};

constexpr std::array<Ext, 16> kPow10Steps32 = {
    exactPowerOfTen(0),
    ext::fromBits(0x4069, 0x9DC5ADA82B70B59E), // 1e32
    ext::fromBits(0x40D3, 0xC2781F49FFCFA6D5), // 1e64
    ext::fromBits(0x413D, 0xEFB3AB16C59B14A3), // 1e96
    ext::fromBits(0x41A8, 0x93BA47C980E98CE0), // 1e128
    ext::fromBits(0x4212, 0xB616A12B7FE617AA), // 1e160
    ext::fromBits(0x427C, 0xE070F78D3927556B), // 1e192
    ext::fromBits(0x42E7, 0x8A5296FFE33CC930), // 1e224
    ext::fromBits(0x4351, 0xAA7EEBFB9DF9DE8E), // 1e256
    ext::fromBits(0x43BB, 0xD226FC195C6A2F8C), // 1e288
    ext::fromBits(0x4426, 0x81842F29F2CCE376), // 1e320
    ext::fromBits(0x4490, 0x9FA42700DB900AD2), // 1e352
    ext::fromBits(0x44FA, 0xC4C5E310AEF8AA17), // 1e384
    ext::fromBits(0x4564, 0xF28A9C07E9B09C59), // 1e416
    ext::fromBits(0x45CF, 0x957A4AE1EBF7F3D4), // 1e448
    ext::fromBits(0x4639, 0xB83ED8DC0795A262), // 1e480
};

// 10^5120 is beyond the extended range, so the table stops at 10^4608.
constexpr std::array<Ext, 10> kPow10Steps512 = {
    exactPowerOfTen(0),
    ext::fromBits(0x46A3, 0xE319A0AEA60E91C7), // 1e512
    ext::fromBits(0x4D48, 0xC976758681750C17), // 1e1024
    ext::fromBits(0x53ED, 0xB2B8353B3993A7E4), // 1e1536
    ext::fromBits(0x5A92, 0x9E8B3B5DC53D5DE5), // 1e2048
    ext::fromBits(0x6137, 0x8CA554C020A1F0A6), // 1e2560
    ext::fromBits(0x67DB, 0xF9895D25D88B5A8B), // 1e3072
    ext::fromBits(0x6E80, 0xDD5DC8A2BF27F3F8), // 1e3584
    ext::fromBits(0x7525, 0xC46052028A20979B), // 1e4096
    ext::fromBits(0x7BCA, 0xAE3511626ED559F0), // 1e4608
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

std::optional<PartReading> partReading(std::string_view text) {
    const FieldDecimal d = scanFieldText(text);
    if (d.wellFormed()) {
        return std::nullopt;
    }
    const std::size_t first = d.digits.find_first_not_of('0');
    return PartReading{first == std::string::npos ? "0" : d.digits.substr(first), d.badChar};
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
