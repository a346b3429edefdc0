// What the facts say the picture loses, against the windows' own pictures of
// the same run: drawn as the settings say and with every line kept.

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>

#include "ControlPanel/FieldText.h"
#include "ControlPanel/qt/PanelModel.h"
#include "ControlPanel/qt/PanelSettingsIO.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/FactsJson.h"
#include "CurveFacts/FactsText.h"
#include "CurveFacts/qt/CurveFactsWindow.h"
#include "Examples/ExampleTable.h"
#include "PanelFixture.h"
#include "PictureFiles/qt/LossCheck.h"
#include "PictureFiles/qt/PictureActions.h"
#include "common/WallClock.h"
#include "tests/common/PixelCount.h"

Q_DECLARE_METATYPE(PanelSettings)

namespace {

const QRgb kTrace = qRgb(0, 50, 50);

// Setting and Start in the windows.
QImage windowsRun(const PanelSettings& settings) {
    fixture::Panel p;
    PanelSettingsIO::apply(p.panel, settings);
    p.setting();
    p.start();
    return p.image().copy();
}

// Of 720 points along the fixed circle's true line, the share where the
// picture is white a pixel either side of it too.
double hiddenShareOfTheCircle(const QImage& image, const PanelSettings& s) {
    const double x1 = readField(s.x1);
    const double x2 = readField(s.x2);
    const double y2 = readField(s.y2);
    const double scale = image.width() / (x2 - x1);
    const double cx = -x1 * scale;
    const double cy = y2 * scale;
    const double radius = readField(s.bigR) * scale;
    int hidden = 0;
    constexpr int kSamples = 720;
    for (int i = 0; i < kSamples; ++i) {
        const double a = 2 * M_PI * i / kSamples;
        bool white = true;
        for (const double r : {radius - 1, radius, radius + 1}) {
            const int x = int(std::lround(cx + r * std::cos(a)));
            const int y = int(std::lround(cy - r * std::sin(a)));
            if (image.rect().contains(x, y) && image.pixel(x, y) != fixture::kWhite) {
                white = false;
            }
        }
        hidden += white;
    }
    return double(hidden) / kSamples;
}

PanelSettings example(const char* name) {
    return findExample(name)->settings;
}

PanelSettings inWindow(PanelSettings s, const char* low, const char* high) {
    s.x1 = low;
    s.y1 = low;
    s.x2 = high;
    s.y2 = high;
    return s;
}

} // namespace

class TestLossCheck : public QObject {
    Q_OBJECT

private slots:
    void lossesAreThoseOfTheWindows_data();
    void lossesAreThoseOfTheWindows();
    void windowAndPrintSayIt();
    void longRunsAreNotDrawn();
    void staysQuick();
};

void TestLossCheck::lossesAreThoseOfTheWindows_data() {
    QTest::addColumn<PanelSettings>("settings");
    QTest::addColumn<QString>("erased");
    QTest::addColumn<QStringList>("where");

    const QStringList nothing;
    // The examples whose cusps lose their tips, and those that lose only a
    // pixel where the curve crosses itself or the fixed circle.
    for (const char* name : {"deltoid", "astroid", "star-5"}) {
        QTest::newRow(name) << example(name) << "part" << QStringList{"cusps"};
    }
    for (const char* name : {"cardioid", "nephroid", "limacon", "ellipse", "segment", "default",
                             "rose-7", "loops-8", "waves-20", "flower-20"}) {
        QTest::newRow(name) << example(name) << "" << nothing;
    }
    PanelSettings kept = example("deltoid");
    kept.solid = true;
    QTest::newRow("deltoid, every line kept") << kept << "" << nothing;

    // Inside with R = 2r and the pen on the rim, one turn: the pen runs along
    // a diameter and back, and nothing of it stays; turning the other way
    // the passes' count says 399 of 400 steps stay, which the drawing
    // overrules.
    PanelSettings diameter = inWindow(PanelSettings{}, "-22", "22");
    diameter.bigR = "20";
    diameter.smallR = "10";
    diameter.pen = "1";
    diameter.inside = true;
    QTest::newRow("diameter") << diameter << "all" << QStringList{"wholeCurve"};
    diameter.clockwise = true;
    QTest::newRow("diameter, clockwise") << diameter << "all" << QStringList{"wholeCurve"};

    // A wheel larger than the fixed circle, inside: its fill at Setting
    // covers the circle; 40 steps redraw it an even number of times.
    PanelSettings wide = inWindow(PanelSettings{}, "-5", "5");
    wide.bigR = "2";
    wide.smallR = "3";
    wide.inside = true;
    QTest::newRow("inside, r > R") << wide << "part" << QStringList{"fixedCircle"};
    wide.solid = true;
    QTest::newRow("inside, r > R, every line kept") << wide << "part" << QStringList{"fixedCircle"};

    // The passes' count says it; the drawing agrees and adds the cusps.
    PanelSettings twice = example("astroid");
    twice.turns = "2";
    QTest::newRow("astroid twice") << twice << "all" << QStringList{"wholeCurve"};
    PanelSettings half;
    half.smallR = "6.4";
    half.turns = "5";
    QTest::newRow("16/6.4 turns 5") << half << "part" << QStringList{"stretches"};
    PanelSettings deltoidAndAHalf = example("deltoid");
    deltoidAndAHalf.turns = "1.5";
    QTest::newRow("deltoid 1.5 turns")
        << deltoidAndAHalf << "part" << QStringList{"stretches", "cusps"};
}

// The trace's pixels with every line kept and those the picture keeps are
// the windows' own; where the facts say the fixed circle is hidden, the
// windows show almost none of it, and elsewhere all of it.
void TestLossCheck::lossesAreThoseOfTheWindows() {
    QFETCH(PanelSettings, settings);
    QFETCH(QString, erased);
    QFETCH(QStringList, where);

    const CurveFacts f = LossCheck::facts(settings);
    const QJsonObject o =
        QJsonDocument::fromJson(QByteArray::fromStdString(curveFactsJson(f))).object();
    QStringList notes;
    for (const QJsonValue& n : o.value("notes").toArray()) {
        notes << n.toString();
    }
    const QString told = notes.join('\n');
    QCOMPARE(o.value("erased").toString(), erased);
    QStringList gotWhere;
    for (const QJsonValue& w : o.value("erasedWhere").toArray()) {
        gotWhere << w.toString();
    }
    QCOMPARE(gotWhere, where);
    QVERIFY(o.value("drawing").toObject().value("drawn").toBool());
    // Every loss has its note, and a lost line points to the way to keep it.
    QCOMPARE(told.isEmpty(), erased.isEmpty());
    if (where.contains("cusps")) {
        QVERIFY2(told.contains("cusps stop short of the fixed circle"), qPrintable(told));
    }
    if (where.contains("fixedCircle")) {
        QVERIFY2(told.contains("covers the fixed circle"), qPrintable(told));
    }
    if (where.contains("wholeCurve") || where.contains("stretches") || where.contains("cusps")) {
        QVERIFY2(told.contains("Keep every line (a check in the right-click menu; --solid"),
                 qPrintable(told));
    }
    // The window and the print show the same sentences.
    QStringList lines;
    for (const FactLine& line : curveFactsLines(f, settings)) {
        if (line.key == "note") {
            lines << QString::fromStdString(line.text);
        }
    }
    QCOMPARE(lines, notes);

    const QImage shown = windowsRun(settings);
    PanelSettings solid = settings;
    solid.solid = true;
    const QImage whole = windowsRun(solid);
    QVERIFY2(fixture::errors.isEmpty(), qPrintable(fixture::errors.join('\n')));
    const DrawingLoss& d = f.drawing;
    QCOMPARE(d.tracePixels, countPixels(whole, kTrace));
    // A pixel the inverted picture turns to the trace's colour where the
    // kept one has another is rare, a crossing or two.
    const int keptNow = countPixels(shown, kTrace);
    QVERIFY2(
        keptNow >= d.tracePixels - d.lostPixels && keptNow <= d.tracePixels - d.lostPixels + 3,
        qPrintable(
            QStringLiteral("%1 of %2, %3 lost").arg(keptNow).arg(d.tracePixels).arg(d.lostPixels)));
    const double hidden = hiddenShareOfTheCircle(shown, settings);
    if (where.contains("fixedCircle")) {
        QVERIFY2(hidden > 0.5, qPrintable(QString::number(hidden)));
    } else {
        QVERIFY2(hidden < 0.02, qPrintable(QString::number(hidden)));
    }
}

// The facts window, given the check as the program gives it, and the printed
// caption tell the deltoid's short cusps; switching Keep every line on takes
// the note away in the window at once.
void TestLossCheck::windowAndPrintSayIt() {
    fixture::Panel p;
    PictureActions pictures(p.panel);
    CurveFactsWindow* window = CurveFactsWindow::attach(p.panel);
    window->setDrawingCheck(&LossCheck::run);
    window->toggle();
    PanelSettingsIO::apply(p.panel, example("deltoid"));
    const QString note = QStringLiteral("3 cusps stop short of the fixed circle");
    QVERIFY2(window->text().contains(note), qPrintable(window->text()));
    p.setting();
    QVERIFY2(pictures.caption().contains(note), qPrintable(pictures.caption()));
    QVERIFY2(pictures.caption().contains("Keep every line (a check in the right-click menu"),
             qPrintable(pictures.caption()));
    p.panel.model()->setSolid(true);
    QVERIFY2(!window->text().contains(note), qPrintable(window->text()));
    QVERIFY(fixture::errors.isEmpty());
}

// Past the step limit nothing is drawn, and the facts say so; the passes'
// count still speaks.
void TestLossCheck::longRunsAreNotDrawn() {
    PanelSettings s;
    s.turns = "10";
    bool called = false;
    const CurveFacts f = computeCurveFacts(s, [&called](const PanelSettings&, const CurveFacts&) {
        called = true;
        return DrawingLoss{};
    });
    QVERIFY(!called);
    QCOMPARE(f.erased, CurveFacts::Erased::All);
    const QJsonObject o =
        QJsonDocument::fromJson(QByteArray::fromStdString(curveFactsJson(f))).object();
    QCOMPARE(o.value("drawing").toObject().value("drawn").toBool(true), false);
    QCOMPARE(o.value("drawing").toObject().value("stepLimit").toInt(),
             int(CurveFacts::kDrawnSteps));
    QVERIFY(std::any_of(f.notes.begin(), f.notes.end(), [](const std::string& n) {
        return n.find("at most " + std::to_string(CurveFacts::kDrawnSteps) + " steps") !=
               std::string::npos;
    }));
}

// The facts window works the facts out at every change of a field: the
// default curve (the first time and again), a run at the limit and one of
// 1000 turns stay quick.
void TestLossCheck::staysQuick() {
    for (const char* turns : {"1", "1", "7.8", "1000"}) {
        PanelSettings s;
        s.turns = turns;
        QElapsedTimer timer;
        timer.start();
        const CurveFacts f = LossCheck::facts(s);
        const qint64 ms = timer.elapsed();
        qInfo("turns %s: %llu steps, %lld ms", turns, (unsigned long long)f.run.steps, ms);
        QVERIFY(f.run.steps <= CurveFacts::kDrawnSteps ||
                f.drawing.check == DrawingLoss::Check::TooLong);
        if (wallClockBoundsChecked()) {
            QVERIFY2(ms < 150, qPrintable(QString::number(ms)));
        }
    }
}

QTEST_MAIN(TestLossCheck)
#include "tst_losscheck.moc"
