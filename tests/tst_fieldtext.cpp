/*
 * Checks the reading of a field's text into a number and the writing of a number with two
 * decimals, mostly through tables of input and expected result. Parsing is checked in the 80-bit
 * format together with the position of the first bad character, then again after the value is
 * narrowed to a double, where it may vanish to zero or overflow. A further table checks what is
 * reported for a text read only in part, and compares that report with the parser's own answer.
 * Floating values are compared by their bits wherever a zero's sign or the last rounding matters.
 */
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

#include "ControlPanel/FieldText.h"
#include "tests/common/SameExt.h"

// QTest stores table values as metatypes, so addColumn and QFETCH need Ext declared as one before
// their first use.
Q_DECLARE_METATYPE(Ext)

namespace {

// Stands in the badChar column for a text without a fault, since real positions start at 0;
// parse() turns it into npos before comparing.
constexpr qint64 kWellFormed = -1;

// The 80-bit pattern as sign/exponent and significand, for failure messages.
QByteArray extBits(Ext v) {
    // Only ten bytes carry the number; any others in an Ext are padding with no defined content,
    // so they are neither copied nor printed.
    unsigned char b[sizeof(Ext)] = {};
    std::memcpy(b, &v, 10);
    QByteArray out;
    // Bytes are stored lowest first, so the loop runs backwards to print the highest first. The
    // colon falls after bytes 9 and 8, the sign and exponent: 16 prints as 4003:8000000000000000.
    for (int i = 9; i >= 0; --i) {
        out += QByteArray::number(b[i] >> 4, 16) + QByteArray::number(b[i] & 15, 16);
        if (i == 8) {
            out += ':';
        }
    }
    return out;
}

// Compares bits because == takes 0.0 and -0.0 as equal, and the row "-1e-400" expects the negative
// zero.
bool sameDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The view borrows the array's bytes without copying them, so the array must outlive every use of
// the view.
std::string_view view(const QByteArray& text) {
    return std::string_view(text.constData(), static_cast<std::size_t>(text.size()));
}

QByteArray repeated(char c, int count) {
    return QByteArray(count, c);
}

} // namespace

// Qt Test runs a slot once for each row its namesake ending in _data adds; a slot without such a
// namesake runs once.
class TestFieldText : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void readField_data();
    void readField();
    void overflow_data();
    void overflow();
    void failedReadLeavesVariableAlone();
    void format_data();
    void format();
    void partReading_data();
    void partReading();
};

void TestFieldText::parse_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Ext>("value");
    QTest::addColumn<qint64>("badChar");

    // Well-formed: sign x mantissa x 10^(exponent - fraction digits).
    QTest::newRow("16") << QByteArray("16") << Ext(16) << kWellFormed;
    QTest::newRow("16.0") << QByteArray("16.0") << Ext(16) << kWellFormed;
    QTest::newRow("+16") << QByteArray("+16") << Ext(16) << kWellFormed;
    QTest::newRow("1.6e1") << QByteArray("1.6e1") << Ext(16) << kWellFormed;
    QTest::newRow("160e-1") << QByteArray("160e-1") << Ext(16) << kWellFormed;
    QTest::newRow("'  16'") << QByteArray("  16") << Ext(16) << kWellFormed;
    QTest::newRow("0.1") << QByteArray("0.1") << Ext(0.1L) << kWellFormed;
    // Worked through: the digits give 25 with one fraction digit, so the value is -(25 x 10^(3 -
    // 1)) = -2500.
    QTest::newRow("-2.5E+3") << QByteArray("-2.5E+3") << Ext(-2500) << kWellFormed;
    QTest::newRow("-0") << QByteArray("-0") << -Ext(0.0L) << kWellFormed;
    // No digit is required anywhere: a missing mantissa counts as zero and is no fault, and a
    // minus sign before it still gives a negative zero, as the next row shows.
    QTest::newRow(".") << QByteArray(".") << Ext(0.0L) << kWellFormed;
    QTest::newRow("-.") << QByteArray("-.") << -Ext(0.0L) << kWellFormed;
    QTest::newRow("e5") << QByteArray("e5") << Ext(0.0L) << kWellFormed;
    QTest::newRow("-") << QByteArray("-") << -Ext(0.0L) << kWellFormed;
    QTest::newRow("'   '") << QByteArray("   ") << Ext(0.0L) << kWellFormed;
    QTest::newRow("(empty)") << QByteArray("") << Ext(0.0L) << kWellFormed;

    // Each step rounds to 64 bits: 8174127949835233855437893 correctly rounded
    // would be 8174127949835233855537152, in doubles another value again.
    QTest::newRow("8174127949835233855437893")
        << QByteArray("8174127949835233855437893") << Ext(0x1.b0bc174ce949d020p+82L) << kWellFormed;
    // 10^24 x 10^64 x 10^512 in turn, which is not the nearest value to 10^600.
    QTest::newRow("1e600") << QByteArray("1e600") << Ext(0x1.1d672e2852fdf64ep+1993L)
                           << kWellFormed;
    // Far below the smallest double, about 4.9e-324, yet an ordinary number in the extended
    // format, so the parser must not lose it.
    QTest::newRow("1e-600") << QByteArray("1e-600") << Ext(0x1.cb40954c56aa7d36p-1994L)
                            << kWellFormed;
    QTest::newRow("1e-400") << QByteArray("1e-400") << Ext(0x1.2bfcfc0f923df5f4p-1329L)
                            << kWellFormed;

    // Exponents beyond any range, and fraction digits that cancel one.
    QTest::newRow("0e99999999999999999999")
        << QByteArray("0e99999999999999999999") << Ext(0.0L) << kWellFormed;
    // The exponent does not even fit a 64-bit integer. Downwards the result is a quiet zero;
    // upwards the same digits are an overflow, see overflow_data().
    QTest::newRow("1e-99999999999999999999")
        << QByteArray("1e-99999999999999999999") << Ext(0.0L) << kWellFormed;
    // The 1 is the 5000th fraction digit, so the scale is 5000 - 5000 = 0 and the result is
    // exactly 1. The exponent must not be judged too large before the fraction digits are
    // subtracted.
    QTest::newRow("0.(4999 zeros)1e5000")
        << (QByteArray("0.") + repeated('0', 4999) + "1e5000") << Ext(1.0L) << kWellFormed;
    // A 401-digit mantissa scaled by 10^-5200 is still about 10^-4800.
    QTest::newRow("1(400 zeros)e-5200") << (QByteArray("1") + repeated('0', 400) + "e-5200")
                                        << Ext(0x1.ad17a79240cd4f2ep-15946L) << kWellFormed;

    // Malformed: the mantissa digits before the fault, unsigned and unscaled.
    QTest::newRow("16,5") << QByteArray("16,5") << Ext(16) << qint64(2);
    // The point is dropped along with the scaling, so the value is 15 and not 1.5. A trailing
    // space is a fault, although leading spaces are skipped.
    QTest::newRow("'1.5 '") << QByteArray("1.5 ") << Ext(15) << qint64(3);
    QTest::newRow("-3x") << QByteArray("-3x") << Ext(3) << qint64(2);
    // An exponent mark without digits is a fault at the end of the text, so badChar here equals
    // the text's length and is not an index of a character.
    QTest::newRow("2e") << QByteArray("2e") << Ext(2) << qint64(2);
    QTest::newRow("2e+") << QByteArray("2e+") << Ext(2) << qint64(3);
    QTest::newRow("12e5x") << QByteArray("12e5x") << Ext(12) << qint64(4);
    QTest::newRow("-1.2.3") << QByteArray("-1.2.3") << Ext(12) << qint64(4);
    QTest::newRow("abc") << QByteArray("abc") << Ext(0.0L) << qint64(0);
    // Only spaces are skipped at the start; a tab is already a bad character.
    QTest::newRow("\\t5") << QByteArray("\t5") << Ext(0.0L) << qint64(0);
    QTest::newRow("' - 5'") << QByteArray(" - 5") << Ext(0.0L) << qint64(2);
}

void TestFieldText::parse() {
    QFETCH(QByteArray, text);
    QFETCH(Ext, value);
    QFETCH(qint64, badChar);

    // A malformed text raises no error here: the value and the position come back together, and
    // both are checked in every row.
    const FieldValue got = parseFieldText(view(text));
    QVERIFY2(sameExt(got.value, value),
             QByteArray("got " + extBits(got.value) + ", expected " + extBits(value)).constData());
    const std::size_t expectedBad =
        badChar == kWellFormed ? std::string_view::npos : static_cast<std::size_t>(badChar);
    QCOMPARE(got.badChar, expectedBad);
}

void TestFieldText::readField_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("16") << QByteArray("16") << 16.0;
    QTest::newRow("0.1") << QByteArray("0.1") << 0.1;
    // A fault in the text is not reported by this function: it returns the digits before the fault
    // as the value.
    QTest::newRow("16,5") << QByteArray("16,5") << 16.0;
    // The extended value is not zero, but it is too small for any double. Storing it gives zero
    // without an error, and the sign survives in the next row.
    QTest::newRow("1e-400") << QByteArray("1e-400") << 0.0;
    QTest::newRow("-1e-400") << QByteArray("-1e-400") << -0.0;
    // Above the largest double, but nearer to it than to 2^1024.
    QTest::newRow("1.7976931348623158e308")
        << QByteArray("1.7976931348623158e308") << std::numeric_limits<double>::max();
}

void TestFieldText::readField() {
    QFETCH(QByteArray, text);
    QFETCH(double, value);

    // The leading :: is needed because the test slot of the same name hides the free function
    // inside the class.
    const double got = ::readField(view(text));
    QVERIFY2(
        sameDouble(got, value),
        qPrintable(QString("got %1, expected %2").arg(got, 0, 'g', 17).arg(value, 0, 'g', 17)));
}

void TestFieldText::overflow_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");

    const QString overflow = "Floating point overflow";
    // Beyond 64 bits only: the extended value is fine, storing it is not.
    QTest::newRow("1e309") << QByteArray("1e309") << overflow;
    QTest::newRow("-2e308") << QByteArray("-2e308") << overflow;
    QTest::newRow("-1e400") << QByteArray("-1e400") << overflow;
    // Beyond the extended range.
    QTest::newRow("1e5000") << QByteArray("1e5000") << overflow;
    QTest::newRow("1e99999999999999999999") << QByteArray("1e99999999999999999999") << overflow;
    // The mantissa alone is about 1.1e4999, beyond the extended maximum of about 1.2e4932. The
    // overflow takes precedence over the bad character that follows.
    QTest::newRow("(5000 digits)x") << (repeated('1', 5000) + "x") << overflow;
    // As a number this is 1, but the mantissa overflows before the exponent could bring it back.
    // Leading zeros after the point do no such harm, as the matching row in parse_data() shows.
    QTest::newRow("1(5000 zeros)e-5000")
        << (QByteArray("1") + repeated('0', 5000) + "e-5000") << overflow;
}

void TestFieldText::overflow() {
    QFETCH(QByteArray, text);
    QFETCH(QString, message);

    try {
        const double got = ::readField(view(text));
        // QFAIL returns from the slot, so a read that succeeds never gets to the checks in the
        // handler.
        QFAIL(qPrintable(QString("no failure, read %1").arg(got, 0, 'g', 17)));
    } catch (const FloatError& e) {
        QCOMPARE(QString(e.what()), message);
        QCOMPARE(e.kind(), FloatError::Kind::Overflow);
    }
}

void TestFieldText::failedReadLeavesVariableAlone() {
    double v = 7;
    bool failed = false;
    try {
        // The exception leaves the call before the assignment happens, so v must keep its 7. The
        // flag proves that the read did fail.
        v = ::readField("1e999");
    } catch (const FloatError&) {
        failed = true;
    }
    QVERIFY(failed);
    QCOMPARE(v, 7.0);
}

void TestFieldText::format_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("30") << 30.0 << "30.00";
    QTest::newRow("5") << 5.0 << "5.00";
    QTest::newRow("-0.5") << -0.5 << "-0.50";
    QTest::newRow("0") << 0.0 << "0.00";
    // Negative zero is written without a sign, whereas a negative value that merely rounds to zero
    // keeps it, as -0.001 does below.
    QTest::newRow("-0") << -0.0 << "0.00";
    // Exact halves go away from zero.
    QTest::newRow("0.125") << 0.125 << "0.13";
    QTest::newRow("-0.125") << -0.125 << "-0.13";
    // Rounding carries through the nines into a new leading digit.
    QTest::newRow("9.996") << 9.996 << "10.00";
    // The doubles nearest these lie just below them (0.005: just above).
    QTest::newRow("2.675") << 2.675 << "2.67";
    QTest::newRow("1.005") << 1.005 << "1.00";
    QTest::newRow("0.015") << 0.015 << "0.01";
    QTest::newRow("0.005") << 0.005 << "0.01";
    // The double nearest is 123456.785000000003492...
    QTest::newRow("123456.785") << 123456.785 << "123456.79";
    QTest::newRow("-0.001") << -0.001 << "-0.00";
    QTest::newRow("-4.9e-324") << -std::numeric_limits<double>::denorm_min() << "-0.00";
    QTest::newRow("4500000000000000.5") << 4500000000000000.5 << "4500000000000000.50";
    // Every digit of the double's exact value is written, not the shortest text that would read
    // back as the same number.
    QTest::newRow("1e23") << 1e23 << "99999999999999991611392.00";
    QTest::newRow("2^120 below") << std::nextafter(std::ldexp(1.0, 120), 0.0)
                                 << "1329227995784915725329854470603931648.00";
    // From 2^120 on the form changes to one decimal and a four-digit exponent, with a space where
    // a minus sign would stand. The double just below it is still written out in full.
    QTest::newRow("2^120") << std::ldexp(1.0, 120) << " 1.3E+0036";
    QTest::newRow("2e36") << 2e36 << " 2.0E+0036";
    QTest::newRow("-2e36") << -2e36 << "-2.0E+0036";
    // 12499999999999999718...: the exact value, not the literal, decides.
    QTest::newRow("1.25e37") << 1.25e37 << " 1.2E+0037";
    // Rounding 9.96 to one decimal gives 10.0, so the mantissa becomes 1.0 and the exponent goes
    // up by one.
    QTest::newRow("9.96e40") << 9.96e40 << " 1.0E+0041";
    QTest::newRow("DBL_MAX") << std::numeric_limits<double>::max() << " 1.8E+0308";
    QTest::newRow("-DBL_MAX") << -std::numeric_limits<double>::max() << "-1.8E+0308";
}

void TestFieldText::format() {
    QFETCH(double, value);
    QFETCH(QString, text);

    QCOMPARE(QString::fromStdString(formatTwoDecimals(value)), text);
}

// What a text read only in part is read as, and where the reading stops; a
// text read whole has none. The digits are those the value holds.
void TestFieldText::partReading_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("readAs"); // empty: read whole
    QTest::addColumn<qint64>("stopsAt");
    QTest::newRow("-30 ") << QByteArray("-30 ") << QByteArray("30") << qint64(3);
    QTest::newRow("-30") << QByteArray("-30") << QByteArray() << qint64(0);
    QTest::newRow(" 16") << QByteArray(" 16") << QByteArray() << qint64(0);
    QTest::newRow("empty") << QByteArray("") << QByteArray() << qint64(0);
    QTest::newRow("1.5e1") << QByteArray("1.5e1") << QByteArray() << qint64(0);
    QTest::newRow("1,5") << QByteArray("1,5") << QByteArray("1") << qint64(1);
    // The digits are reported as the unscaled mantissa, without the point and leading zeros: 0.25
    // becomes 25, just as 007 becomes 7 in the next row.
    QTest::newRow("0.25x") << QByteArray("0.25x") << QByteArray("25") << qint64(4);
    QTest::newRow("007a") << QByteArray("007a") << QByteArray("7") << qint64(3);
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("0") << qint64(0);
    QTest::newRow("-.e") << QByteArray("-.e") << QByteArray("0") << qint64(3);
    QTest::newRow("1e") << QByteArray("1e") << QByteArray("1") << qint64(2);
    QTest::newRow("2e+x") << QByteArray("2e+x") << QByteArray("2") << qint64(3);
    // This number needs 77 bits and the value holds 64, so all 24 digits can be right only if they
    // come from the text and not from the rounded value.
    QTest::newRow("123456789012345678901234 ")
        << QByteArray("123456789012345678901234 ") << QByteArray("123456789012345678901234")
        << qint64(24);
}

void TestFieldText::partReading() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, readAs);
    QFETCH(qint64, stopsAt);
    const std::optional<PartReading> got = ::partReading(view(text));
    QCOMPARE(got.has_value(), !readAs.isEmpty());
    // A part reading must exist exactly when the parser reports a bad character, so the two
    // functions cannot disagree about which texts are whole.
    QCOMPARE(got.has_value(), parseFieldText(view(text)).badChar != std::string_view::npos);
    if (got) {
        QCOMPARE(QByteArray::fromStdString(got->readAs), readAs);
        QCOMPARE(qint64(got->stopsAt), stopsAt);
        // Reading the reported digits on their own must give the very value the faulty text gave:
        // "0.25x" and "25" both read as 25.
        QVERIFY(sameExt(parseFieldText(view(text)).value, parseFieldText(view(readAs)).value));
    }
}

// No application object is created, as these tests only call functions on text and numbers and
// need no events or widgets.
QTEST_APPLESS_MAIN(TestFieldText)
#include "tst_fieldtext.moc"
