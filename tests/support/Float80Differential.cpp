/*
 * Runs the same operations on the software extended real and on the processor's long double and
 * counts results that are not identical. Operands come from one seeded source, first as pairs from
 * a fixed edge list and then at random until enough comparisons are made. Each operand is a
 * Float80 whose bits are copied into a long double, both sides compute, and the checker compares
 * the two results and records differences in the report. Since the operands share one generator,
 * adding, removing or reordering a draw changes what a given seed tests from there on.
 */
#include "tests/support/Float80Differential.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include "Extended/Float80.h"

// The byte copies below rely on this layout: eight bytes of significand, then two of sign and
// exponent. A long double of another format would be filled with meaningless bits.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the reference needs long double to be the 80-bit extended format");

namespace {

// Caps only the descriptions kept; differences beyond this number are still counted.
constexpr std::size_t kMaxSamples = 20;
constexpr int kBias = Float80::kExponentBias;
constexpr std::uint64_t kTop = Float80::kIntegerBit;

// Copies bits instead of converting, so the operand reaches the processor without passing through
// any Float80 conversion that is itself under test. The bytes beyond the ten that carry the value
// are zeroed.
long double toHardware(Float80 f) {
    unsigned char raw[sizeof(long double)] = {};
    const std::uint64_t m = f.significand();
    const std::uint16_t se = f.signExponent();
    std::memcpy(raw, &m, 8);
    std::memcpy(raw + 8, &se, 2);
    long double x = 0;
    std::memcpy(&x, raw, sizeof x);
    return x;
}

// Reads only the ten bytes that carry the value, so padding in the long double cannot cause a
// difference.
Float80 fromHardware(long double x) {
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &x, sizeof x);
    std::uint64_t m = 0;
    std::uint16_t se = 0;
    std::memcpy(&m, raw, 8);
    std::memcpy(&se, raw + 8, 2);
    return Float80::fromBits(se, m);
}

// Unlike ==, this tells -0 from +0 and lets two not-a-numbers with the same bits agree.
bool sameBits(Float80 a, Float80 b) {
    return a.signExponent() == b.signExponent() && a.significand() == b.significand();
}

std::string hex(Float80 f) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04X:%016llX", f.signExponent(),
                  static_cast<unsigned long long>(f.significand()));
    return buf;
}

std::string hex(double d) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llX", static_cast<unsigned long long>(bits));
    return buf;
}

// Prints decimal despite the name it shares with the other overloads.
std::string hex(std::int64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    return buf;
}

Float80 bits(std::uint16_t se, std::uint64_t m) {
    return Float80::fromBits(se, m);
}

// Sets only the integer bit, so the value is exactly 2^n; n = 0 gives the exponent field kBias,
// which is 1.0. The sum kBias + n must stay within 1 to 0x7FFE for the result to be a normal
// number.
Float80 pow2(int n) {
    return bits(static_cast<std::uint16_t>(kBias + n), kTop);
}

// Values where roundings, ranges and conversions change: the ends of the
// extended range, its subnormals, the thresholds of the 6-byte real, of the
// double and of the pixel coordinates, and not-a-numbers of both kinds.
std::vector<Float80> edgeOperands() {
    // Some entries are computed with Float80's own sums. Both sides still receive the same bits,
    // so a wrong sum here would move an edge but not falsify a comparison. As an example of the
    // ties, 2^-1075 is half the smallest double subnormal, 2^-1074, and adding 2^-1130 puts it
    // just above the tie.
    std::vector<Float80> v = {
        bits(0, 0),
        bits(0, 1),
        bits(0, kTop - 1),
        bits(0, kTop >> 1),
        bits(1, kTop),
        bits(1, kTop + 1),
        pow2(0),
        bits(kBias, kTop + 1),
        bits(kBias - 1, ~std::uint64_t{0}),
        pow2(-1),
        pow2(1),
        Float80(3),
        Float80(10),
        bits(0x3FFB, 0xCCCCCCCCCCCCCCCD), // 0.1
        bits(0x4000, 0xC90FDAA22168C235), // pi
        bits(0x7FFE, ~std::uint64_t{0}),
        bits(0x7FFE, ~std::uint64_t{0} - 1),
        bits(0x7FFE, kTop),
        bits(0x7FFF, kTop),                              // infinity
        bits(0x7FFF, kTop | Float80::kQuietBit),         // quiet NaN
        bits(0x7FFF, kTop | Float80::kQuietBit | 0x123), // quiet NaN, payload
        bits(0x7FFF, kTop | 1),                          // signalling NaN
        bits(0x7FFF, kTop | 0xABCD00),                   // signalling NaN
        // The 6-byte real: overflow from 2^127 - 2^86, zero below 2^-128 - 2^-169.
        pow2(127),
        Float80(double(0x1p127 - 0x1p86)),
        Float80(double(0x1p127 - 0x1p87)),
        pow2(-128),
        Float80(0x1p-128) - Float80(0x1p-168),
        Float80(0x1p-128) - Float80(0x1p-169),
        pow2(-129),
        Float80(1099511627777.0),
        // The double: its largest value, the tie above it that overflows,
        // its smallest normal and subnormal, and the ties around them.
        Float80(std::numeric_limits<double>::max()),
        Float80(std::numeric_limits<double>::max()) + Float80(0x1p970),
        Float80(std::numeric_limits<double>::max()) + Float80(0x1p970) - Float80(0x1p906),
        pow2(1024),
        Float80(std::numeric_limits<double>::min()),
        Float80(std::numeric_limits<double>::min()) - pow2(-1075),
        Float80(std::numeric_limits<double>::denorm_min()),
        pow2(-1075),
        pow2(-1075) + pow2(-1130),
        pow2(-1075) + pow2(-1076),
        Float80(1.0 + 0x1p-52) + Float80(0x1p-53), // a tie to even in double
        Float80(1.0) + Float80(0x1p-53),
        // Pixel coordinates and the 64-bit integers.
        Float80(2147483647.5),
        Float80(-2147483648.5),
        Float80(2147483647.5) - pow2(-32),
        pow2(31),
        pow2(63),
        pow2(64),
        Float80(~std::uint64_t{0}),
        Float80(std::numeric_limits<std::int64_t>::max()),
    };
    // The size is taken before the loop because the loop appends to the same vector; testing
    // v.size() instead would never end. The negated copies bring in -0 and negative not-a-numbers.
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
        v.push_back(-v[i]);
    }
    return v;
}

// Every comparison passes through count(), which keeps the report's totals. The report is held by
// reference and must outlive the checker.
class Checker {
public:
    Checker(Float80Differential::Report& report, std::uint64_t flipEvery)
        : m_report(report), m_flipEvery(flipEvery) {}

    // The operands a and b serve only the description; callers with a single operand pass it
    // twice.
    void ext(const char* op, Float80 a, Float80 b, Float80 sw, long double hw) {
        const Float80 h = fromHardware(hw);
        // With flipEvery at 1000, the 1000th, 2000th and so on extended results get their lowest
        // significand bit inverted, so a result that matched is now reported as a difference. Zero
        // turns this off, and the short circuit then leaves the counter untouched.
        if (m_flipEvery != 0 && ++m_extResults % m_flipEvery == 0) {
            sw = Float80::fromBits(sw.signExponent(), sw.significand() ^ 1);
            ++m_report.flipped;
        }
        count(sameBits(sw, h), [&] {
            return std::string(op) + " " + hex(a) + " " + hex(b) + ": hardware " + hex(h) +
                   ", software " + hex(sw);
        });
    }

    void real(const char* op, Float80 a, double sw, double hw) {
        // Compares bytes, so the sign of a zero and the payload of a not-a-number count.
        count(std::memcmp(&sw, &hw, sizeof sw) == 0, [&] {
            return std::string(op) + " " + hex(a) + ": hardware " + hex(hw) + ", software " +
                   hex(sw);
        });
    }

    void integer(const char* op, Float80 a, std::int64_t sw, std::int64_t hw) {
        count(sw == hw, [&] {
            return std::string(op) + " " + hex(a) + ": hardware " + hex(hw) + ", software " +
                   hex(sw);
        });
    }

    void flag(const char* op, Float80 a, Float80 b, bool sw, bool hw) {
        count(sw == hw, [&] {
            return std::string(op) + " " + hex(a) + " " + hex(b) + ": hardware " +
                   (hw ? "true" : "false") + ", software " + (sw ? "true" : "false");
        });
    }

private:
    // The description is a callable, so its strings are built only for a difference that will be
    // kept, not for each of millions of matches.
    template <typename Describe> void count(bool same, Describe describe) {
        ++m_report.operations;
        if (!same) {
            ++m_report.differences;
            if (m_report.samples.size() < kMaxSamples) {
                m_report.samples.push_back(describe());
            }
        }
    }

    Float80Differential::Report& m_report;
    std::uint64_t m_flipEvery;
    std::uint64_t m_extResults = 0;
};

// All six relations are checked separately because none follows from another when an operand is a
// not-a-number: != is then true and the rest false.
void compareBinary(Checker& c, Float80 a, Float80 b) {
    const long double x = toHardware(a);
    const long double y = toHardware(b);
    c.ext("add", a, b, a + b, x + y);
    c.ext("sub", a, b, a - b, x - y);
    c.ext("mul", a, b, a * b, x * y);
    c.ext("div", a, b, a / b, x / y);
    c.flag("==", a, b, a == b, x == y);
    c.flag("!=", a, b, a != b, x != y);
    c.flag("<", a, b, a < b, x < y);
    c.flag("<=", a, b, a <= b, x <= y);
    c.flag(">", a, b, a > b, x > y);
    c.flag(">=", a, b, a >= b, x >= y);
}

void compareUnary(Checker& c, Float80 a, int scale) {
    const long double x = toHardware(a);
    c.real("to double", a, static_cast<double>(a), static_cast<double>(x));
    // Not-a-number payloads are the hardware's own business.
    if (!a.isNaN()) {
        c.ext("from long double", a, a, Float80(x), x);
    }
    c.ext("nearbyint", a, a, a.nearbyint(), std::nearbyint(x));
    // The C library leaves the exponent from frexp unspecified for infinities and not-a-numbers,
    // so comparing it there would mean nothing.
    const bool finite = !a.isNaN() && !a.isInfinity();
    if (finite) {
        int swExp = 0;
        int hwExp = 0;
        const Float80 swFraction = a.frexp(&swExp);
        const long double hwFraction = std::frexp(x, &hwExp);
        c.ext("frexp", a, a, swFraction, hwFraction);
        c.integer("frexp exponent", a, swExp, hwExp);
        c.ext("ldexp", a, Float80(scale), a.ldexp(scale), std::ldexp(x, scale));
    }
    // Conversions to integers are defined inside their ranges only; the x87
    // stores give the integer indefinite outside, and so does Float80.
    if (finite && a.abs() < pow2(63)) {
        c.integer("to int64", a, static_cast<std::int64_t>(a), static_cast<std::int64_t>(x));
    }
    // The fraction is cut off, so 2147483647.5 passes this bound and must give 2147483647.
    if (finite && a.abs() < pow2(31)) {
        c.integer("to int32", a, static_cast<std::int32_t>(a), static_cast<std::int32_t>(x));
    }
    if (finite && a >= Float80(0) && a < pow2(64)) {
        // Both sides are recast to signed to fit integer(). The 64 bits are kept, so 2^63 is
        // compared, and would be printed, as -2^63.
        c.integer("to uint64", a, static_cast<std::int64_t>(static_cast<std::uint64_t>(a)),
                  static_cast<std::int64_t>(static_cast<std::uint64_t>(x)));
    }
}

// There is no extended operand to show, so the software result stands in for it in the
// description. Not-a-number patterns are not filtered out.
void compareFromDouble(Checker& c, double d) {
    const Float80 sw(d);
    c.ext("from double", sw, sw, sw, static_cast<long double>(d));
}

// One word is read three ways: all bits set gives -1, then 18446744073709551615, then -1 again
// from the low 32 bits.
void compareFromIntegers(Checker& c, std::uint64_t u) {
    const auto s = static_cast<std::int64_t>(u);
    c.ext("from int64", Float80(s), Float80(s), Float80(s), static_cast<long double>(s));
    c.ext("from uint64", Float80(u), Float80(u), Float80(u), static_cast<long double>(u));
    const auto i = static_cast<std::int32_t>(u);
    c.ext("from int32", Float80(i), Float80(i), Float80(i), static_cast<long double>(i));
}

// The standard leaves the algorithm of uniform_int_distribution to the library, so a seed repeats
// the same operands only with the same standard library.
class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : m_rng(seed), m_edges(edgeOperands()) {}

    std::uint64_t word() { return m_rng(); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

    // Forces a valid finite encoding from any input. The exponent is clamped to 0 to 0x7FFE, so
    // infinities and not-a-numbers cannot result, and the integer bit is cleared for exponent 0
    // and set otherwise. An exponent of -5, for instance, becomes 0 and yields a subnormal or
    // zero.
    Float80 canonical(bool negative, int biased, std::uint64_t m) {
        biased = biased < 0 ? 0 : (biased > 0x7FFE ? 0x7FFE : biased);
        m = biased == 0 ? m & ~kTop : m | kTop;
        return bits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), m);
    }

    // A significand that is random, sparse (few bits: products and sums fall
    // on ties), or ends in a run of zeros or ones next to a rounding point.
    std::uint64_t significand() {
        switch (between(0, 4)) {
        case 0: {
            std::uint64_t m = kTop;
            for (int k = between(0, 3); k > 0; --k) {
                m |= std::uint64_t{1} << between(0, 63);
            }
            return m;
        }
        case 1:
            return word() & (~std::uint64_t{0} << between(1, 63));
        case 2:
            return word() | ((std::uint64_t{1} << between(1, 63)) - 1);
        case 3: {
            // Exactly halfway, or one off, for rounding to a double.
            const std::uint64_t base = word() & ~std::uint64_t{0x7FF};
            // A double keeps 53 of the 64 bits and drops the low 11, whose halfway point is 0x400;
            // the draw gives 0x3FF, 0x400 or 0x401. The -1 wraps as unsigned and still adds up to
            // 0x3FF.
            return base | (0x400 + static_cast<std::uint64_t>(between(-1, 1)));
        }
        default:
            return word();
        }
    }

    Float80 operand() {
        const bool negative = (word() & 1) != 0;
        switch (between(0, 7)) {
        case 0:
            return canonical(negative, between(0, 0x7FFE), significand());
        case 1: {
            // An edge, moved by a few units in the last place.
            const Float80 e = m_edges[word() % m_edges.size()];
            // Infinities and not-a-numbers must leave here unchanged, since canonical() would
            // clamp their exponent and make them finite.
            if (e.isNaN() || e.isInfinity() || (word() & 1)) {
                return e;
            }
            const std::uint64_t m = e.significand() + static_cast<std::uint64_t>(between(-2, 2));
            const int biased = e.signExponent() & 0x7FFF;
            // A nudge can carry out of the significand or borrow its integer bit: all ones plus 1
            // wraps to 0. For a normal number the original significand is then used. At exponent 0
            // the wrapped value is kept, and canonical() strips its top bit.
            return canonical(e.isNegative(), biased,
                             (m & kTop) || biased == 0 ? m : e.significand());
        }
        case 2:
            return canonical(negative, between(0, 140), significand()); // subnormals and near
        case 3:
            return canonical(negative, between(0x7FFE - 140, 0x7FFE), significand());
        case 4: {
            std::uint64_t b = word();
            double d = 0;
            std::memcpy(&d, &b, sizeof d);
            // A pattern that is infinite or not a number is replaced by its top 53 bits as an
            // integer, which a double holds exactly.
            return std::isfinite(d) ? Float80(d) : Float80(static_cast<double>(b >> 11));
        }
        case 5:
            return Float80(static_cast<std::int64_t>(word() >> between(0, 63)));
        default:
            return canonical(negative, kBias + between(-70, 70), significand());
        }
    }

    // A second operand related to the first: close in exponent (sums that
    // cancel or barely align), or with exponents that put a product or a
    // quotient near the ends of the range or of the subnormals.
    Float80 partner(Float80 a) {
        const bool negative = (word() & 1) != 0;
        const int ea = a.signExponent() & 0x7FFF;
        switch (between(0, 4)) {
        case 0:
            return canonical(negative, ea + between(-70, 70), significand());
        case 1: {
            // These are sums of two biased exponents; a product's own is that sum less kBias. The
            // targets thus aim products at 0x7FFE, 0, -64, 1 and kBias, the last being near 1.0. A
            // partner exponent outside the range is clamped by canonical().
            const int targets[] = {kBias + 0x7FFE, kBias, kBias - 64, kBias + 1, 2 * kBias};
            return canonical(negative, targets[between(0, 4)] - ea + between(-3, 3), significand());
        }
        case 2: {
            // With the same exponent and nearly the same significand, a sum or difference cancels
            // down to a few low bits.
            const std::uint64_t m = a.significand() + static_cast<std::uint64_t>(between(-3, 3));
            return canonical(negative, ea, m);
        }
        default:
            return operand();
        }
    }

    // The wide range exceeds the whole span from the smallest subnormal, 2^-16445, to overflow at
    // 2^16384, so any nonzero finite value can be pushed off either end.
    int scale() { return (word() & 7) == 0 ? between(-40000, 40000) : between(-80, 80); }

    const std::vector<Float80>& edges() const { return m_edges; }

private:
    std::mt19937_64 m_rng;
    std::vector<Float80> m_edges;
};

} // namespace

// The edge pass is completed even when minOperations is smaller, and random rounds are not cut
// short, so the count may exceed the minimum.
Float80Differential::Report
Float80Differential::run(std::uint64_t seed, std::uint64_t minOperations, std::uint64_t flipEvery) {
    Report report;
    Checker checker(report, flipEvery);
    OperandSource source(seed);
    for (Float80 a : source.edges()) {
        for (Float80 b : source.edges()) {
            compareBinary(checker, a, b);
        }
        // Applied to 1.0, -16445 gives the smallest subnormal, -16446 a tie that rounds to zero,
        // and 16384 an overflow.
        for (int scale : {-20000, -16446, -16445, -64, -1, 0, 1, 64, 16384, 40000}) {
            compareUnary(checker, a, scale);
        }
    }
    while (report.operations < minOperations) {
        const Float80 a = source.operand();
        const Float80 b = source.partner(a);
        compareBinary(checker, a, b);
        // The swapped order matters for subtraction, division and the ordering relations.
        compareBinary(checker, b, a);
        compareUnary(checker, a, source.scale());
        const std::uint64_t w = source.word();
        double d = 0;
        std::memcpy(&d, &w, sizeof d);
        compareFromDouble(checker, d);
        // Shifting the word by its own low six bits spreads the integers over all magnitudes
        // instead of leaving nearly all of them close to 2^64.
        compareFromIntegers(checker, w >> (w & 63));
    }
    return report;
}
