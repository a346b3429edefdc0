/*
 * Checks Real48, a six-byte float, against fixed bytes and read-back values. The table behind
 * store() goes both ways, from an extended value to bytes and from the bytes back to a value.
 * storeFails() takes values past the range and those that are no finite number, and roundTrip()
 * bounds the relative error of ordinary values. Boundary cases are built from powers of two, so
 * that they sit exactly on a rounding or range limit. The tests share no state.
 */
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

#include "ControlPanel/Real48.h"
#include "tests/common/SameExt.h"

// addColumn and QFETCH carry Ext inside a QVariant, which needs the type declared at global scope.
Q_DECLARE_METATYPE(Ext)

namespace {

// The length is given because the bytes may hold zeros: 2 is 82 00 00 00 00 00 and would end after
// one byte as a C string.
QByteArray toByteArray(const std::array<std::uint8_t, 6>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), 6);
}

// Needs at least six bytes in the array, as memcpy reads six whatever its length.
std::array<std::uint8_t, 6> toArray(const QByteArray& bytes) {
    std::array<std::uint8_t, 6> out{};
    std::memcpy(out.data(), bytes.constData(), out.size());
    return out;
}

Ext pow2(int n) {
    return ext::ldexp(Ext(1), n);
}

} // namespace

class TestReal48 : public QObject {
    Q_OBJECT

private slots:
    void store_data();
    void store();
    void storeFails_data();
    void storeFails();
    void tenthReadsBack();
    void roundTrip_data();
    void roundTrip();
};

// The first byte is the exponent plus 129, or 0 for the value zero; the other five are the
// fraction, lowest byte first, with the sign in the top bit. The implied leading one makes 40
// significant bits. So 1.5 has 81, which is 129 + 0, and 40 in the last byte, the bit worth one
// half.
void TestReal48::store_data() {
    QTest::addColumn<Ext>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Ext>("readBack");

    const QByteArray zero = QByteArray::fromHex("000000000000");

    QTest::newRow("2") << Ext(2.0L) << QByteArray::fromHex("820000000000") << Ext(2.0L);
    QTest::newRow("1.5") << Ext(1.5L) << QByteArray::fromHex("810000000040") << Ext(1.5L);
    QTest::newRow("-2") << -Ext(2.0L) << QByteArray::fromHex("820000000080") << -Ext(2.0L);
    QTest::newRow("0.1") << Ext(0.1L) << QByteArray::fromHex("7DCDCCCCCC4C")
                         << Ext(0x1.999999999Ap-4L);
    // 2^40 + 1 needs 41 bits: the tie goes away from zero, not to even.
    QTest::newRow("1099511627777")
        << Ext(1099511627777.0L) << QByteArray::fromHex("A90100000000") << Ext(1099511627778.0L);
    QTest::newRow("-1099511627777")
        << -Ext(1099511627777.0L) << QByteArray::fromHex("A90100000080") << -Ext(1099511627778.0L);
    QTest::newRow("1099511627779")
        << Ext(1099511627779.0L) << QByteArray::fromHex("A90200000000") << Ext(1099511627780.0L);
    // Below a tie the value is cut.
    QTest::newRow("2^40 + 1 - 2^-20")
        << Ext(1099511627777.0L) - pow2(-20) << QByteArray::fromHex("A90000000000")
        << Ext(1099511627776.0L);
    QTest::newRow("2^-128") << pow2(-128) << QByteArray::fromHex("010000000000") << pow2(-128);
    // 41 one bits round up to 2^-128, 40 stay below it.
    QTest::newRow("2^-128 - 2^-169")
        << pow2(-128) - pow2(-169) << QByteArray::fromHex("010000000000") << pow2(-128);
    QTest::newRow("2^-128 - 2^-168") << pow2(-128) - pow2(-168) << zero << Ext(0.0L);
    QTest::newRow("-2^-129") << -pow2(-129) << zero << Ext(0.0L);
    QTest::newRow("0") << Ext(0.0L) << zero << Ext(0.0L);
    QTest::newRow("-0") << -Ext(0.0L) << zero << Ext(0.0L);
    // The largest value: 40 one bits under the exponent byte FF, 126 + 129.
    QTest::newRow("2^127 - 2^87") << pow2(127) - pow2(87) << QByteArray::fromHex("FFFFFFFFFF7F")
                                  << pow2(127) - pow2(87);
    QTest::newRow("-(2^127 - 2^87)")
        << -(pow2(127) - pow2(87)) << QByteArray::fromHex("FFFFFFFFFFFF")
        << -(pow2(127) - pow2(87));
}

void TestReal48::store() {
    QFETCH(Ext, value);
    QFETCH(QByteArray, bytes);
    QFETCH(Ext, readBack);

    const Real48 r = Real48::fromExtended(value);
    QCOMPARE(toByteArray(r.bytes()).toHex(' '), bytes.toHex(' '));
    QVERIFY(sameExt(r.toExtended(), readBack));

    const Real48 loaded = Real48::fromBytes(toArray(bytes));
    QVERIFY(loaded == r);
    QVERIFY(sameExt(loaded.toExtended(), readBack));
}

void TestReal48::storeFails_data() {
    QTest::addColumn<Ext>("value");
    QTest::addColumn<QString>("message");

    const QString overflow = "Floating point overflow";
    QTest::newRow("2^127") << pow2(127) << overflow;
    QTest::newRow("-2^127") << -pow2(127) << overflow;
    // 41 one bits round up to 2^127.
    QTest::newRow("2^127 - 2^86") << pow2(127) - pow2(86) << overflow;
    QTest::newRow("-(2^127 - 2^86)") << -(pow2(127) - pow2(86)) << overflow;
    QTest::newRow("1e4000") << Ext(1e4000L) << overflow;
    QTest::newRow("inf") << std::numeric_limits<Ext>::infinity() << overflow;
    QTest::newRow("nan") << std::numeric_limits<Ext>::quiet_NaN()
                         << "Invalid floating point operation";
}

void TestReal48::storeFails() {
    QFETCH(Ext, value);
    QFETCH(QString, message);

    // The throw has to come before the assignment, so kept must still hold the 3 it began with.
    const Real48 before = Real48::fromExtended(3);
    Real48 kept = before;
    try {
        kept = Real48::fromExtended(value);
        QFAIL(qPrintable("stored as " + toByteArray(kept.bytes()).toHex(' ')));
    } catch (const FloatError& e) {
        QCOMPARE(QString(e.what()), message);
    }
    QVERIFY(kept == before);
}

void TestReal48::tenthReadsBack() {
    // The speed field's 0.1 as the panel keeps it.
    const Ext back = Real48::fromExtended(Ext(1) / 10).toExtended();
    // QCOMPARE on doubles accepts a relative difference of about 1e-12, more than the 2.3e-13
    // between this value and 0.1. The exact fraction below, a 40-bit numerator over 2^43, settles
    // the bits.
    QCOMPARE(static_cast<double>(back), 0.10000000000002274);
    QVERIFY(back == Ext(879609302221) / Ext(8796093022208));
}

void TestReal48::roundTrip_data() {
    QTest::addColumn<Ext>("value");

    QTest::newRow("pi") << Ext(3.14159265358979323846L);
    QTest::newRow("-e") << -Ext(2.71828182845904523536L);
    QTest::newRow("1/3") << Ext(1.0L) / 3;
    QTest::newRow("123.456") << Ext(123.456L);
    QTest::newRow("1e30") << Ext(1e30L);
    QTest::newRow("-1e-30") << -Ext(1e-30L);
    QTest::newRow("3e-39") << Ext(3e-39L);
    QTest::newRow("1.7e38") << Ext(1.7e38L);
}

void TestReal48::roundTrip() {
    QFETCH(Ext, value);

    const Ext back = Real48::fromExtended(value).toExtended();
    QVERIFY(ext::signbit(back) == ext::signbit(value));
    // From 2^e up to 2^(e+1) the 40-bit values lie 2^(e-39) apart, so rounding is off by at most
    // 2^(e-40), a relative error of at most 2^-40.
    QVERIFY2(ext::abs(back - value) <= ext::abs(value) * pow2(-40),
             qPrintable(QString("relative error %1")
                            .arg(static_cast<double>(ext::abs((back - value) / value)))));
}

QTEST_APPLESS_MAIN(TestReal48)
#include "tst_real48.moc"
