// Gears by their teeth: the facts in teeth against the toy's counting, the
// reading of RING/WHEEL, and the "Gears" submenu setting the fields through
// the panel's model.

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTest>

#include "ControlPanel/qt/PanelModel.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/CurveFit.h"
#include "CurveFacts/FactsJson.h"
#include "CurveFacts/FactsText.h"
#include "CurveFacts/Gears.h"
#include "CurveFacts/qt/GearsMenu.h"
#include "Examples/qt/ExamplesMenu.h"
#include "PanelFixture.h"
#include "ui/Form.h"

namespace {

// The teeth go in as the text of the R and r fields, so a case can also choose how a number is
// written. Fields not set here keep their defaults.
PanelSettings gears(const char* ring, const char* wheel, bool inside) {
    PanelSettings s;
    s.bigR = ring;
    s.smallR = wheel;
    s.inside = inside;
    return s;
}

// Picks the one line keyed "teeth" out of the facts as shown to a reader; an empty string means
// that there is none.
QString teethLine(const CurveFacts& f, const PanelSettings& s) {
    for (const FactLine& line : curveFactsLines(f, s)) {
        if (line.key == "teeth") {
            return QString::fromStdString(line.text);
        }
    }
    return {};
}

} // namespace

// Follows gears from text to panel: the facts computed from given fields, in values, JSON and
// prose; the parser of a ring and wheel pair; and the menu that writes the fields through the
// model. The first two are driven by tables, the last is one scenario whose steps build on each
// other.
class TestGears : public QObject {
    Q_OBJECT

private slots:
    void factsInTeeth_data();
    void factsInTeeth();
    void readGears_data();
    void readGears();
    void menuSetsTheFieldsAndFits();
};

// The toy's counting: the ring's teeth over those the two share are the
// lobes, the wheel's the turns to close. Fields that are not whole numbers
// of teeth, or a wheel that cannot roll in the ring, say nothing in teeth.
void TestGears::factsInTeeth_data() {
    QTest::addColumn<QString>("R");
    QTest::addColumn<QString>("r");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<int>("lobes");
    QTest::addColumn<int>("turns");
    // Zero in this column is a marker, not a count: it says that the row has no statement in
    // teeth, though its lobes and turns are still checked.
    QTest::addColumn<int>("shared");
    // The greatest common divisor of 96 and 30 is 6, giving 96 / 6 = 16 lobes and 30 / 6 = 5
    // turns.
    QTest::newRow("96/30 inside") << "96"
                                  << "30" << true << 16 << 5 << 6;
    QTest::newRow("105/24 outside") << "105"
                                    << "24" << false << 35 << 8 << 3;
    QTest::newRow("150/84 inside") << "150"
                                   << "84" << true << 25 << 14 << 6;
    QTest::newRow("144/48 outside") << "144"
                                    << "48" << false << 3 << 1 << 48;
    // Whole values however written.
    QTest::newRow("96.0/3e1 inside") << "96.0"
                                     << "3e1" << true << 16 << 5 << 6;
    // Doubling both gives the whole ratio 192 to 61, so the curve still closes and has lobes, but
    // half a tooth cannot be counted.
    QTest::newRow("96/30.5") << "96"
                             << "30.5" << false << 192 << 61 << 0;
    QTest::newRow("30/96 inside") << "30"
                                  << "96" << true << 5 << 16 << 0;
    QTest::newRow("96/96 inside") << "96"
                                  << "96" << true << 0 << 1 << 0;
}

void TestGears::factsInTeeth() {
    QFETCH(QString, R);
    QFETCH(QString, r);
    QFETCH(bool, inside);
    QFETCH(int, lobes);
    QFETCH(int, turns);
    QFETCH(int, shared);
    const PanelSettings s = gears(qPrintable(R), qPrintable(r), inside);
    const CurveFacts f = computeCurveFacts(s);
    // The lobes are held as text in the facts, so the expected number is turned into text as well.
    QCOMPARE(QString::fromStdString(f.lobes), QString::number(lobes));
    QCOMPARE(f.turnsToClose, std::uint64_t(turns));
    const QJsonObject o =
        QJsonDocument::fromJson(QByteArray::fromStdString(curveFactsJson(f))).object();
    const QString line = teethLine(f, s);
    if (shared == 0) {
        // The key must be present with a null value: a missing key would also read as not an
        // object, and this check tells the two apart. The prose, by contrast, leaves its line out.
        QVERIFY(o.contains("teeth"));
        QVERIFY(o.value("teeth").isNull());
        QVERIFY2(line.isEmpty(), qPrintable(line));
        return;
    }
    const QJsonObject teeth = o.value("teeth").toObject();
    QCOMPARE(teeth.value("ring").toInt(), R.toDouble());
    QCOMPARE(teeth.value("wheel").toInt(), r.toDouble());
    QCOMPARE(teeth.value("shared").toInt(), shared);
    const int ring = int(R.toDouble());
    const int wheel = int(r.toDouble());
    // Each arg fills every place that has the lowest number left, so the order of the calls
    // matters and %1, %3 and %4 are filled more than once. For 96/30 inside the end reads "96 / 6
    // = 16 lobes, closed after 30 / 6 = 5 turns round the ring."
    QCOMPARE(line, QStringLiteral("In teeth (one tooth, one unit): a wheel of %1 teeth %2 a ring "
                                  "of %3, sharing %4: %3 / %4 = %5 lobes, closed after %1 / %4 = "
                                  "%6 round the ring.")
                       .arg(wheel)
                       .arg(inside ? "inside" : "outside")
                       .arg(ring)
                       .arg(shared)
                       .arg(lobes)
                       .arg(turns == 1 ? QStringLiteral("1 turn")
                                       : QStringLiteral("%1 turns").arg(turns)));
}

void TestGears::readGears_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inside");
    // The expected ring and wheel with a space between them, or empty where the text must be
    // refused.
    QTest::addColumn<QString>("read");
    QTest::newRow("96/30") << "96/30" << true << "96 30";
    // Outside, the wheel may be larger than the ring or equal to it; inside, both are refused, as
    // the rows for 96/96 and 30/96 show.
    QTest::newRow("24/105 outside") << "24/105" << false << "24 105";
    QTest::newRow("9999/1") << "9999/1" << true << "9999 1";
    QTest::newRow("96/96 outside") << "96/96" << false << "96 96";
    QTest::newRow("96/96 inside") << "96/96" << true << "";
    QTest::newRow("30/96 inside") << "30/96" << true << "";
    QTest::newRow("0/30") << "0/30" << false << "";
    QTest::newRow("96/0") << "96/0" << false << "";
    QTest::newRow("-96/30") << "-96/30" << false << "";
    // Stricter than the fields, where "96.0" counts as whole teeth: here a decimal point is
    // refused, and so is a number of five digits.
    QTest::newRow("96/30.0") << "96/30.0" << false << "";
    QTest::newRow("10000/30") << "10000/30" << false << "";
    QTest::newRow("96") << "96" << false << "";
    QTest::newRow("96/30/2") << "96/30/2" << false << "";
    QTest::newRow("/") << "/" << false << "";
}

void TestGears::readGears() {
    QFETCH(QString, text);
    QFETCH(bool, inside);
    QFETCH(QString, read);
    // The leading :: is needed: inside this class the plain name finds the test slot, not the
    // function under test.
    const GearsReading reading = ::readGears(text.toStdString(), inside);
    QCOMPARE(reading.gears.has_value(), !read.isEmpty());
    if (reading.gears) {
        QCOMPARE(QStringLiteral("%1 %2").arg(reading.gears->ring).arg(reading.gears->wheel), read);
        QVERIFY(reading.problem.empty());
    } else {
        QVERIFY(!reading.problem.empty());
        // A refusal has to explain itself in a single line.
        QVERIFY(reading.problem.find('\n') == std::string::npos);
    }
}

// "Gears" follows "Examples" in both windows' menus; a ring, a wheel and a
// hole chosen set R, r, No of Turn and the pen through the model, with the
// window fitted to the curve, and draw nothing.
void TestGears::menuSetsTheFieldsAndFits() {
    fixture::Panel fx;
    TControl_Panel& panel = fx.panel;
    ExamplesMenu* examples = ExamplesMenu::attach(panel);
    GearsMenu* menu = GearsMenu::attach(panel);
    for (QWidget* w : {static_cast<QWidget*>(&panel), static_cast<QWidget*>(&fx.plane())}) {
        const QList<QAction*> actions = w->actions();
        const qsizetype at = actions.indexOf(examples->menuAction());
        // indexOf gives -1 for a missing action, and the next line would then look at index 0 and
        // might blame the wrong entry. There, value() yields null past the end of the list where
        // at() would assert.
        QVERIFY(at >= 0);
        QCOMPARE(actions.value(at + 1), menu->menuAction());
        QCOMPARE(menu->menuAction()->text(), QStringLiteral("Gears"));
    }
    // Entries are looked up by object name, so the names ring-N, wheel-N and hole-X are part of
    // what this test holds fixed.
    const auto entry = [menu](const char* name) -> QAction* {
        for (QAction* a : menu->menu()->actions()) {
            if (a->objectName() == QLatin1String(name)) {
                return a;
            }
        }
        return nullptr;
    };
    for (const int teeth : kRingTeeth) {
        QVERIFY(entry(qPrintable(QStringLiteral("ring-%1").arg(teeth))) != nullptr);
    }
    for (const int teeth : kWheelTeeth) {
        QVERIFY(entry(qPrintable(QStringLiteral("wheel-%1").arg(teeth))) != nullptr);
    }

    PanelModel& model = *panel.model();
    // Set before any entry is chosen and never touched by the entries: the full comparison of
    // settings below shows that both survive.
    model.setSwitch(PanelSwitch::Inside, true);
    model.setSolid(true);
    entry("ring-105")->trigger();
    entry("wheel-24")->trigger();
    entry("hole-0.6")->trigger();
    PanelSettings expected;
    expected.bigR = "105";
    expected.smallR = "24";
    // Not chosen in the menu but derived from the gears: 105 and 24 share 3, and 24 / 3 = 8 turns
    // close the curve.
    expected.turns = "8";
    expected.pen = "0.6";
    expected.inside = true;
    expected.solid = true;
    const ui::Form* plane = model.planeWindow();
    // The expected fit is worked out from the plane's actual client size, so the test does not
    // depend on how large the window comes up.
    const WindowFit fit = fitWindow(expected, plane->clientWidth(), plane->clientHeight());
    QVERIFY(fit.fits());
    QCOMPARE(model.settings(), fit.appliedTo(expected));
    // Shows that the fit really moved the window from its default; without this, a fit that
    // changes nothing could satisfy the comparison above.
    QVERIFY(model.settings().x1 != PanelSettings{}.x1);

    // The entries of the gears the fields hold are checked when it opens.
    emit menu->menu()->aboutToShow();
    QVERIFY(entry("ring-105")->isChecked());
    QVERIFY(entry("wheel-24")->isChecked());
    QVERIFY(entry("hole-0.6")->isChecked());
    // One entry that must stay unchecked, since a menu that checked everything would pass the
    // three lines above.
    QVERIFY(!entry("ring-96")->isChecked());

    // A ring with the wheel a field of no whole teeth: the usual wheel.
    model.setText(PanelField::SmallR, "6.5");
    entry("ring-144")->trigger();
    QCOMPARE(model.settings().bigR, std::string("144"));
    QCOMPARE(model.settings().smallR, std::string("30"));
    // The turns follow the replaced wheel: 144 and 30 share 6, and 30 / 6 = 5.
    QCOMPARE(model.settings().turns, std::string("5"));
    // No setting was recorded in the whole scenario: choosing gears fills in fields and starts
    // nothing.
    QVERIFY(!model.lastSetting().has_value());
    QVERIFY(fixture::errors.isEmpty());
}

// This main creates a QApplication, which the panel, its windows and the menus need.
QTEST_MAIN(TestGears)
#include "tst_gears.moc"
