// Posters and plotter pages: the plotter's chords against the exact curve,
// the page they lie on, and the poster drawn anew at its size, from the
// command line's render and from the windows.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <cmath>

#include "CurveFacts/CurveEquation.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/ExactField.h"
#include "PanelFixture.h"
#include "PictureFiles/PlotterPage.h"
#include "PictureFiles/qt/PanelRender.h"
#include "PictureFiles/qt/PictureActions.h"
#include "PictureFiles/qt/PictureReader.h"
#include "PictureFiles/qt/PlotterWriter.h"
#include "PictureFiles/qt/PosterDialog.h"

// Lets these types travel through the test tables' columns and QFETCH. The macro has to stand at
// global scope, outside any namespace.
Q_DECLARE_METATYPE(PanelSettings)
Q_DECLARE_METATYPE(PlotterPage::Paper)

using namespace fixture;

namespace {

// Takes the numbers as text, as the panel's edit fields hold them. Fields not named here keep the
// defaults of PanelSettings, so a test that wants the curve clockwise sets that on the result.
PanelSettings curve(const char* bigR, const char* smallR, const char* pen, bool inside = false,
                    const char* turns = "1") {
    PanelSettings s;
    s.bigR = bigR;
    s.smallR = smallR;
    s.pen = pen;
    s.inside = inside;
    s.turns = turns;
    return s;
}

// The pen's exact place on the page, worked out here from the facts'
// equation in extended precision, apart from the page's own doubles.
struct ExactCurve {
    // The pen is the sum of two turning arms, d at the rate of t and h at k times that rate. With
    // d = 4, h = -2 and k = -1 this gives x = 2 cos t and y = 6 sin t.
    long double d;
    long double h;
    long double k;
    bool mirrored;
    // Held by reference for its origin and scale, so the page has to outlive this object.
    const PlotterPage& page;

    QPointF at(long double t) const {
        const long double x = d * std::cos(t) + h * std::cos(k * t);
        long double y = d * std::sin(t) + h * std::sin(k * t);
        if (mirrored) {
            y = -y;
        }
        // Page y grows downward, so the curve's y is subtracted. Narrowing to double comes last,
        // after all the arithmetic.
        return {double(page.originX + page.scale * x), double(page.originY - page.scale * y)};
    }
};

// Projects p on the line through a and b and clamps the foot to the segment. For a = (0, 0), b =
// (10, 0) and p = (13, 4), u is 1.3, clamped to 1, and the distance is hypot(3, 4) = 5. If a and b
// coincide, u is 0 and the distance is that to a.
double distanceToSegment(QPointF p, PlotterPage::Point a, PlotterPage::Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double u = length2 > 0 ? ((p.x() - a.x) * dx + (p.y() - a.y) * dy) / length2 : 0;
    u = std::clamp(u, 0.0, 1.0);
    return std::hypot(p.x() - (a.x + u * dx), p.y() - (a.y + u * dy));
}

struct Run {
    long long black = 0;
    // Stays -1 if the column is white all the way down, which then fails the position checks of
    // the callers.
    int first = -1;
    int length = 0;
};

// The first run of pixels from (x, from) downward that are not white, and
// how many there are.
Run runDown(const QImage& image, int x, int from) {
    Run run;
    for (int y = from; y < image.height(); ++y) {
        // Only pure white is paper. A faintly tinted edge pixel belongs to the run, so a run may
        // come out a little longer than the line's nominal width.
        const bool paper = image.pixel(x, y) == qRgb(255, 255, 255);
        if (!paper && run.first < 0) {
            run.first = y;
        }
        // Stops at the first white pixel after the run, so first + length is where a search for
        // the next line can begin.
        if (paper && run.first >= 0) {
            break;
        }
        if (!paper) {
            ++run.length;
        }
    }
    return run;
}

QImage rendered(const QString& file, int size) {
    if (!file.endsWith(QLatin1String(".svg"))) {
        // Zero lifts Qt's limit on the memory one picture may take, so that large posters load.
        // The setting holds for the whole process.
        QImageReader::setAllocationLimit(0);
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }
    QSvgRenderer svg(file);
    QImage image(size, size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the SVG need not paint its background. The
    // rendering then stretches the drawing to the whole image, whatever size the file states.
    image.fill(Qt::white);
    QPainter p(&image);
    svg.render(&p);
    return image;
}

// Answers Save picture's dialogs as a user would: the file type by its
// place in the list and the name, then the poster's size and width or the
// plotter's page. What it met, in order, in seen.
class SaveAnswers {
public:
    // Construct it before triggering the action. The dialogs block the caller in event loops of
    // their own, and this timer goes on ticking inside them.
    SaveAnswers(const QString& file, int type) : m_file(file), m_type(type) {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }
    QStringList seen;

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        // A dialog stays open until its queued answer runs, and the timer may tick again before
        // then. Remembering it keeps it from being answered twice.
        if (modal == nullptr || m_answered.contains(modal)) {
            return;
        }
        m_answered << modal;
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            seen << QStringLiteral("file");
            files->selectNameFilter(files->nameFilters().value(m_type));
            // fileNameEdit is the name of the input in Qt's own file dialog, so this works only
            // while the native dialog is not used.
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(m_file);
            // Queued, so that this handler has returned before the dialog closes. The call goes
            // through QDialog because QFileDialog makes accept protected; as it is virtual, the
            // file dialog's version still runs.
            QMetaObject::invokeMethod(files, &QDialog::accept, Qt::QueuedConnection);
        } else if (auto* choices = qobject_cast<PosterDialog*>(modal)) {
            // The same dialog class serves both choices; a null size field marks the plotter's
            // form, which asks for a page instead.
            seen << (choices->size ? QStringLiteral("poster") : QStringLiteral("plotter"));
            if (choices->size) {
                choices->size->setValue(900);
                choices->lineWidth->setValue(3);
            } else {
                // The second entry is A3, which the test recognises by the sheet's 297 x 420 mm in
                // the saved file.
                choices->page->setCurrentIndex(1);
            }
            QMetaObject::invokeMethod(
                choices->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save),
                &QAbstractButton::click, Qt::QueuedConnection);
        } else {
            // Any other modal window, such as a message box, is noted by its class name and
            // dismissed. The test then fails on the list of dialogs and does not hang.
            seen << QString::fromLatin1(modal->metaObject()->className());
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        }
    }

    QString m_file;
    int m_type;
    QTimer m_timer;
    QSet<QObject*> m_answered;
};

} // namespace

// The tests share the temporary directory and the fixture's list of errors. Rows of one test may
// write the same file name again.
class TestPoster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // Collects error messages in a list, which the save dialog's test clears before it acts
        // and expects to find empty afterwards.
        ui::Application::setErrorHandler([](const QString& m) { errors << m; });
    }

    // Between each two points of the page, the exact curve stays within
    // 0.05 mm of the chord; the points lie on the curve, from its start to
    // the end of the course (the run's turns, or the turns it takes to
    // close when the run goes round more often).
    void chordsStayOnTheCurve_data() {
        QTest::addColumn<PanelSettings>("settings");
        QTest::addColumn<double>("turnsDrawn");
        QTest::addRow("loops, 16/4 pen 1.5") << curve("16", "4", "1.5") << 1.0;
        QTest::addRow("cusps, 16/4 pen 1") << curve("16", "4", "1") << 1.0;
        QTest::addRow("waves, 16/4 pen 0.5") << curve("16", "4", "0.5") << 1.0;
        QTest::addRow("astroid inside, 4/1 pen 1") << curve("4", "1", "1", true) << 1.0;
        // 10/7 comes back to its start only after 7 turns, so all 7 are drawn.
        QTest::addRow("loops inside, 10/7 pen 2, 7 turns")
            << curve("10", "7", "2", true, "7") << 7.0;
        QTest::addRow("large, 1000/1 cusps") << curve("1000", "1", "1") << 1.0;
        QTest::addRow("small, 0.003/0.001 pen 2.5") << curve("0.003", "0.001", "2.5") << 1.0;
        // 16 / 6.4 = 2.5 rolls a turn, so the curve closes after 2 turns, just as many as are
        // asked for.
        PanelSettings clockwise = curve("16", "6.4", "1.5", false, "2");
        clockwise.clockwise = true;
        QTest::addRow("clockwise, mirrored") << clockwise << 2.0;
        QTest::addRow("half a turn") << curve("16", "4", "1.5", false, "0.5") << 0.5;
        // 16/4 closes after one turn; the two further turns would plot the same line again, so the
        // page holds only the first.
        QTest::addRow("three turns of a curve closing in one")
            << curve("16", "4", "1.5", false, "3") << 1.0;
        QTest::addRow("a circle, pen 0") << curve("16", "4", "0") << 1.0;
        QTest::addRow("a diameter, inside 8/4 pen 1") << curve("8", "4", "1", true) << 1.0;
    }
    void chordsStayOnTheCurve() {
        QFETCH(PanelSettings, settings);
        QFETCH(double, turnsDrawn);
        const PlotterPage page = PlotterPage::of(settings, PlotterPage::Paper::A4);
        QVERIFY2(page.ok(), page.problem.c_str());
        const CurveFacts facts = computeCurveFacts(settings);
        const CurveEquation e = curveEquation(settings, facts);
        // The coefficients below mean something only for a known equation, so this has to come
        // before they are read.
        QVERIFY(e.known);
        const ExactCurve exact{e.d.get_d(), e.h.get_d(), e.k.get_d(), e.mirrored, page};
        QCOMPARE(page.layers.size(), std::size_t(1));
        const PlotterPage::Layer& layer = page.layers.front();
        // The two lists run side by side: at[i] is the parameter t, in radians, at which points[i]
        // lies on the curve.
        QCOMPARE(layer.points.size(), layer.at.size());
        QVERIFY(layer.points.size() > 2);
        QCOMPARE(layer.at.front(), 0.0);
        // One turn is 2 pi, and the allowance grows with the number of turns.
        QVERIFY(std::fabs(layer.at.back() - 2 * M_PI * turnsDrawn) < 1e-9 * turnsDrawn);

        double worst = 0;
        for (std::size_t i = 0; i < layer.points.size(); ++i) {
            const QPointF on = exact.at(layer.at[i]);
            QVERIFY(std::hypot(on.x() - layer.points[i].x, on.y() - layer.points[i].y) < 1e-6);
            if (i + 1 == layer.points.size()) {
                break;
            }
            const long double t0 = layer.at[i];
            const long double t1 = layer.at[i + 1];
            // The parameter has to rise strictly, or the stretch of curve between two points would
            // not be the one their chord stands for.
            QVERIFY(t1 > t0);
            // Fifteen places inside the stretch, at sixteenths of it; the ends were checked above.
            // Each is measured against its own chord only, so a neighbouring loop passing close by
            // cannot hide a large error.
            for (int j = 1; j < 16; ++j) {
                const QPointF p = exact.at(t0 + (t1 - t0) * j / 16);
                worst = std::max(worst, distanceToSegment(p, layer.points[i], layer.points[i + 1]));
            }
        }
        QVERIFY2(worst <= PlotterPage::kChordTolerance, qPrintable(QString::number(worst)));
    }

    // The sheet in millimetres, the curve centred on it and as large as the
    // 15 mm margin allows; the SVG holds one path with those points and
    // nothing else to draw, and the settings for opening it again.
    void pageFitsTheCurve_data() {
        QTest::addColumn<PanelSettings>("settings");
        QTest::addColumn<PlotterPage::Paper>("paper");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addRow("A4, default") << PanelSettings{} << PlotterPage::Paper::A4 << 210.0 << 297.0;
        QTest::addRow("A3, default") << PanelSettings{} << PlotterPage::Paper::A3 << 297.0 << 420.0;
        QTest::addRow("Letter, default")
            << PanelSettings{} << PlotterPage::Paper::Letter << 215.9 << 279.4;
        // x = 2 cos t, y = 6 sin t: three times as tall as wide, so that the
        // page's height bounds it.
        QTest::addRow("A4, a tall ellipse")
            << curve("8", "4", "0.5", true) << PlotterPage::Paper::A4 << 210.0 << 297.0;
        QTest::addRow("Letter, a diameter, no width")
            << curve("8", "4", "1", true) << PlotterPage::Paper::Letter << 215.9 << 279.4;
    }
    void pageFitsTheCurve() {
        QFETCH(PanelSettings, settings);
        QFETCH(PlotterPage::Paper, paper);
        QFETCH(double, width);
        QFETCH(double, height);
        const PlotterPage page = PlotterPage::of(settings, paper);
        QVERIFY2(page.ok(), page.problem.c_str());
        QCOMPARE(page.width, width);
        QCOMPARE(page.height, height);

        double left = 1e9;
        double right = -1e9;
        double top = 1e9;
        double bottom = -1e9;
        for (const PlotterPage::Point& p : page.layers.front().points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        const double margin = PlotterPage::kMargin;
        QVERIFY(left >= margin - 1e-9 && right <= width - margin + 1e-9);
        QVERIFY(top >= margin - 1e-9 && bottom <= height - margin + 1e-9);
        // The gaps left and right are equal, and so are those above and below. This also holds for
        // the diameter, where left and right are the same.
        QVERIFY(std::fabs((left - 0) - (width - right)) < 1e-6);
        QVERIFY(std::fabs((top - 0) - (height - bottom)) < 1e-6);
        // At least one direction reaches the margin. On A4 the tall ellipse has 180 x 267 mm for
        // an extent of 4 x 12, so the scale is the smaller of 45 and 22.25 and the height touches.
        QVERIFY(std::fabs(left - margin) < 1e-6 || std::fabs(top - margin) < 1e-6);

        const QString file = m_dir.filePath(QStringLiteral("page.svg"));
        const auto entries = SettingsText::entries(settings, RC_VERSION);
        // The writer returns its error text, and an empty string means success.
        QCOMPARE(PlotterWriter::write(file, page, entries), QString());
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QStringList drawn;
        QString d;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            const QString name = xml.name().toString();
            if (name == QLatin1String("svg")) {
                const auto a = xml.attributes();
                QCOMPARE(a.value("width").toString(), QString::number(width, 'f', 3) + "mm");
                QCOMPARE(a.value("height").toString(), QString::number(height, 'f', 3) + "mm");
                const QStringList box = a.value("viewBox").toString().split(' ');
                QCOMPARE(box.size(), 4);
                QCOMPARE(box[0].toDouble(), 0.0);
                QCOMPARE(box[1].toDouble(), 0.0);
                // The box has the sheet's size in millimetres, so one unit in the path is one
                // millimetre and its numbers compare directly with the page's points.
                QCOMPARE(box[2].toDouble(), width);
                QCOMPARE(box[3].toDouble(), height);
            } else if (name != QLatin1String("g") && name != QLatin1String("title") &&
                       name != QLatin1String("desc")) {
                // Every element other than svg, g, title and desc counts as drawn, so anything
                // extra in the file makes the list differ from the single path.
                drawn << name;
                d = xml.attributes().value("d").toString();
                QCOMPARE(xml.attributes().value("fill").toString(), QStringLiteral("none"));
            }
        }
        // The loop also ends on malformed XML, as atEnd is true after an error, so only this tells
        // a complete file from a broken one.
        QVERIFY(!xml.hasError());
        QCOMPARE(drawn, QStringList{QStringLiteral("path")});
        const QStringList words = d.split(' ', Qt::SkipEmptyParts);
        const auto& points = page.layers.front().points;
        // The path reads M, first point, L, then the other points: three points make five words.
        QCOMPARE(words.size(), qsizetype(points.size()) + 2);
        QCOMPARE(words[0], QStringLiteral("M"));
        QCOMPARE(words[2], QStringLiteral("L"));
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Skips the two letters: point 0 is word 1, point 1 is word 3, point 2 is word 4.
            const QStringList xy = words[qsizetype(i < 1 ? 1 : i + 2)].split(',');
            QCOMPARE(xy.size(), 2);
            // Half a unit of the third decimal, the most that rounding to three decimals can shift
            // a coordinate.
            QVERIFY(std::fabs(xy[0].toDouble() - points[i].x) <= 0.0005);
            QVERIFY(std::fabs(xy[1].toDouble() - points[i].y) <= 0.0005);
        }
        const SettingsText::Parsed back = PictureReader::readSettings(file);
        QVERIFY2(back.settings.has_value(), back.error.c_str());
        QCOMPARE(back.settings->bigR, settings.bigR);
        QCOMPARE(back.settings->inside, settings.inside);
    }

    // What draws no curve leaves no page and says why.
    void nothingToPlot_data() {
        QTest::addColumn<PanelSettings>("settings");
        QTest::addRow("inside, R = r: a point") << curve("4", "4", "1", true);
        QTest::addRow("no turns") << curve("16", "4", "1.5", false, "0");
        QTest::addRow("a rolling radius of 0") << curve("16", "0", "1.5");
    }
    void nothingToPlot() {
        QFETCH(PanelSettings, settings);
        const PlotterPage page = PlotterPage::of(settings, PlotterPage::Paper::A4);
        QVERIFY(!page.ok());
        QVERIFY(!page.problem.empty());
        const QString file = m_dir.filePath(QStringLiteral("nothing.svg"));
        // A page with a problem has to be refused with a message before any file is created. No
        // other test uses this file name, so its absence proves that.
        QVERIFY(!PlotterWriter::write(file, page, {}).isEmpty());
        QVERIFY(!QFile::exists(file));
    }

    // The final picture drawn anew at the poster's size with the same world
    // window (-30 to 30): on the vertical through the centre the trace's top
    // at y = 26 comes first, lineWidth pixels thick (the plane's one pixel
    // enlarged would be size / 600), then the fixed circle's ring at y = 16,
    // the plane's two pixels in proportion; the final wheel stands dark blue
    // at (20, 0). The settings are inside and open again.
    void posterIsDrawnAnew_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<int>("traceWidth");
        QTest::addRow("png, 1200, trace 7") << "poster.png" << 1200 << 7 << 7;
        // A line width of 0 keeps the plane's proportion: one pixel of 600 becomes 3000 / 600 = 5.
        QTest::addRow("png, 3000, trace as on the plane") << "poster.png" << 3000 << 0 << 5;
        QTest::addRow("svg, 1800, trace 1") << "poster.svg" << 1800 << 1 << 1;
    }
    void posterIsDrawnAnew() {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(int, lineWidth);
        QFETCH(int, traceWidth);
        PanelRender::Job job;
        job.output = m_dir.filePath(name);
        job.posterSize = size;
        job.lineWidth = lineWidth;
        const PanelRender::Outcome out = PanelRender::run(job);
        QCOMPARE(out.status, 0);
        const QImage image = rendered(job.output, size);
        QCOMPARE(image.size(), QSize(size, size));
        // Pixels for one world unit. At 1200 it is 20, so the trace's middle is expected at row
        // 600 - 26 * 20 = 80 and the ring's at 600 - 16 * 20 = 280.
        const double unit = size / 60.0;
        const int x = size / 2;
        const Run trace = runDown(image, x, 0);
        QVERIFY(std::fabs(trace.first + trace.length / 2.0 - (size / 2.0 - 26 * unit)) < 1.5);
        // The two extra pixels allow for tinted edges above and below, which runDown counts as
        // part of the line.
        QVERIFY2(trace.length >= traceWidth && trace.length <= traceWidth + 2,
                 qPrintable(QString::number(trace.length)));
        // Begins at the white pixel just under the trace; starting inside the trace would find the
        // trace again.
        const Run ring = runDown(image, x, trace.first + trace.length);
        QVERIFY(std::fabs(ring.first + ring.length / 2.0 - (size / 2.0 - 16 * unit)) < 1.5);
        const int ringWidth = 2 * size / 600;
        QVERIFY2(ring.length >= ringWidth && ring.length <= ringWidth + 2,
                 qPrintable(QString::number(ring.length)));
        const QColor green = image.pixelColor(x, ring.first + ring.length / 2);
        // Compares the channels with each other and not with an exact colour: the ring has to be
        // clearly green, the wheel below clearly blue.
        QVERIFY(green.green() > 2 * green.red() && green.green() > 2 * green.blue());
        const QColor wheel = image.pixelColor(int(size / 2.0 + 20 * unit), size / 2);
        QVERIFY(wheel.blue() > 2 * wheel.red() && wheel.blue() > 2 * wheel.green());

        const SettingsText::Parsed back = PictureReader::readSettings(job.output);
        QVERIFY2(back.settings.has_value(), back.error.c_str());
        QCOMPARE(back.settings->bigR, PanelSettings{}.bigR);
    }

    // Save picture's poster from the windows is the command line's, pixel
    // for pixel, for the same run; its plotter's page is an SVG only.
    void windowsSaveTheSamePoster() {
        Panel p;
        PictureActions pictures{p.panel};
        // The edits go in before the run is set and started. The job below names only these two
        // values, so the comparison also relies on the panel's other fields starting at the
        // defaults of PanelSettings.
        p.panel.EditR1->setText(QStringLiteral("6.4"));
        p.panel.EditN->setText(QStringLiteral("2"));
        p.setting();
        p.start();
        const QString windows = m_dir.filePath(QStringLiteral("windows.png"));
        QCOMPARE(pictures.savePoster(windows, {1500, 3}), QString());

        PanelRender::Job job;
        job.settings.smallR = "6.4";
        job.settings.turns = "2";
        job.output = m_dir.filePath(QStringLiteral("render.png"));
        job.posterSize = 1500;
        job.lineWidth = 3;
        QCOMPARE(PanelRender::run(job).status, 0);
        QImageReader::setAllocationLimit(0);
        const QImage fromWindows(windows);
        // A picture that fails to load is a null image, and two of those would compare equal; the
        // size check rules that out.
        QCOMPARE(fromWindows.size(), QSize(1500, 1500));
        QCOMPARE(fromWindows.convertToFormat(QImage::Format_RGB32),
                 QImage(job.output).convertToFormat(QImage::Format_RGB32));

        // The name does not end in .svg, so an error text is expected instead of a file.
        QVERIFY(
            !pictures
                 .savePlotter(m_dir.filePath(QStringLiteral("page.png")), PlotterPage::Paper::A4)
                 .isEmpty());
        const QString page = m_dir.filePath(QStringLiteral("windows-page.svg"));
        QCOMPARE(pictures.savePlotter(page, PlotterPage::Paper::A3), QString());
        QFile f(page);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // 297 mm is the width of A3 but the height of A4, so looking for the width attribute tells
        // the two apart.
        QVERIFY(f.readAll().contains("width=\"297.000mm\""));
    }

    // Save picture's dialog: the plain PNG as ever, with no more questions;
    // a poster and a plotter's page as types of their own, each with its
    // choices asked after the name.
    void saveDialogOffersPosterAndPlotter_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("dialogs");
        // The number is the type's place in the file dialog's list of filters. The plain picture
        // must not lead to a second dialog.
        QTest::addRow("plain PNG") << 0 << "plain.png" << QStringList{"file"};
        QTest::addRow("poster") << 2 << "poster-900.png" << QStringList{"file", "poster"};
        QTest::addRow("plotter") << 3 << "page-a3.svg" << QStringList{"file", "plotter"};
    }
    void saveDialogOffersPosterAndPlotter() {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QStringList, dialogs);
        Panel p;
        PictureActions pictures{p.panel};
        p.setting();
        p.start();
        errors.clear();
        const QString file = m_dir.filePath(name);
        // Must exist before the trigger, which returns only when the last dialog has closed.
        SaveAnswers answers(file, type);
        pictures.saveAction->trigger();
        QCOMPARE(answers.seen, dialogs);
        QCOMPARE(errors, QStringList());
        if (type == 3) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll().contains("width=\"297.000mm\" height=\"420.000mm\""));
            return;
        }
        QImageReader::setAllocationLimit(0);
        const QImage saved(file);
        // 900 is the size SaveAnswers enters in the poster's dialog; the plain picture keeps the
        // plane's 600 x 600.
        QCOMPARE(saved.size(), type == 2 ? QSize(900, 900) : QSize(600, 600));
        // Only the plain picture is the plane itself, pixel for pixel; the poster is drawn anew
        // and has no such counterpart here.
        if (type == 0) {
            QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                     p.image().convertToFormat(QImage::Format_RGB32));
        }
    }

private:
    // Removed with everything in it when the test object is destroyed.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestPoster)
#include "tst_poster.moc"
