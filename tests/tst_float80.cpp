/*
 * Checks the software Float80 type bit for bit against the machine's own long double. One test
 * hands a seed and a count to Float80Differential and expects no differences; a second has that
 * same run flip some results, to show that the comparison notices them. The third walks a table of
 * chosen operands: each row's bits are loaded into both a Float80 and a long double, the same
 * operation is applied to the two, and the results are compared as text. The byte layout assumed
 * throughout is the x87 one, so the build needs an 80-bit long double.
 */
#include <QtTest>

#include <cstring>

#include "Extended/Float80.h"
#include "tests/support/Float80Differential.h"

class TestFloat80 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row added there, so the two names must change together.
    void sameAsHardware_data();
    void sameAsHardware();
    void seesAOneBitError();
    void edgesOfTheCommonCase_data();
    void edgesOfTheCommonCase();
};

void TestFloat80::sameAsHardware_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<quint64>("operations");

    QTest::newRow("seed 1") << quint64(1) << quint64(1'000'000);
    QTest::newRow("seed 20061") << quint64(20061) << quint64(250'000);
}

void TestFloat80::sameAsHardware() {
    QFETCH(quint64, seed);
    QFETCH(quint64, operations);

    const Float80Differential::Report r = Float80Differential::run(seed, operations);
    // The samples are printed before the comparison because a failing QCOMPARE returns from the
    // function at once.
    for (const std::string& s : r.samples) {
        qWarning("%s", s.c_str());
    }
    QCOMPARE(r.differences, quint64(0));
    qInfo("%llu operations compared, %llu differences",
          static_cast<unsigned long long>(r.operations),
          static_cast<unsigned long long>(r.differences));
}

// The comparison above passes on no difference: it must see one where there
// is one, down to the last bit of a result.
void TestFloat80::seesAOneBitError() {
    constexpr quint64 kFlipEvery = 1000;
    const Float80Differential::Report r = Float80Differential::run(1, 100'000, kFlipEvery);
    // Every flipped result is a difference, and nothing else is.
    QVERIFY(r.flipped > 0);
    // This equality alone would also hold at 0 and 0, which is why the count of flipped results is
    // first required to be above zero.
    QCOMPARE(r.differences, r.flipped);
    QVERIFY(!r.samples.empty());
}

namespace {

// Table operands are written as an exponent field and a 64-bit significand whose top bit is the
// integer bit. kBias with kTop is 1.0, kBias with kTop | (kTop >> 1) is 1.5, and kOnes is the
// largest significand, 2 - 2^-63 at that exponent.
constexpr int kBias = Float80::kExponentBias;
constexpr std::uint64_t kTop = Float80::kIntegerBit;
constexpr std::uint64_t kOnes = ~std::uint64_t{0};

long double toHardware(Float80 f) {
    // The value fills only the first ten bytes, significand first and then sign and exponent, in
    // little-endian order. A long double is usually stored wider than that, so the array is zeroed
    // to give the padding a definite value.
    unsigned char raw[sizeof(long double)] = {};
    const std::uint64_t m = f.significand();
    const std::uint16_t se = f.signExponent();
    std::memcpy(raw, &m, 8);
    std::memcpy(raw + 8, &se, 2);
    long double x = 0;
    std::memcpy(&x, raw, sizeof x);
    return x;
}

// The bits of a result, extended or double, as text for the comparison.
QString bitsOf(Float80 f) {
    // Comparing bits as text keeps apart values that == calls equal: +0 starts with 0000 and -0
    // with 8000. A failure also prints both patterns.
    return QString::asprintf("%04X:%016llX", f.signExponent(),
                             static_cast<unsigned long long>(f.significand()));
}

QString bitsOf(long double x) {
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &x, sizeof x);
    std::uint64_t m = 0;
    std::uint16_t se = 0;
    // Only the ten bytes that carry the value are read; padding after them may hold anything and
    // must not reach the comparison.
    std::memcpy(&m, raw, 8);
    std::memcpy(&se, raw + 8, 2);
    return bitsOf(Float80::fromBits(se, m));
}

QString bitsOf(double d) {
    std::uint64_t b = 0;
    std::memcpy(&b, &d, sizeof b);
    return QString::asprintf("%016llX", static_cast<unsigned long long>(b));
}

} // namespace

// The header computes normal operands with a normal result inline and leaves
// the rest to the general code: each row is a result at an edge of that
// split (a carry out of the significand on rounding, a result rounding to the
// smallest normal or the largest finite value or past it, cancellation to
// zero or below the normals, shifts of 64 and 128 bits and more), checked
// against the x87 unit.
void TestFloat80::edgesOfTheCommonCase_data() {
    QTest::addColumn<char>("op");
    QTest::addColumn<quint16>("aExp");
    QTest::addColumn<quint64>("aSig");
    QTest::addColumn<quint16>("bExp");
    QTest::addColumn<quint64>("bSig");

    // Exponents come in as int so that rows can write sums such as kBias - 65 or set the sign with
    // 0x8000 |; the casts then give the exact types the columns were declared with, which QFETCH
    // requires.
    const auto row = [](const char* name, char op, int ae, quint64 as, int be, quint64 bs) {
        QTest::newRow(name) << op << quint16(ae) << as << quint16(be) << bs;
    };
    // Sums: a is the larger operand, b is shifted to it.
    row("1 - 2^-64 + 2^-65 carries to 1", '+', kBias - 1, kOnes, kBias - 65, kTop);
    row("1 - 2^-64 + 2^-66 ties to even", '+', kBias - 1, kOnes, kBias - 66, kTop);
    row("max + max overflows", '+', 0x7FFE, kOnes, 0x7FFE, kOnes);
    // The last place of a significand is 2^-63 of its leading bit, so an exponent 64 lower is
    // exactly half a place. The tie goes to the even neighbour, and above an all-ones significand
    // that one lies past the finite range.
    row("max + half its last place overflows", '+', 0x7FFE, kOnes, 0x7FFE - 64, kTop);
    row("max + below half its last place", '+', 0x7FFE, kOnes, 0x7FFE - 64, kOnes);
    row("x - x is +0", '-', kBias, kTop + 5, kBias, kTop + 5);
    row("min normal - next down is subnormal", '-', 1, kTop + 1, 1, kTop);
    row("min normal x 2 - min normal x 1.5", '-', 2, kTop, 1, kTop | (kTop >> 1));
    row("2 - (2 - 2^-63) cancels 64 bits", '-', kBias + 1, kTop, kBias, kOnes);
    row("1 + 2^-64, shift of 64", '+', kBias, kTop, kBias - 64, kTop);
    // Unlike the sum in the row before, this result is exact: below 1 the places are half as wide,
    // so 1 - 2^-64 is the all-ones significand one exponent down, while 1 + 2^-64 is a tie that
    // returns to 1.
    row("1 - 2^-64, shift of 64", '-', kBias, kTop, kBias - 64, kTop);
    row("1 - 2^-100 with low bits, shift of 100", '-', kBias, kTop, kBias - 100, kTop + 3);
    row("1 + 2^-127, shift of 127", '+', kBias + 1, kTop + 1, kBias - 126, kOnes);
    row("1 - tiny, shift beyond 128", '-', kBias, kTop, kBias - 200, kTop);
    row("-1 + tiny, shift beyond 128", '+', 0x8000 | kBias, kTop, kBias - 200, kTop);
    row("min normal + min normal", '+', 1, kTop, 1, kOnes);
    row("max + 0", '+', 0x7FFE, kOnes, 0, 0);
    row("-0 + -0", '+', 0x8000, 0, 0x8000, 0);
    row("-0 - +0", '-', 0x8000, 0, 0, 0);
    // Products.
    row("(2 - 2^-63) x (1 + 2^-63) carries", '*', kBias, kOnes, kBias, kTop + 1);
    row("(2 - 2^-63) squared", '*', kBias, kOnes, kBias, kOnes);
    row("1 x 1", '*', kBias, kTop, kBias, kTop);
    // Exponent fields add up less one bias: 8192 + 8192 - 16383 = 1, the lowest normal field. The
    // next row comes to 0 and so leaves the normal range.
    row("2^-8191 x 2^-8191 is the min normal", '*', kBias - 8191, kTop, kBias - 8191, kTop);
    row("2^-8191 x 2^-8192 is subnormal", '*', kBias - 8191, kTop, kBias - 8192, kTop);
    row("rounds up to the min normal", '*', 1, kOnes, kBias - 1, kTop + 1);
    row("2^8191 x 2^8192 overflows", '*', kBias + 8191, kTop, kBias + 8192, kTop);
    row("max x (1 + 2^-63) overflows", '*', 0x7FFE, kOnes, kBias, kTop + 1);
    row("max x (1 - 2^-64) rounds back to max", '*', 0x7FFE, kOnes, kBias - 1, kOnes);
    row("-0 x 3", '*', 0x8000, 0, kBias + 1, kTop | (kTop >> 1));
    row("2 x -0", '*', kBias + 1, kTop, 0x8000, 0);
    row("0 x 0", '*', 0, 0, 0, 0);
    // Comparisons (the result as -1, 0, 1 or 2 for unordered).
    row("-0 <=> +0", 'c', 0x8000, 0, 0, 0);
    row("-1 <=> +0", 'c', 0x8000 | kBias, kTop, 0, 0);
    row("-1 <=> -2", 'c', 0x8000 | kBias, kTop, 0x8000 | (kBias + 1), kTop);
    row("1 <=> 1 + 2^-63", 'c', kBias, kTop, kBias, kTop + 1);
    row("min normal <=> largest subnormal", 'c', 1, kTop, 0, kOnes >> 1);
    // To double: a alone.
    row("to double, the tie below 1 + 2^-52", 'd', kBias, kTop | 0x400, 0, 0);
    // A double drops the low 11 bits, so 0x800 is the last bit kept and 0x400 is half of it. Here
    // the kept part is odd and the tie goes up to 0x1000; in the row before it is even and the tie
    // goes down.
    row("to double, the tie below 1 + 2^-51", 'd', kBias, kTop | 0xC00, 0, 0);
    row("to double, 2 - 2^-63 carries to 2", 'd', kBias, kOnes, 0, 0);
    row("to double, overflows by rounding", 'd', kBias + 1023, kOnes, 0, 0);
    row("to double, largest double", 'd', kBias + 1023, kOnes << 11, 0, 0);
    row("to double, min normal double", 'd', kBias - 1022, kTop, 0, 0);
    row("to double, below the normal doubles", 'd', kBias - 1023, kOnes, 0, 0);
    row("to double, -0", 'd', 0x8000, 0, 0, 0);
    // Nearest integer and truncation: a alone.
    row("nearest of 2.5", 'n', kBias + 1, kTop | (kTop >> 2), 0, 0);
    row("nearest of -3.5", 'n', 0x8000 | (kBias + 1), kTop | (kTop >> 1) | (kTop >> 2), 0, 0);
    row("nearest of 1.5", 'n', kBias, kTop | (kTop >> 1), 0, 0);
    // At exponent 62 the lowest significand bit weighs 0.5. So kTop | 1 is a tie that falls back
    // to the even 2^62, and kTop | 3 in the next row is one that rises to 2^62 + 2.
    row("nearest of 2^62 + 0.5", 'n', kBias + 62, kTop | 1, 0, 0);
    row("nearest of 2^62 + 1.5", 'n', kBias + 62, kTop | 3, 0, 0);
    row("nearest of 2^63 - 0.5", 'n', kBias + 62, kOnes, 0, 0);
    row("nearest of 0.5", 'n', kBias - 1, kTop, 0, 0);
    row("truncated 2^63 - 0.5", 't', kBias + 62, kOnes, 0, 0);
    row("truncated -(2^63 - 0.5)", 't', 0x8000 | (kBias + 62), kOnes, 0, 0);
    row("truncated 2^63", 't', kBias + 63, kTop, 0, 0);
    row("truncated 2^63 + 2^62", 't', kBias + 63, kTop | (kTop >> 1), 0, 0);
    row("truncated -0.75", 't', 0x8000 | (kBias - 1), kTop | (kTop >> 1), 0, 0);
    // From double: aSig holds the double's bits.
    row("from double, -0", 'f', 0, 0x8000'0000'0000'0000, 0, 0);
    row("from double, min normal", 'f', 0, 0x0010'0000'0000'0000, 0, 0);
    row("from double, largest subnormal", 'f', 0, 0x000F'FFFF'FFFF'FFFF, 0, 0);
    row("from double, -max", 'f', 0, 0xFFEF'FFFF'FFFF'FFFF, 0, 0);
    row("from double, infinity", 'f', 0, 0x7FF0'0000'0000'0000, 0, 0);
}

void TestFloat80::edgesOfTheCommonCase() {
    QFETCH(char, op);
    QFETCH(quint16, aExp);
    QFETCH(quint64, aSig);
    QFETCH(quint16, bExp);
    QFETCH(quint64, bSig);

    const Float80 a = Float80::fromBits(aExp, aSig);
    const Float80 b = Float80::fromBits(bExp, bSig);
    // Both sides start from the same bits, so a difference can only come from the operation. Rows
    // that need one operand leave b at zero, and 'f' rows use neither a nor b.
    const long double ha = toHardware(a);
    const long double hb = toHardware(b);
    QString soft;
    QString hard;
    switch (op) {
    case '+':
        soft = bitsOf(a + b);
        hard = bitsOf(ha + hb);
        break;
    case '-':
        soft = bitsOf(a - b);
        hard = bitsOf(ha - hb);
        break;
    case '*':
        soft = bitsOf(a * b);
        hard = bitsOf(ha * hb);
        break;
    case 'c': {
        // Two is reached only when none of <, == and > holds, the unordered case. The lambda is
        // generic so that both types go through the same chain of tests.
        const auto order = [](auto x, auto y) { return x < y ? -1 : x == y ? 0 : x > y ? 1 : 2; };
        soft = QString::number(order(a, b));
        hard = QString::number(order(ha, hb));
        // The other operators agree with the order.
        QCOMPARE(a <= b, ha <= hb);
        QCOMPARE(a >= b, ha >= hb);
        QCOMPARE(a != b, ha != hb);
        break;
    }
    case 'd':
        soft = bitsOf(static_cast<double>(a));
        hard = bitsOf(static_cast<double>(ha));
        break;
    case 'n':
        soft = bitsOf(a.nearbyint());
        hard = bitsOf(std::nearbyint(ha));
        break;
    // The bound on the hardware side is strict, so -2^63 would take the second arm too; its answer
    // there, the minimum, is still the right one.
    case 't':
        soft = QString::number(static_cast<qint64>(a));
        // Out of range, the x87 integer store gives the integer indefinite;
        // the conversion in C++ would be undefined.
        hard = QString::number(std::fabs(ha) < 0x1p63L ? static_cast<qint64>(std::trunc(ha))
                                                       : std::numeric_limits<qint64>::min());
        break;
    case 'f': {
        double d = 0;
        // The column holds the bits of a double, so they are copied over; a cast would convert the
        // integer's value instead.
        std::memcpy(&d, &aSig, sizeof d);
        soft = bitsOf(Float80(d));
        hard = bitsOf(static_cast<long double>(d));
        break;
    }
    default:
        // QFAIL returns, so an unknown letter cannot reach the comparison below with two empty
        // strings, which would pass.
        QFAIL("unknown operation");
    }
    QCOMPARE(soft, hard);
}

QTEST_APPLESS_MAIN(TestFloat80)
#include "tst_float80.moc"
