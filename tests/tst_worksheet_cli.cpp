// --worksheet run as the program, the PDF read back with poppler's tools.

#include <QtTest>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/Worksheet.h"
#include "Examples/ExampleTable.h"
#include "tests/common/SmallDisk.h"

namespace {

// A status of -1 means there is no exit code to go by, because the process did not finish in time
// or did not exit normally.
struct Result {
    int status = -1;
    QString out;
    QString err;
};

// Blocks until the process ends, for two minutes at most, and then hands back both output streams
// decoded as UTF-8.
Result run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000)) {
        p.kill();
        // Waits for the killed process to be gone, because a QProcess must not be destroyed while
        // its process still runs.
        p.waitForFinished();
        return {-1, {}, QStringLiteral("%1 still running").arg(program)};
    }
    // An exit code means something only after a normal exit, so a crash is reported as -1 instead.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// RC_PROGRAM has to be defined by the build as a string literal, since QStringLiteral takes
// nothing else.
Result runProgram(const QStringList& args) {
    return run(QStringLiteral(RC_PROGRAM), args);
}

// Gives -1 when pdfinfo prints no page count, as for an unreadable file, so a comparison with the
// expected number fails. The multiline option lets ^ and $ match at the one line wanted in the
// middle of the output.
int pageCount(const QString& pdf) {
    const Result info = run(QStringLiteral("pdfinfo"), {pdf});
    const auto m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                      QRegularExpression::MultilineOption)
                       .match(info.out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Pages count from 1. The same number as first and last page limits the text to that page, and "-"
// sends it to standard output.
QString pageText(const QString& pdf, int page) {
    const QString n = QString::number(page);
    return run(QStringLiteral("pdftotext"), {"-f", n, "-l", n, pdf, "-"}).out;
}

// The words are spelled out here and not taken from the program, so a change of wording on the
// answers page makes the test fail.
QString kindWord(CurveFacts::Kind kind) {
    switch (kind) {
    case CurveFacts::Kind::Loops:
        return QStringLiteral("loop");
    case CurveFacts::Kind::Cusps:
        return QStringLiteral("cusp");
    case CurveFacts::Kind::Waves:
        return QStringLiteral("wave");
    default:
        return QStringLiteral("none");
    }
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

class TestWorksheetCli : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this first and skips the other tests when it fails, so a missing tool gives one
    // clear message and not a series of empty texts.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        for (const char* tool : {"pdftotext", "pdfinfo", "pdfimages", "pdftoppm"}) {
            QVERIFY2(!QStandardPaths::findExecutable(QString(tool)).isEmpty(),
                     "poppler-utils is needed (scripts/setup.sh installs it)");
        }
    }

    // The sheet read back: three curves a page with their settings and the
    // questions, then the answers alone on the last page, each the facts of
    // that curve; the curves as lines, not pictures.
    void answersOnTheLastPage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("examples");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("seed");
        // Passes no options and so pins the defaults of the command line: six curves of seed 1.
        QTest::newRow("defaults") << QStringList{} << QStringList{} << 6 << 1;
        QTest::newRow("--count 4 --seed 42")
            << QStringList{"--count", "4", "--seed", "42"} << QStringList{} << 4 << 42;
        QTest::newRow("--example astroid --example star-5 --seed 7")
            << QStringList{"--example", "astroid", "--example", "star-5", "--seed", "7"}
            << QStringList{"astroid", "star-5"} << 6 << 7;
        QTest::newRow("--count 30 --seed 3")
            << QStringList{"--count", "30", "--seed", "3"} << QStringList{} << 30 << 3;
    }
    void answersOnTheLastPage() {
        QFETCH(QStringList, args);
        QFETCH(QStringList, examples);
        QFETCH(int, count);
        QFETCH(int, seed);
        const QString pdf = m_dir.filePath(QStringLiteral("sheet.pdf"));
        const Result r = runProgram(QStringList(args) << "--worksheet" << pdf);
        QCOMPARE(r.status, 0);
        // Anything on standard error fails the test, even a warning from a run that succeeded.
        QCOMPARE(r.err, QString());

        std::vector<PanelSettings> given;
        for (const QString& name : examples) {
            given.push_back(findExample(name.toStdString())->settings);
        }
        // Repeats the choice with the same curves, count and seed, so the PDF can be compared with
        // the curves themselves and not with a stored sheet.
        const auto curves = Worksheet::chooseCurves(given, count, std::uint64_t(seed));
        const int pages = pageCount(pdf);
        // Three curves a page, rounded up, and one page of answers: 4 curves give (4 + 2) / 3 = 2
        // pages and 1 more, 30 give 10 and 1.
        QCOMPARE(pages, (count + 2) / 3 + 1);

        // The questions' pages: each curve's settings, in order.
        QStringList shown;
        // Stops before the last page, which holds the answers and is read separately below.
        for (int page = 1; page < pages; ++page) {
            const QString text = pageText(pdf, page);
            QVERIFY(!text.contains(QStringLiteral("Answers")));
            // The last page of questions may be short: with 4 curves, page 1 has min(3, 4) = 3 and
            // page 2 has min(3, 1) = 1.
            QCOMPARE(text.count(QStringLiteral("How many lobes?")),
                     std::min(3, count - 3 * (page - 1)));
            // The pattern accepts any values, so a wrong number is still collected and shows up
            // when the lists are compared.
            const QRegularExpression line(
                QStringLiteral("R = \\S+, r = \\S+, pen \\S+ r, (?:inside|outside)"));
            for (auto it = line.globalMatch(text); it.hasNext();) {
                shown << it.next().captured();
            }
        }
        QStringList expected;
        for (const PanelSettings& s : curves) {
            expected << q("R = " + s.bigR + ", r = " + s.smallR + ", pen " + s.pen + " r, " +
                          (s.inside ? "inside" : "outside"));
        }
        // Comparing whole lists catches a curve that is missing, extra or out of order, across
        // page breaks too.
        QCOMPARE(shown, expected);

        // The last page: the answers alone, one line a curve.
        const QString answers = pageText(pdf, pages);
        QVERIFY(answers.contains(QStringLiteral("Answers")));
        QVERIFY(!answers.contains(QStringLiteral("How many lobes?")));
        const QRegularExpression line(
            QStringLiteral("Curve (\\d+): lobes (\\S+); turns (\\S+); (\\S+); R/r = (\\S+)"));
        int n = 0;
        for (auto it = line.globalMatch(answers); it.hasNext(); ++n) {
            const auto m = it.next();
            // Keeps the index into curves in range if the page has more answer lines than the
            // sheet has curves.
            QVERIFY(n < count);
            const CurveFacts f = computeCurveFacts(curves[std::size_t(n)]);
            QCOMPARE(m.captured(1).toInt(), n + 1);
            QCOMPARE(m.captured(2), q(f.lobes));
            QCOMPARE(m.captured(3), QString::number(f.turnsToClose));
            QCOMPARE(m.captured(4), kindWord(f.kind));
            QCOMPARE(m.captured(5), q(f.ratio));
        }
        // The loop checks just the lines it finds, so a missing or oddly worded answer is noticed
        // here.
        QCOMPARE(n, count);

        // Lines, not pictures: no image in the file, and yet the first
        // page's drawings are there when it is rasterised.
        const Result images = run(QStringLiteral("pdfimages"), {"-list", pdf});
        QCOMPARE(images.status, 0);
        // Trimming drops the final newline, which would otherwise split off an empty third
        // element.
        QCOMPARE(images.out.trimmed().split('\n').size(), 2); // the two heading lines
        const QString prefix = m_dir.filePath(QStringLiteral("page"));
        // With -singlefile the picture is named prefix.png without a page number, which is the
        // name read back below. The low resolution keeps the pixel loop short.
        QCOMPARE(run(QStringLiteral("pdftoppm"),
                     {"-r", "30", "-f", "1", "-l", "1", "-singlefile", "-png", pdf, prefix})
                     .status,
                 0);
        const QImage page(prefix + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        int dark = 0;
        for (int y = 0; y < page.height(); ++y) {
            // Scans the left half only, yet the limit is one hundredth of the whole page: at 248
            // by 351 pixels, more than 870 dark ones are needed there.
            for (int x = 0; x < page.width() / 2; ++x) {
                dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        QVERIFY2(dark > page.width() * page.height() / 100, qPrintable(QString::number(dark)));
    }

    // The curve the fields give leads, as an example does.
    void fieldsGivenLead() {
        const QString pdf = m_dir.filePath(QStringLiteral("fields.pdf"));
        // Two curves fit on one page, so the answers are on page 2. 16 / 6.4 is 5/2, hence five
        // lobes in two turns; the pen and the side are not passed and show their defaults.
        const Result r = runProgram({"-R", "16", "-r", "6.4", "--count", "2", "--worksheet", pdf});
        QCOMPARE(r.status, 0);
        QVERIFY(pageText(pdf, 1).contains(QStringLiteral("R = 16, r = 6.4, pen 1.5 r, outside")));
        QVERIFY(pageText(pdf, 2).contains(
            QStringLiteral("Curve 1: lobes 5; turns 2; loop; R/r = 5/2")));
    }

    // A file that cannot be written is a failure with the system's reason.
    void unwritable() {
        const QString pdf = m_dir.filePath(QStringLiteral("no/such/folder/sheet.pdf"));
        const Result r = runProgram({"--worksheet", pdf});
        QCOMPARE(r.status, 1);
        // The message is compared whole, newline included, so the program may print nothing else
        // about the failure.
        QCOMPARE(r.err, QStringLiteral("rolling-circle: could not write %1: No such file or "
                                       "directory\n")
                            .arg(pdf));
    }

    // A full disk is a failure, not a success: status 1, and the file as it
    // was (absent, or the old one whole).
    void fullDisk_data() {
        if (small_disk::path().isEmpty()) {
            // Skipping in the data function skips the test itself, so nothing below runs without
            // the small file system.
            QSKIP("needs the small file system of tests/small_fs.sh");
        }
        QTest::addColumn<bool>("partRoom");
        QTest::addColumn<bool>("existing");
        for (const bool part : {false, true}) {
            for (const bool existing : {false, true}) {
                QTest::addRow("%s, %s", part ? "room for half" : "no room",
                              existing ? "replacing a file" : "new file")
                    << part << existing;
            }
        }
    }
    void fullDisk() {
        QFETCH(bool, partRoom);
        QFETCH(bool, existing);
        // The largest sheet is used so that the file has some size to run out of room with.
        const QStringList args{"--count", "30"};
        const QString whole = m_dir.filePath(QStringLiteral("whole.pdf"));
        // Written first where there is room: this proves the arguments work, and the size of the
        // result tells how much room is half of what is needed.
        QCOMPARE(runProgram(QStringList(args) << "--worksheet" << whole).status, 0);
        const qint64 room = partRoom ? small_disk::roomForHalf(QFileInfo(whole).size()) : 0;
        if (partRoom) {
            QVERIFY(room > 0);
        }
        const QString name = QStringLiteral("sheet.pdf");
        const QString file = QDir(small_disk::path()).filePath(name);
        // An empty string means the disk is ready, so on failure the comparison prints what
        // prepare returned.
        QCOMPARE(small_disk::prepare(name, existing, room), QString());
        const Result r = runProgram(QStringList(args) << "--worksheet" << file);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err,
                 QStringLiteral("rolling-circle: could not write %1: No space left on device\n")
                     .arg(file));
        if (existing) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), small_disk::kOldContents);
        } else {
            QVERIFY(!QFileInfo::exists(file));
        }
        // Besides the old file, if there was one, nothing may remain on the disk, such as a partly
        // written temporary file.
        QCOMPARE(small_disk::othersThan(existing ? QStringList{name} : QStringList{}),
                 QStringList());
        small_disk::clear();
    }

private:
    // Shared by all tests and removed with its contents at the end. Rows reuse names such as
    // sheet.pdf, so each run writes over the file of the row before.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestWorksheetCli)
#include "tst_worksheet_cli.moc"
