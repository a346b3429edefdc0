#include <QtTest>

#include "tests/support/Float80Differential.h"

class TestFloat80 : public QObject {
    Q_OBJECT

private slots:
    void sameAsHardware_data();
    void sameAsHardware();
    void seesAOneBitError();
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
    QCOMPARE(r.differences, r.flipped);
    QVERIFY(!r.samples.empty());
}

QTEST_APPLESS_MAIN(TestFloat80)
#include "tst_float80.moc"
