// The examples: their facts against their names, their windows against their
// curves, and the "Examples" submenu against "Open settings...".

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>

#include "ControlPanel/FieldText.h"
#include "ControlPanel/ScaleLink.h"
#include "ControlPanel/qt/PanelModel.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/FactsJson.h"
#include "CurveFacts/FactsText.h"
#include "Examples/ExampleTable.h"
#include "Examples/qt/ExamplesMenu.h"
#include "PanelFixture.h"
#include "PictureFiles/SettingsText.h"
#include "PictureFiles/qt/PictureActions.h"
#include "PictureFiles/qt/PictureWriter.h"

Q_DECLARE_METATYPE(PanelSettings)

namespace {

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

PanelSettings shape(const char* bigR, const char* smallR, const char* pen, bool inside) {
    PanelSettings s;
    s.bigR = bigR;
    s.smallR = smallR;
    s.pen = pen;
    s.inside = inside;
    return s;
}

// The farthest the pen or the wheel's rim gets from the fixed centre,
// sampled along the closed curve: z(t) = d e^(it) + h e^(ikt).
double reach(const PanelSettings& s) {
    const double R = readField(s.bigR);
    const double r = readField(s.smallR);
    const double p = readField(s.pen);
    const double d = s.inside ? R - r : R + r;
    const double h = s.inside ? -p * r : p * r;
    const double k = s.inside ? (r - R) / r : (R + r) / r;
    const double turns = readField(s.turns);
    double farthest = std::max(R, std::abs(d) + r);
    constexpr int kSamples = 20000;
    for (int i = 0; i <= kSamples; ++i) {
        const double t = 2 * M_PI * turns * i / kSamples;
        farthest =
            std::max(farthest, std::abs(d * std::polar(1.0, t) + h * std::polar(1.0, k * t)));
    }
    return farthest;
}

} // namespace

class TestExamples : public QObject {
    Q_OBJECT

private slots:
    void factsMatchTheName_data();
    void factsMatchTheName();
    void windowFitsTheCurve_data();
    void windowFitsTheCurve();
    void classicalNames_data();
    void classicalNames();
    void submenuFillsTheFieldsLikeOpen_data();
    void submenuFillsTheFieldsLikeOpen();
};

void TestExamples::factsMatchTheName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lobes");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("turnsToClose");
    QTest::addColumn<QString>("timesDrawn");

    // What each name promises: the classical curve the facts must name, or
    // (for the others) the lobes, their kind and the turns that close it.
    struct Promise {
        const char* name;
        const char* lobes;
        const char* kind;
        qint64 turns;
        const char* timesDrawn;
    };
    // clang-format off
    const std::map<std::string_view, Promise> promised{
        {"cardioid", {"cardioid", "1", "cusps", 1, "1"}},
        {"limacon", {"limaçon", "1", "loops", 1, "1"}},
        {"nephroid", {"nephroid", "2", "cusps", 1, "1"}},
        {"deltoid", {"deltoid", "3", "cusps", 1, "1"}},
        {"astroid", {"astroid", "4", "cusps", 1, "1"}},
        {"ellipse", {"ellipse", "2", "waves", 1, "1"}},
        // Run to and fro in one turn: half of it draws the segment once.
        {"segment", {"diameter", "2", "cusps", 1, "0.5"}},
        {"default", {"", "4", "loops", 1, "1"}},
        {"star-5", {"", "5", "cusps", 2, "1"}},
        {"rose-7", {"rose", "7", "loops", 4, "1"}},
        {"loops-8", {"", "8", "loops", 3, "1"}},
        {"waves-20", {"", "20", "waves", 7, "1"}},
        {"flower-20", {"", "20", "loops", 7, "1"}},
    };
    // clang-format on
    for (const Example& e : exampleTable()) {
        const auto it = promised.find(e.name);
        const Promise p =
            it != promised.end() ? it->second : Promise{"(no promise)", "", "", 0, ""};
        QTest::newRow(std::string(e.name).c_str())
            << QString::fromUtf8(p.name) << p.lobes << p.kind << p.turns << p.timesDrawn;
    }
}

// The facts name the curve the example is named after, and the run draws it
// exactly once: No of Turn closes it (or, for the segment, covers it once),
// one closed curve is a whole number of steps and the run's own sums make
// it so, nothing is erased by drawing twice and no note warns of anything.
void TestExamples::factsMatchTheName() {
    QFETCH(QString, name);
    QFETCH(QString, lobes);
    QFETCH(QString, kind);
    QFETCH(qint64, turnsToClose);
    QFETCH(QString, timesDrawn);
    const Example& example = *findExample(QTest::currentDataTag());
    const CurveFacts f = computeCurveFacts(example.settings);

    QVERIFY2(f.hasShape(), f.shapeProblem.c_str());
    QCOMPARE(QString::fromStdString(f.name), name);
    QCOMPARE(QString::fromStdString(f.lobes), lobes);
    const QString json = QString::fromStdString(curveFactsJson(f));
    QCOMPARE(QJsonDocument::fromJson(json.toUtf8()).object().value("kind").toString(), kind);
    QVERIFY(f.closes);
    QCOMPARE(qint64(f.turnsToClose), turnsToClose);

    QVERIFY2(f.hasRun(), f.runProblem.c_str());
    QCOMPARE(QString::fromStdString(f.timesDrawn), timesDrawn);
    QCOMPARE(f.coverage,
             timesDrawn == "1" ? CurveFacts::Coverage::Closes : CurveFacts::Coverage::FallsShort);
    QCOMPARE(f.run.end, RunSteps::End::Steps);
    QVERIFY(f.hasStepsToClose);
    QCOMPARE(QString::fromStdString(f.exactStepsToClose), QString::number(f.stepsToClose));
    QCOMPARE(double(f.run.steps), double(f.stepsToClose) * timesDrawn.toDouble());
    QCOMPARE(f.erased, CurveFacts::Erased::None);
    QVERIFY2(f.notes.empty(), f.notes.empty() ? "" : f.notes.front().c_str());
    QVERIFY2(QString::fromStdString(f.stepsPerLobe).toDouble() >= 60, f.stepsPerLobe.c_str());

    // The name reaches the facts' text and JSON.
    QVERIFY2(json.contains(name.isEmpty() ? QStringLiteral("\"name\":null")
                                          : "\"name\":\"" + name + "\""),
             qPrintable(json));
    const QString summary = QString::fromStdString(curveFactsSummary(f, example.settings));
    QCOMPARE(summary.contains("Special curve: " + name + "."), !name.isEmpty());
}

void TestExamples::windowFitsTheCurve_data() {
    QTest::addColumn<int>("index");
    for (const Example& e : exampleTable()) {
        QTest::newRow(std::string(e.name).c_str()) << int(&e - exampleTable().data());
    }
}

// The window is square about the fixed centre, its upper bound the text the
// panel writes back after the scale link, and the curve and the wheel fill it
// to within 20 % of its edges without leaving it.
void TestExamples::windowFitsTheCurve() {
    QFETCH(int, index);
    const PanelSettings& s = exampleTable()[std::size_t(index)].settings;
    const double x1 = readField(s.x1);
    const double x2 = readField(s.x2);
    const double y1 = readField(s.y1);
    QCOMPARE(x1, -x2);
    QCOMPARE(y1, x1);
    if (s.y2 != PanelSettings{}.y2) {
        QCOMPARE(QString::fromStdString(s.y2),
                 QString::fromStdString(formatTwoDecimals(linkedY2(x1, x2, y1, 600, 600))));
    }
    const double half = x2;
    const double farthest = reach(s);
    QVERIFY2(
        farthest < half && farthest > 0.8 * half,
        qPrintable(
            QStringLiteral("reaches %1 in a window of half-width %2").arg(farthest).arg(half)));
}

void TestExamples::classicalNames_data() {
    QTest::addColumn<PanelSettings>("settings");
    QTest::addColumn<QString>("name");

    // The ratio and the pen decide, read exactly as the decimals typed.
    QTest::newRow("R = r outside, pen 1e0") << shape("6", "6.0", "1e0", false) << "cardioid";
    QTest::newRow("R = 1.0001r outside, pen 1") << shape("6.0006", "6", "1", false) << "";
    QTest::newRow("R = r outside, pen 0.5") << shape("6", "6", "0.5", false) << "limaçon";
    QTest::newRow("R = 2r outside, pen 1") << shape("10", "5", "1", false) << "nephroid";
    QTest::newRow("R = 2.0001r outside, pen 1") << shape("10.0005", "5", "1", false) << "";
    QTest::newRow("R = 2r outside, pen 1.0001") << shape("10", "5", "1.0001", false) << "";
    QTest::newRow("R = 2r outside, pen 0.9999") << shape("10", "5", "0.9999", false) << "";
    QTest::newRow("R = 3r outside, pen 1") << shape("18", "6", "1", false) << "";
    QTest::newRow("R = 3r inside, pen -1") << shape("18", "6", "-1", true) << "deltoid";
    QTest::newRow("R = 3r inside, pen 1.0001") << shape("18", "6", "1.0001", true) << "";
    QTest::newRow("R = 4r inside, pen 1") << shape("20", "5", "1", true) << "astroid";
    QTest::newRow("R = 4r outside, pen 1") << shape("20", "5", "1", false) << "";
    // Beyond a double's precision the panel reads 20 and the run draws the
    // astroid, but the typed ratio is not 4: the facts name nothing.
    QTest::newRow("R = (4 + 1e-20)r inside, pen 1")
        << shape("20.00000000000000000005", "5", "1", true) << "";
    QTest::newRow("R = 2r inside, pen 0.5") << shape("20", "10", "0.5", true) << "ellipse";
    QTest::newRow("R = 2.0001r inside, pen 0.5") << shape("20.001", "10", "0.5", true) << "";
    QTest::newRow("R = 2r inside, pen 1") << shape("20", "10", "1", true) << "diameter";
    // Off the rim the straight segment widens into an ellipse.
    QTest::newRow("R = 2r inside, pen 1.0001") << shape("20", "10", "1.0001", true) << "ellipse";
    QTest::newRow("R = 2.0001r inside, pen 1") << shape("20.001", "10", "1", true) << "";
    QTest::newRow("R = 5r/2 inside, pen 1") << shape("20", "8", "1", true) << "";
    // A rose: the pen as far from the wheel's centre as that is from the
    // fixed centre, |p| r = |R - r| inside and R + r outside.
    QTest::newRow("4R = 7r inside, pen 0.75") << shape("14", "8", "0.75", true) << "rose";
    QTest::newRow("4R = 7r inside, pen -0.75") << shape("14", "8", "-0.75", true) << "rose";
    QTest::newRow("4R = 7r inside, pen 0.7501") << shape("14", "8", "0.7501", true) << "";
    QTest::newRow("4R = 7r outside, pen 0.75") << shape("14", "8", "0.75", false) << "";
    QTest::newRow("R = 2r outside, pen 3") << shape("10", "5", "3", false) << "rose";
    QTest::newRow("3R = 4r inside, pen 0.25") << shape("3", "4", "0.25", true) << "rose";
    // The rose of R = r outside is the limaçon already named.
    QTest::newRow("R = r outside, pen 2") << shape("6", "6", "2", false) << "limaçon";
}

void TestExamples::classicalNames() {
    QFETCH(PanelSettings, settings);
    QFETCH(QString, name);
    const CurveFacts f = computeCurveFacts(settings);
    QCOMPARE(QString::fromStdString(f.name), name);
    if (name == "rose") {
        // One petal a lobe, each through the fixed centre.
        QVERIFY2(f.nameSentence.find(" of " + f.lobes + " petals.") != std::string::npos,
                 f.nameSentence.c_str());
    }
}

void TestExamples::submenuFillsTheFieldsLikeOpen_data() {
    QTest::addColumn<bool>("onPlane");
    QTest::newRow("panel") << false;
    QTest::newRow("plane") << true;
}

// In each window's right-click menu "Examples" follows "Open settings...",
// and each of its entries leaves the panel's model as opening a picture saved
// with the example's settings does, without drawing anything.
void TestExamples::submenuFillsTheFieldsLikeOpen() {
    QFETCH(bool, onPlane);
    fixture::Panel fx;
    TControl_Panel& panel = fx.panel;
    PictureActions pictures(panel);
    ExamplesMenu::attach(panel);
    QWidget* window = onPlane ? static_cast<QWidget*>(panel.Draw2D.get()) : &panel;
    QCOMPARE(window->contextMenuPolicy(), Qt::ActionsContextMenu);

    const QList<QAction*> actions = window->actions();
    const qsizetype open = actions.indexOf(pictures.openAction);
    QVERIFY(open >= 0 && open + 1 < actions.size());
    QAction* examples = actions[open + 1];
    QCOMPARE(examples->text(), QStringLiteral("Examples"));
    QVERIFY(examples->menu() != nullptr);
    const QList<QAction*> entries = examples->menu()->actions();
    QCOMPARE(entries.size(), qsizetype(exampleTable().size()));

    QTemporaryDir dir;
    const PanelModel& model = *panel.model();
    for (std::size_t i = 0; i < exampleTable().size(); ++i) {
        const Example& e = exampleTable()[i];
        QCOMPARE(entries[qsizetype(i)]->text(), text(e.caption));

        // Opened from a picture saved with the example's settings...
        const QString path = dir.filePath(text(e.name) + ".png");
        QImage blank(8, 8, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QCOMPARE(PictureWriter::writePng(path, blank, SettingsText::entries(e.settings, "test")),
                 QString());
        panel.model()->apply(PanelSettings{});
        QCOMPARE(pictures.openSettings(path), QString());
        const PanelSettings opened = model.settings();

        // ... and chosen from the menu, from settings unlike them.
        PanelSettings other = e.settings;
        other.bigR = "7";
        other.inside = !e.settings.inside;
        other.clockwise = true;
        panel.model()->apply(other);
        entries[qsizetype(i)]->trigger();
        QCOMPARE(model.settings(), opened);
        QCOMPARE(model.settings(), e.settings);
        QCOMPARE(panel.StaticText3->text(),
                 e.settings.inside ? QStringLiteral("Circle in") : QStringLiteral("Circle out"));
    }
    // How the picture is shown is the user's: an example leaves it.
    panel.model()->setSolid(true);
    entries.front()->trigger();
    QVERIFY(model.solid());
    QCOMPARE(model.settings().bigR, exampleTable().front().settings.bigR);
    // "Setting" is the user's to press.
    QVERIFY(!model.lastSetting().has_value());
    QVERIFY(fixture::errors.isEmpty());
}

QTEST_MAIN(TestExamples)
#include "tst_examples.moc"
