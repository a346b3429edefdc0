#include <QtTest>

#include "tests/support/Float80Differential.h"

class TestFloat80 : public QObject {
    Q_OBJECT

private slots:
    void sameAsHardware_data();
    void sameAsHardware();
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
    QVERIFY(r.operations >= operations);
    for (const std::string& s : r.samples) {
        qWarning("%s", s.c_str());
    }
    QCOMPARE(r.differences, quint64(0));
    qInfo("%llu operations compared, %llu differences",
          static_cast<unsigned long long>(r.operations),
          static_cast<unsigned long long>(r.differences));
}

QTEST_APPLESS_MAIN(TestFloat80)
#include "tst_float80.moc"
