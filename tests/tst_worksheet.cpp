/*
 * Checks how Worksheet picks curves and words their answers, needing no GUI application. Seeds and
 * example settings go into chooseCurves, make and curveOf, and most of what comes back is measured
 * against computeCurveFacts and outlineOfCurve instead of a stored sheet. The functions ending in
 * _data supply rows that the test of the same name fetches by column name, so column names and
 * types must agree in both. The tests share no state and can run alone or in any order.
 */
#include <QtTest>

#include <set>
#include <stdexcept>

#include "CurveFacts/CurveOutline.h"
#include "CurveFacts/Worksheet.h"
#include "Examples/ExampleTable.h"

namespace {

// The name has to be in the example table, since the result of the lookup is dereferenced at once.
PanelSettings example(const char* name) {
    return findExample(name)->settings;
}

// Used both as the key that tells curves apart and as the message of a failed check. The y bounds
// are left out, so two settings that differ only there read the same.
QString describe(const PanelSettings& s) {
    return QString::fromStdString(s.bigR + "/" + s.smallR + " pen " + s.pen + " turns " + s.turns +
                                  " speed " + s.speed + " window " + s.x1 + ".." + s.x2 +
                                  (s.inside ? " in" : " out"));
}

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT
private slots:
    // A seed names a sheet: the same curves every time, other curves for
    // other seeds.
    void seedNamesTheSheet() {
        // Holds whole sheets, not single curves: a seed whose six curves match an earlier seed's
        // in the same order adds nothing, and the final size falls below 40.
        std::set<std::vector<std::string>> sheets;
        for (std::uint64_t seed = 0; seed < 40; ++seed) {
            const auto first = Worksheet::chooseCurves({}, 6, seed);
            QVERIFY(first == Worksheet::chooseCurves({}, 6, seed));
            std::vector<std::string> shapes;
            for (const PanelSettings& s : first) {
                shapes.push_back(describe(s).toStdString());
            }
            sheets.insert(shapes);
        }
        QCOMPARE(sheets.size(), std::size_t(40));
        // A longer sheet of the same seed begins as the shorter one.
        const auto six = Worksheet::chooseCurves({}, 6, 9);
        const auto twelve = Worksheet::chooseCurves({}, 12, 9);
        // Holds only if the count has no influence on the early choices. This form of std::equal
        // reads as many elements of twelve as six has, so the longer sheet must be the second one.
        QVERIFY(std::equal(six.begin(), six.end(), twelve.begin()));
    }

    // Every chosen curve is one a class can count: 3 to 12 lobes, closed
    // within four turns, a run of exactly those turns that ends where it
    // began with round lobes, the whole curve and the wheel in the window;
    // each sheet of six mixes the three kinds and both sides, none twice.
    void chosenCurvesAreTeachable() {
        for (std::uint64_t seed : {0ULL, 1ULL, 2ULL, 77ULL, 123456789ULL, 999999999999ULL}) {
            // With no curves given, all of the largest sheet is chosen, which makes it the hardest
            // case for finding curves that differ.
            const auto curves = Worksheet::chooseCurves({}, Worksheet::kMaxCount, seed);
            QCOMPARE(curves.size(), std::size_t(Worksheet::kMaxCount));
            std::set<std::string> seen;
            for (std::size_t i = 0; i < curves.size(); ++i) {
                const PanelSettings& s = curves[i];
                const QString what = describe(s);
                QVERIFY2(seen.insert(what.toStdString()).second, qPrintable("twice: " + what));
                const CurveFacts f = computeCurveFacts(s);
                // Comes before the numbers are read, because std::stoi throws on text without a
                // number; a failed QVERIFY2 leaves the test first.
                QVERIFY2(f.hasShape() && f.hasRun() && f.closes, qPrintable(what));
                const int lobes = std::stoi(f.lobes);
                QVERIFY2(lobes >= 3 && lobes <= 12, qPrintable(what));
                QVERIFY2(f.turnsToClose >= 1 && f.turnsToClose <= 4, qPrintable(what));
                QVERIFY2(f.kind == CurveFacts::Kind::Loops || f.kind == CurveFacts::Kind::Cusps ||
                             f.kind == CurveFacts::Kind::Waves,
                         qPrintable(what));
                QCOMPARE(s.turns, std::to_string(f.turnsToClose));
                QVERIFY2(f.coverage == CurveFacts::Coverage::Closes, qPrintable(what));
                // The text must be the whole number itself, so a curve that closes between two
                // steps, with a fractional count, does not pass.
                QVERIFY2(f.hasStepsToClose && f.exactStepsToClose == std::to_string(f.stepsToClose),
                         qPrintable(what));
                QVERIFY2(std::stod(f.stepsPerLobe) >= 60, qPrintable(what));
                const CurveOutline outline = outlineOfCurve(s, f);
                QVERIFY2(outline.whole(), qPrintable(what));
                const double half = std::stod(s.x2);
                // The window is compared as text: for x2 of "12" it must be x1 "-12", y1 "-12" and
                // y2 "12.00", a square centred on the origin.
                QCOMPARE(s.x1, "-" + s.x2);
                QCOMPARE(s.y1, s.x1);
                QCOMPARE(s.y2, s.x2 + ".00");
                const double r = std::stod(s.smallR);
                // The farthest the wheel reaches from the origin: the distance of its centre plus
                // its radius. With R 16 and r 6.4 that is 16 inside and 28.8 outside.
                const double wheel = (s.inside ? std::stod(s.bigR) - r : std::stod(s.bigR) + r) + r;
                // Left and bottom change sign so that every value is a distance from the origin
                // and one strict comparison with half the window serves all five.
                for (const double edge :
                     {-outline.left, outline.right, -outline.bottom, outline.top, wheel}) {
                    QVERIFY2(edge < half, qPrintable(what));
                }
            }
            // Takes blocks of six that do not overlap, starting at 0, 6, 12 and so on; the
            // condition keeps an incomplete last block out.
            for (std::size_t start = 0; start + 6 <= curves.size(); start += 6) {
                std::set<CurveFacts::Kind> kinds;
                std::set<bool> sides;
                for (std::size_t i = start; i < start + 6; ++i) {
                    kinds.insert(computeCurveFacts(curves[i]).kind);
                    sides.insert(curves[i].inside);
                }
                QCOMPARE(kinds.size(), std::size_t(3));
                QCOMPARE(sides.size(), std::size_t(2));
            }
        }
    }

    // The curves given lead in their order, whatever they are; the chosen
    // ones fill the sheet and are never one of them.
    void givenCurvesComeFirst_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("astroid, deltoid of 6") << QStringList{"astroid", "deltoid"} << 6 << 6;
        QTest::newRow("segment of 1") << QStringList{"segment"} << 1 << 1;
        // Given curves are not cut to the count: three curves for a count of 2 make a sheet of
        // three.
        QTest::newRow("three of 2: all kept")
            << QStringList{"cardioid", "nephroid", "rose-7"} << 2 << 3;
        // A repeat among the given curves is kept, so the sheet is the two equal ones and two
        // chosen.
        QTest::newRow("the same twice") << QStringList{"default", "default"} << 4 << 4;
    }
    void givenCurvesComeFirst() {
        QFETCH(QStringList, names);
        QFETCH(int, count);
        QFETCH(int, expected);
        std::vector<PanelSettings> given;
        for (const QString& name : names) {
            given.push_back(example(qPrintable(name)));
        }
        const Worksheet sheet = Worksheet::make(given, count, 5);
        QCOMPARE(int(sheet.curves.size()), expected);
        for (std::size_t i = 0; i < sheet.curves.size(); ++i) {
            if (i < given.size()) {
                QVERIFY(sheet.curves[i].settings == given[i]);
            } else {
                QVERIFY(std::find(given.begin(), given.end(), sheet.curves[i].settings) ==
                        given.end());
            }
        }
    }

    void countBounds_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("given");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0") << 0 << 0 << false;
        QTest::newRow("-1") << -1 << 0 << false;
        QTest::newRow("1") << 1 << 0 << true;
        QTest::newRow("30") << 30 << 0 << true;
        QTest::newRow("31") << 31 << 0 << false;
        QTest::newRow("6 with 30 given") << 6 << 30 << true;
        QTest::newRow("6 with 31 given") << 6 << 31 << false;
    }
    void countBounds() {
        QFETCH(int, count);
        QFETCH(int, given);
        QFETCH(bool, accepted);
        // Copies of one curve are enough, because the limit is on how many are given, not on how
        // many differ.
        const std::vector<PanelSettings> curves(std::size_t(given), example("astroid"));
        try {
            // Either this throws or the checks after it run, so each row tests its bound in both
            // directions: a wrongly accepted count fails just as a wrongly refused one does.
            const auto chosen = Worksheet::chooseCurves(curves, count, 3);
            QVERIFY(accepted);
            QCOMPARE(int(chosen.size()), std::max(count, given));
        } catch (const std::invalid_argument&) {
            QVERIFY(!accepted);
        }
    }

    // The answers say what the facts say, in the questions' order, and the
    // settings line leaves out the turns that would give one away.
    void answersAreTheFacts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("answers");
        // The answers are lobes, turns, kind and R/r. In these rows the ratio repeats the first
        // two, as 5 lobes in 2 turns go with 5/2.
        QTest::newRow("default") << "default" << QStringList{"4", "1", "loop", "4/1"};
        QTest::newRow("astroid") << "astroid" << QStringList{"4", "1", "cusp", "4/1"};
        QTest::newRow("star-5") << "star-5" << QStringList{"5", "2", "cusp", "5/2"};
        QTest::newRow("waves-20") << "waves-20" << QStringList{"20", "7", "wave", "20/7"};
    }
    void answersAreTheFacts() {
        QFETCH(QString, name);
        QFETCH(QStringList, answers);
        const Worksheet::Curve c = Worksheet::curveOf(example(qPrintable(name)));
        QStringList got;
        for (const std::string& a : c.answers) {
            got << QString::fromStdString(a);
        }
        QCOMPARE(got, answers);
        QCOMPARE(c.answers.size(), Worksheet::questions().size());
        QVERIFY(!QString::fromStdString(c.settingsLine).contains("turn"));
        QCOMPARE(c.problem, std::string());
    }

    // A curve given that cannot be drawn has no answers but the reason.
    void noCurveSaysWhy() {
        PanelSettings s;
        s.smallR = "0";
        const Worksheet::Curve c = Worksheet::curveOf(s);
        QVERIFY(c.answers.empty());
        QCOMPARE(c.problem, "no curve: " + computeCurveFacts(s).shapeProblem);
        // The comparison above would also hold for an empty reason, so this makes sure that there
        // is one.
        QVERIFY(!computeCurveFacts(s).shapeProblem.empty());
    }
};

QTEST_GUILESS_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
