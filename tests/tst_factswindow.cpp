#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include "ControlPanel/qt/PanelModel.h"
#include "ControlPanel/qt/PanelSettingsIO.h"
#include "CurveFacts/qt/CurveFactsWindow.h"
#include "CurveFacts/qt/CurvePreview.h"
#include "CurveFacts/qt/FitWindowAction.h"
#include "PanelFixture.h"
#include "ui/ActionRegistry.h"

namespace {

// Counts the timeouts of every QTimer in the program while it lives.
class TimerCount : public QObject {
public:
    TimerCount() { qApp->installEventFilter(this); }
    ~TimerCount() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched)) {
            ++count;
        }
        return false;
    }
};

// The preview painted offscreen, with where its parts should be.
struct PreviewPicture {
    QImage image;
    QPointF centre; // the fixed centre
    double scale = 0;

    explicit PreviewPicture(const CurvePreview& preview) {
        image = QImage(preview.sizeHint(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        preview.paintPreview(painter, image.rect());
        const QTransform t = preview.mapping(image.rect());
        centre = t.map(QPointF(0, 0));
        scale = t.m11();
    }
    // A blend of the trace colour (0, 50, 50) with white paper: green and
    // blue equal, red clearly less. The fixed circle's green and the word's
    // grey are not.
    static bool isTrace(QRgb c) {
        return std::abs(qGreen(c) - qBlue(c)) <= 2 && qRed(c) + 20 < qGreen(c);
    }
    // The distances from the fixed centre of the trace's pixels, in world
    // units.
    std::vector<double> traceDistances() const {
        std::vector<double> out;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (isTrace(image.pixel(x, y))) {
                    out.push_back(std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) / scale);
                }
            }
        }
        return out;
    }
};

} // namespace

class TestFactsWindow : public QObject {
    Q_OBJECT

private slots:
    void runLineStaysAfterTheSameRunAgain();
    void followsWithoutWaiting_data();
    void followsWithoutWaiting();
    void noTimerWhileNothingChanges();
    void previewFollowsTheFields_data();
    void previewFollowsTheFields();
    void previewPaintsTheDefaultCurve();
    void fitSetsTheFieldsAndSettingShowsItAll();
    void fitWithoutACurveLeavesTheFields();
    void copiesTheEquation();
    void askFirstHidesTheFactsUntilTheRunEnds_data();
    void askFirstHidesTheFactsUntilTheRunEnds();
};

// A second Setting and Start with the same fields ends on the very arc the
// first run ended on; the window must still say how far the run got.
void TestFactsWindow::runLineStaysAfterTheSameRunAgain() {
    Panel p;
    CurveFactsWindow* w = CurveFactsWindow::attach(p.panel);
    w->toggle();
    const QString runLine = "Run: step 320, turn 1.000 of 1 reached.";
    for (int round = 1; round <= 2; ++round) {
        p.setting();
        QVERIFY2(!w->text().contains("Run:"), qPrintable(w->text()));
        QCOMPARE(p.start(), 320);
        QVERIFY2(w->text().contains(runLine),
                 qPrintable(QString("round %1:\n%2").arg(round).arg(w->text())));
    }
}

// Each change shows as it happens, with no event processed in between: no
// poll is needed to see it. The panel's own handlers run as the user's clicks
// and keys run them, or are called directly as code does.
void TestFactsWindow::followsWithoutWaiting_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("gone");
    const QString changed = "Changed since the last \"Setting\": ";
    QTest::newRow("R typed") << "R typed" << changed + "R." << QString();
    QTest::newRow("side clicked") << "side clicked" << changed + "Circle in/out." << QString();
    QTest::newRow("side switched by code")
        << "side switched by code" << changed + "Circle in/out." << QString();
    QTest::newRow("settings applied")
        << "settings applied" << changed + "No of Turn, Turn Dir." << QString();
    QTest::newRow("Setting after a change") << "Setting after a change" << QString() << changed;
    QTest::newRow("every line kept") << "every line kept" << QString() << "inverting pixels";
    QTest::newRow("a step of a run") << "a step of a run"
                                     << "Run: step 9, turn 0.028 of 1" << QString();
}

void TestFactsWindow::followsWithoutWaiting() {
    QFETCH(QString, change);
    QFETCH(QString, shows);
    QFETCH(QString, gone);
    Panel p;
    CurveFactsWindow* w = CurveFactsWindow::attach(p.panel);
    w->toggle();
    p.setting();
    const QString before = w->text();
    QString during;
    if (change == "R typed") {
        p.panel.EditR0->selectAll();
        QTest::keyClicks(p.panel.EditR0, "48");
    } else if (change == "side clicked") {
        p.click(p.panel.StaticText3);
    } else if (change == "side switched by code") {
        p.panel.SetUvnitr();
    } else if (change == "settings applied") {
        PanelSettings s;
        // Not assigned from a literal: GCC 12 warns falsely (-Wrestrict) here.
        s.turns = std::string(1, '3');
        s.clockwise = true;
        PanelSettingsIO::apply(p.panel, s);
    } else if (change == "Setting after a change") {
        p.panel.EditN->setText("3");
        QVERIFY(w->text().contains(gone));
        p.setting();
    } else if (change == "every line kept") {
        // Two turns: every step drawn twice, nothing left unless kept.
        p.panel.EditN->setText("2");
        p.setting();
        QVERIFY(w->text().contains(gone));
        p.panel.model()->setSolid(true);
    } else if (change == "a step of a run") {
        // The run's line follows at a readable pace, not at every step:
        // a step made a while after the last one shown shows.
        p.duringWait = [&](int n) {
            if (n == 9) {
                QThread::msleep(150);
            } else if (n == 10) {
                during = w->text();
            }
        };
        p.start();
    }
    const QString now = during.isEmpty() ? w->text() : during;
    QVERIFY2(now != before || gone.isEmpty(), qPrintable(now));
    if (!shows.isEmpty()) {
        QVERIFY2(now.contains(shows), qPrintable(now));
    }
    if (!gone.isEmpty()) {
        QVERIFY2(!now.contains(gone), qPrintable(now));
    }
    QVERIFY(errors.isEmpty());
}

// With the window open and nothing changing, no timer goes off: the panel's
// own tick timer is stopped, and nothing else may tick.
void TestFactsWindow::noTimerWhileNothingChanges() {
    Panel p;
    delete p.panel.Timer1;
    p.panel.Timer1 = nullptr;
    CurveFactsWindow* w = CurveFactsWindow::attach(p.panel);
    w->toggle();
    QVERIFY(w->isVisible());
    TimerCount timers;
    QTest::qWait(450);
    QCOMPARE(timers.count, 0);
}

// The preview changes with each key typed, with no event processed in
// between, and says why it is empty where it is.
void TestFactsWindow::previewFollowsTheFields_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("word");
    QTest::newRow("r 1.0000000001") << "r"
                                    << "1.0000000001"
                                    << "The curve does not close within 10^9 turns.";
    QTest::newRow("R 1e999") << "R"
                             << "1e999"
                             << "No curve: R \"1e999\" cannot be read: ";
    QTest::newRow("R 0") << "R"
                         << "0"
                         << "No curve: R is 0";
    QTest::newRow("r 4.0001") << "r"
                              << "4.0001"
                              << "Only the first ";
    QTest::newRow("R 48") << "R"
                          << "48" << QString();
}

void TestFactsWindow::previewFollowsTheFields() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, word);
    Panel p;
    CurveFactsWindow* w = CurveFactsWindow::attach(p.panel);
    w->toggle();
    CurvePreview* preview = w->preview();
    QCOMPARE(preview->accessibleName(), QString("Preview of the closed curve"));
    QVERIFY(preview->word().isEmpty());
    const std::size_t before = preview->outline().points.size();
    QLineEdit* edit = field == "R" ? p.panel.EditR0 : p.panel.EditR1;
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QVERIFY2(preview->word().startsWith(word) && word.isEmpty() == preview->word().isEmpty(),
             qPrintable(preview->word()));
    if (!word.isEmpty()) {
        QCOMPARE(preview->accessibleDescription(), preview->word());
    }
    // A word alone where there is no curve; the drawing where there is.
    const PreviewPicture picture(*preview);
    const bool drawn = !picture.traceDistances().empty();
    QCOMPARE(drawn, !word.startsWith("No curve") && !word.startsWith("The curve does not"));
    QCOMPARE(drawn, !preview->outline().points.empty());
    if (word.isEmpty()) {
        // 48 / 4: twelve lobes need more points than four.
        QVERIFY(preview->outline().points.size() > before);
    }
    QVERIFY(errors.isEmpty());
}

// The default curve, painted offscreen: the trace lies between the circles
// of radius 20 - 6 and 20 + 6 about the fixed centre and reaches both, and
// the fixed circle of radius 16 is drawn in green.
void TestFactsWindow::previewPaintsTheDefaultCurve() {
    Panel p;
    CurveFactsWindow* w = CurveFactsWindow::attach(p.panel);
    w->toggle();
    const PreviewPicture picture(*w->preview());
    const std::vector<double> at = picture.traceDistances();
    QVERIFY(at.size() > 200);
    // A pixel's centre is within a pixel of the line it shows.
    const double pixel = 1.5 / picture.scale;
    const auto [nearest, farthest] = std::minmax_element(at.begin(), at.end());
    QVERIFY2(*nearest >= 14 - pixel && *nearest < 14 + pixel,
             qPrintable(QString::number(*nearest)));
    QVERIFY2(*farthest <= 26 + pixel && *farthest > 26 - pixel,
             qPrintable(QString::number(*farthest)));
    // The whole curve fits with its margin, its aspect kept: 52 units tall.
    QVERIFY(std::fabs(picture.scale * 52 - (picture.image.height() - 8)) < 1);
    // The fixed circle crosses the x axis 16 units right of the centre.
    const QPoint onCircle(int(picture.centre.x() + 16 * picture.scale), int(picture.centre.y()));
    const QRgb c = picture.image.pixel(onCircle);
    QVERIFY2(qGreen(c) > qRed(c) + 40 && qRed(c) == qBlue(c), qPrintable(QString::number(c, 16)));
    // Nothing outside the paper.
    QVERIFY(!picture.image.pixelColor(0, 0).black());
    QCOMPARE(w->preview()->accessibleDescription(),
             QString("The whole closed curve round the fixed circle."));
}

namespace {

void typeInto(Panel& p, PanelField field, const char* text) {
    p.panel.model()->setText(field, text);
}

// Anything drawn in the outermost pixels of the plane.
bool drawnAtTheBorder(const QImage& image) {
    for (int i = 0; i < image.width(); ++i) {
        for (const QPoint at : {QPoint(i, 0), QPoint(i, image.height() - 1), QPoint(0, i),
                                QPoint(image.width() - 1, i)}) {
            if (image.pixel(at) != kWhite) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// The menu entry through the panel's model: the fields show the fitted
// bounds, y2 as the scale link writes it, and Setting then draws the whole
// wheel and fixed circle clear of the border where the default window cut
// them.
void TestFactsWindow::fitSetsTheFieldsAndSettingShowsItAll() {
    Panel p;
    FitWindowAction* fit = FitWindowAction::attach(p.panel);
    QCOMPARE(p.panel.model()->actions().action("fit-window"), fit);
    typeInto(p, PanelField::BigR, "4");
    typeInto(p, PanelField::SmallR, "16");
    p.setting();
    QVERIFY(drawnAtTheBorder(p.image()));
    fit->trigger();
    QCOMPARE(p.panel.EditX1->text(), QStringLiteral("-47.00"));
    QCOMPARE(p.panel.EditX2->text(), QStringLiteral("49.00"));
    QCOMPARE(p.panel.EditY1->text(), QStringLiteral("-48.00"));
    QCOMPARE(QString::fromStdString(p.panel.model()->text(PanelField::Y2)),
             QStringLiteral("48.00"));
    p.setting();
    QVERIFY(!drawnAtTheBorder(p.image()));
    QCOMPARE(p.start(), 80);
    QVERIFY(!drawnAtTheBorder(p.image()));
}

// Without a curve the entry is disabled, and enabled again with one; a curve
// beyond the reals' range leaves the fields as they are.
void TestFactsWindow::fitWithoutACurveLeavesTheFields() {
    Panel p;
    FitWindowAction* fit = FitWindowAction::attach(p.panel);
    QVERIFY(fit->isEnabled());
    typeInto(p, PanelField::SmallR, "0");
    QVERIFY(!fit->isEnabled());
    typeInto(p, PanelField::SmallR, "4");
    QVERIFY(fit->isEnabled());
    typeInto(p, PanelField::BigR, "1.5e308");
    typeInto(p, PanelField::SmallR, "1e308");
    fit->trigger();
    QCOMPARE(p.panel.EditX1->text(), QStringLiteral("-30"));
    QCOMPARE(p.panel.EditY1->text(), QStringLiteral("-30"));
}

void TestFactsWindow::copiesTheEquation() {
    Panel p;
    CurveFactsWindow* w = CurveFactsWindow::attach(p.panel);
    w->toggle();
    QVERIFY2(w->text().contains("x(t) = 20 cos t + 6 cos 5t, y(t) = 20 sin t + 6 sin 5t"),
             qPrintable(w->text()));
    QVERIFY2(w->text().contains("5 over the course"), qPrintable(w->text()));
    typeInto(p, PanelField::SmallR, "6.4");
    p.click(w->copyTextButton());
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("x(t) = 22.4 cos t + 9.6 cos 3.5t, y(t) = 22.4 sin t + 9.6 sin 3.5t"));
    p.click(w->copyLatexButton());
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("x(t) = 22.4\\cos t + 9.6\\cos 3.5t,\\quad y(t) = 22.4\\sin t + "
                            "9.6\\sin 3.5t"));
}

// The menu's check hides the facts, the drawing and the equation; a Setting
// and the end of the run after it show the guess against the truth of that
// Setting; the next Setting hides them again.
void TestFactsWindow::askFirstHidesTheFactsUntilTheRunEnds_data() {
    QTest::addColumn<QString>("lobes");
    QTest::addColumn<QString>("turns");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("all right") << "4"
                               << "1" << 1
                               << QStringList{"(3 of 3 right)", "Lobes: 4, right.",
                                              "Turns to close: 1, right.", "Kind: loops, right."};
    QTest::newRow("wrong and blank")
        << "5"
        << "" << 3
        << QStringList{"(0 of 2 right)", "Lobes: 5 guessed; it is 4.",
                       "Turns to close: no guess; it is 1.", "Kind: waves guessed; it is loops."};
}

void TestFactsWindow::askFirstHidesTheFactsUntilTheRunEnds() {
    QFETCH(QString, lobes);
    QFETCH(QString, turns);
    QFETCH(int, kind);
    QFETCH(QStringList, told);
    Panel p;
    CurveFactsWindow* w = CurveFactsWindow::attach(p.panel);
    QAction* ask = p.panel.model()->actions().action("ask-first");
    QVERIFY(ask != nullptr && ask->isCheckable());
    ask->trigger();
    QVERIFY(w->isVisible());
    QVERIFY(w->factsHidden());
    const auto hidden = [w] {
        return !w->text().contains("lobe") && !w->text().contains("x(t)") &&
               !w->preview()->isVisible() && !w->copyTextButton()->isVisible();
    };
    QVERIFY2(hidden(), qPrintable(w->text()));
    QTest::keyClicks(w->lobesGuess(), lobes);
    QTest::keyClicks(w->turnsGuess(), turns);
    w->kindGuess()->setCurrentIndex(kind);
    p.setting();
    QVERIFY2(hidden(), qPrintable(w->text()));
    p.start();
    QVERIFY(!w->factsHidden());
    for (const QString& line : told) {
        QVERIFY2(w->text().contains(line), qPrintable(w->text()));
    }
    QVERIFY(w->text().contains("4 lobes"));
    QVERIFY(w->preview()->isVisible());
    QVERIFY(w->lobesGuess()->isReadOnly());

    // A new curve: hidden again until its run ends, guessed anew.
    typeInto(p, PanelField::SmallR, "6.4");
    p.setting();
    QVERIFY2(hidden(), qPrintable(w->text()));
    QVERIFY(!w->lobesGuess()->isReadOnly());
    ask->trigger();
    QVERIFY(!w->factsHidden());
    QVERIFY(!w->lobesGuess()->isVisible());
    QVERIFY2(w->text().contains("5 lobes"), qPrintable(w->text()));
}

QTEST_MAIN(TestFactsWindow)
#include "tst_factswindow.moc"
