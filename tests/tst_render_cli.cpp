// The program run from the command line with --render: exit statuses, what
// it writes and what it refuses.

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "ControlPanel/qt/ExplainLayer.h"
#include "ControlPanel/qt/PanelModel.h"
#include "ControlPanel/qt/PanelSettingsIO.h"
#include "PanelFixture.h"
#include "tests/common/SmallDisk.h"
#include "tests/common/WallClock.h"

// Lets a whole set of panel fields be a column of a data table; it has to stand at global scope.
Q_DECLARE_METATYPE(PanelSettings)

namespace {

// What one run of the program left behind. The status stays -1 if the program ended by a crash or
// did not finish in time, a value that no test here expects, so such a run fails its first status
// check.
struct Result {
    int status = -1;
    QString out;
    QString err;
};

// Runs the program and blocks until it ends or the deadline passes. The arguments go over as a
// list with no shell between, so spaces and quotes in a path need no escaping. Output and error
// text are kept apart, since many tests want the error text empty or exactly one line long.
Result runProgram(const QStringList& args, int deadlineMs = 120000) {
    QProcess p;
    p.start(QStringLiteral(RC_PROGRAM), args);
    if (!p.waitForFinished(deadlineMs)) {
        // The second wait collects the killed process, so that the QProcess is not destroyed while
        // its child still runs.
        p.kill();
        p.waitForFinished();
        return {-1, {}, QStringLiteral("still running after %1 ms").arg(deadlineMs)};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

} // namespace

// Most tests run the program as a child process, then look at its status, its error text and the
// file it wrote; some also drive a Panel in this process with the same fields and compare the
// pictures. Qt Test calls initTestCase first, a _data function before its test, and
// cleanupTestCase last. Files in m_dir stay there between tests and a few names are used again, so
// a test has to write or remove a file itself before it draws anything from its contents.
class TestRenderCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // If a check in here fails, Qt Test runs none of the test functions, so they can rely on
        // both folders and on the special files.
        QVERIFY(m_dir.isValid());
        // A scratch folder with one of each kind of file that is not a
        // regular file: a folder, a pipe, a socket and a link to the pipe.
        QVERIFY(m_special.isValid());
        QVERIFY(QDir(m_special.path()).mkdir(QStringLiteral("folder.png")));
        // The system calls below take bytes, so the names are encoded as Qt encodes them for the
        // file system. Nobody ever opens the other end of this pipe: a program that opened it
        // plainly to read would wait for ever, which is what specialFiles watches for.
        const QByteArray pipe = QFile::encodeName(m_special.filePath(QStringLiteral("pipe.png")));
        QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
        // The first argument is what the link leads to, the second the link itself.
        QVERIFY(QFile::link(m_special.filePath(QStringLiteral("pipe.png")),
                            m_special.filePath(QStringLiteral("link-to-pipe.png"))));
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(m_socket >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray socketPath =
            QFile::encodeName(m_special.filePath(QStringLiteral("socket.png")));
        // Strictly less, so that at least one zero of the cleared address remains after the copied
        // path and ends it. A very long temporary folder name fails here and not with a cut path.
        QVERIFY(socketPath.size() < qsizetype(sizeof address.sun_path));
        std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
        // Binding is what creates the socket's entry in the folder; nothing has to listen on it.
        QCOMPARE(::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The panels driven in this process report errors through this handler, which gathers them
        // in a list. The lambda captures nothing, so that list must have static storage.
        ui::Application::setErrorHandler([](const QString& m) { errors << m; });
    }

    // What it writes is the panel's picture after "Setting" and "Start" with
    // the same fields.
    void pngIsThePanelsPicture_data() {
        // Each row says the same thing twice, as options and as panel fields; a change to one side
        // needs the same change to the other.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<PanelSettings>("settings");
        PanelSettings decimal;
        decimal.speed = "2.5";
        decimal.clockwise = true;
        PanelSettings inside;
        inside.inside = true;
        // The number -5 in an unusual spelling. It also begins with a minus sign, so the command
        // line has to take it as the value of --pen and not as another option.
        inside.pen = "-.5e1";
        QTest::addRow("defaults") << QStringList() << PanelSettings{};
        QTest::addRow("decimal speed, clockwise")
            << QStringList{"--speed", "2.5", "--clockwise"} << decimal;
        QTest::addRow("inside, odd pen") << QStringList{"--inside", "--pen", "-.5e1"} << inside;
        // A wheel half the size of its circle, rolling inside it, carries a point of its rim to
        // and fro along a straight line, so the trace runs over itself.
        PanelSettings diameter;
        diameter.solid = true;
        diameter.inside = true;
        diameter.smallR = "8";
        diameter.pen = "1";
        QTest::addRow("every line kept, a diameter to and fro")
            << QStringList{"--solid", "--inside", "-r", "8", "--pen", "1"} << diameter;
    }
    void pngIsThePanelsPicture() {
        QFETCH(QStringList, args);
        QFETCH(PanelSettings, settings);
        const QString file = m_dir.filePath(QStringLiteral("panel.png"));
        const Result r = runProgram(args << QStringLiteral("--render") << file);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        Panel p;
        PanelSettingsIO::apply(p.panel, settings);
        p.setting();
        p.start();
        // QImage's comparison takes in the pixel format as well, and a PNG need not load in the
        // panel's own, so both sides are converted first. A file that could not be read gives a
        // null image, which is not equal to the panel's either.
        QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32),
                 p.image().convertToFormat(QImage::Format_RGB32));
    }

    // A speed of 0 with no turns to go makes one step and ends.
    void speedZeroWithoutTurns() {
        // The turns of -1 are what makes this run end. A speed of 0 with the default turns is
        // refused with status 2, as the table for failures() has it.
        const QString file = m_dir.filePath(QStringLiteral("still.png"));
        QCOMPARE(runProgram({"--speed", "0", "--turns", "-1", "--render", file}).status, 0);
        QVERIFY(QFileInfo::exists(file));
    }

    // The panel compared here gets setting() without start(), so a program that went on to roll
    // the wheel would leave a different picture.
    void setupOnlyStopsAfterSetting() {
        const QString file = m_dir.filePath(QStringLiteral("setup.png"));
        QCOMPARE(runProgram({"--setup-only", "--render", file}).status, 0);
        Panel p;
        p.setting();
        QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32),
                 p.image().convertToFormat(QImage::Format_RGB32));
    }

    void svgHoldsTheRun() {
        const QString file = m_dir.filePath(QStringLiteral("run.svg"));
        QCOMPARE(runProgram({"--turns", "0.5", "--render", file}).status, 0);
        QSvgRenderer svg(file);
        QVERIFY(svg.isValid());
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // 160 steps: 161 points, "M" and 160 times "L".
        const QByteArray text = f.readAll();
        // The space before the d keeps attributes whose names merely end in d from matching. A
        // match at 0 would mean that no element stands before it.
        const int start = text.indexOf(" d=\"M");
        QVERIFY(start > 0);
        // The opening quote is at start + 3, so the search for the closing one begins just after
        // it, at start + 4. Only capital L is counted, the absolute line command, one for each
        // step.
        const QByteArray d = text.mid(start, text.indexOf('"', start + 4) - start);
        QCOMPARE(d.count('L'), 160);
    }

    // --explain lays over the final picture what the windows' layer shows
    // over the plane once the same run has ended, and changes nothing else:
    // the PNG is the windows' image with the layer painted on it; the SVG
    // shows the contact point, half way round at (-16, 0), and the counter.
    void explainOverThePicture() {
        const QString plainPng = m_dir.filePath(QStringLiteral("half.png"));
        const QString png = m_dir.filePath(QStringLiteral("half-explained.png"));
        const QString plainSvg = m_dir.filePath(QStringLiteral("half.svg"));
        const QString svg = m_dir.filePath(QStringLiteral("half-explained.svg"));
        // The same half turn four times, as PNG and SVG, each with and without the layer, so that
        // --explain is the only difference within a pair.
        for (const QString& file : {plainPng, png, plainSvg, svg}) {
            QStringList args{"--turns", "0.5", "--render", file};
            if (file.contains(QStringLiteral("explained"))) {
                args.prepend(QStringLiteral("--explain"));
            }
            QCOMPARE(runProgram(args).status, 0);
        }
        Panel p;
        PanelModel& m = *p.panel.model();
        m.setText(PanelField::Turns, "0.5");
        p.setting();
        // The whole default run takes 320 steps, as maxStepsKnownAtOnce shows, so half of it takes
        // 160. The layer is built from the model below and needs this run to have ended.
        QCOMPARE(p.start(), 160);
        QCOMPARE(QImage(plainPng).convertToFormat(QImage::Format_RGB32),
                 p.image().convertToFormat(QImage::Format_RGB32));
        const QImage explained = QImage(png).convertToFormat(QImage::Format_RGB32);
        // Every pixel is compared, so --explain may add the layer and nothing besides.
        QCOMPARE(explained, ExplainLayer::over(p.image(), m.shown(), true));
        // The picture has ten pixels to a unit and its origin at (300, 300), so the contact point
        // (-16, 0) falls at x = 300 - 160 = 140, y = 300.
        const QPoint contact(140, 300);
        QCOMPARE(explained.pixel(contact), qRgb(200, 0, 90));

        // Draws the SVG at the plane's own 600 by 600, so that one pixel position means the same
        // place in both formats. The image is filled first because a new QImage holds undefined
        // pixels.
        const auto drawn = [](const QString& file) {
            QSvgRenderer renderer(file);
            QImage image(600, 600, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            renderer.render(&painter);
            return image;
        };
        const QColor withLayer = drawn(svg).pixelColor(contact);
        const QColor without = drawn(plainSvg).pixelColor(contact);
        // The SVG is drawn by another renderer, which may blend edges, so the colour gets a range
        // around the (200, 0, 90) that the PNG must match exactly. The check after it makes sure
        // that the colour comes from the layer and not from the picture beneath.
        QVERIFY2(withLayer.red() > 150 && withLayer.green() < 60 && withLayer.blue() > 40 &&
                     withLayer.blue() < 140,
                 qPrintable(withLayer.name()));
        QVERIFY2(without != withLayer, qPrintable(without.name()));
        QFile f(svg);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A wheel of 4 outside a circle of 16 turns 16 / 4 + 1 = 5 times in a full round, hence
        // 2.5 times in half of one.
        QVERIFY(f.readAll().contains("the wheel has turned 2.5 times about its centre"));
    }

    // Options after --settings override the file's settings; those before it
    // are overridden by them.
    void settingsFromAPicture() {
        // The settings go through a PNG, then an SVG, then a PNG again, so both formats are
        // written and read. The pen's 1.2.3 is no ordinary number; it shows that a field is
        // recorded as the text that was typed.
        const QString first = m_dir.filePath(QStringLiteral("first.png"));
        QCOMPARE(runProgram({"-R", "10", "--inside", "--pen", "1.2.3", "--render", first}).status,
                 0);
        const QString second = m_dir.filePath(QStringLiteral("second.svg"));
        const Result r =
            runProgram({"-r", "3", "--settings", first, "--speed", "4", "--render", second});
        QCOMPARE(r.status, 0);
        const QString third = m_dir.filePath(QStringLiteral("third.png"));
        QCOMPARE(runProgram({"--settings", second, "--setup-only", "--render", third}).status, 0);
        const QImage image(third);
        // The radius 10, the pen and the side come from the first picture. The -r 3 stood before
        // --settings and gave way to that picture's 4, while --speed 4 stood after it and won.
        QCOMPARE(image.text(QStringLiteral("fixed-radius")), QStringLiteral("10"));
        QCOMPARE(image.text(QStringLiteral("rolling-radius")), QStringLiteral("4"));
        QCOMPARE(image.text(QStringLiteral("pen")), QStringLiteral("1.2.3"));
        QCOMPARE(image.text(QStringLiteral("speed")), QStringLiteral("4"));
        QCOMPARE(image.text(QStringLiteral("side")), QStringLiteral("inside"));

        // A picture named alone opens as with --settings, as a file manager
        // passes it; an SVG whose XML declaration follows a byte-order mark
        // and blank lines too.
        QFile svg(second);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString marked = m_dir.filePath(QStringLiteral("marked.svg"));
        QFile out(marked);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Strict XML wants the declaration at the very start of the file, so the line breaks and
        // the blank put before it here have to be passed over by the program's own reading.
        out.write("\xEF\xBB\xBF\n \r\n" + svg.readAll());
        out.close();
        const QString fourth = m_dir.filePath(QStringLiteral("fourth.png"));
        QCOMPARE(runProgram({marked, "--pen", "2", "--setup-only", "--render", fourth}).status, 0);
        const QImage opened(fourth);
        QCOMPARE(opened.text(QStringLiteral("fixed-radius")), QStringLiteral("10"));
        QCOMPARE(opened.text(QStringLiteral("rolling-radius")), QStringLiteral("4"));
        QCOMPARE(opened.text(QStringLiteral("pen")), QStringLiteral("2"));
        // With two pictures it would be unclear whose settings count, so this is a usage error,
        // even though each of them opens well alone.
        const Result two = runProgram({first, marked, "--facts"});
        QCOMPARE(two.status, 2);
        QVERIFY2(two.err.contains(QStringLiteral("more than one picture")), qPrintable(two.err));
    }

    // "Keep every line" is recorded only when on, so that other pictures keep
    // the entries they always had, and comes back with the picture.
    void keepEveryLineRecorded() {
        const QString kept = m_dir.filePath(QStringLiteral("kept.svg"));
        const QString plain = m_dir.filePath(QStringLiteral("plain.png"));
        const QString again = m_dir.filePath(QStringLiteral("again.png"));
        // The setting is saved in an SVG and read back into a PNG, so it has to survive a change
        // of format as well as a single save.
        QCOMPARE(runProgram({"--solid", "--setup-only", "--render", kept}).status, 0);
        QCOMPARE(runProgram({"--setup-only", "--render", plain}).status, 0);
        QCOMPARE(runProgram({"--settings", kept, "--setup-only", "--render", again}).status, 0);
        QFile svg(kept);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        // The line end belongs to the search, so the value is exactly "on" and nothing longer.
        QVERIFY(svg.readAll().contains("keep-every-line: on\n"));
        QCOMPARE(QImage(again).text(QStringLiteral("keep-every-line")), QStringLiteral("on"));
        QVERIFY(!QImage(plain).textKeys().contains(QStringLiteral("keep-every-line")));
    }

    // An image viewer lists every setting under its own name: no two keys
    // that differ only in case, none that the viewer takes for its own.
    void viewerShowsEverySetting() {
        const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
        if (identify.isEmpty()) {
            QSKIP("ImageMagick's identify is not installed");
        }
        const QString file = m_dir.filePath(QStringLiteral("viewed.png"));
        // A radius other than the default 16, so that the value listed must come from the option;
        // the other fields show that defaults are recorded too.
        QCOMPARE(runProgram({"-R", "20", "--setup-only", "--render", file}).status, 0);
        QProcess viewer;
        viewer.start(identify, {QStringLiteral("-verbose"), file});
        QVERIFY(viewer.waitForFinished(30000));
        const QString shown = QString::fromUtf8(viewer.readAllStandardOutput());
        for (const char* line : {"fixed-radius: 20", "rolling-radius: 4", "pen: 1.5",
                                 "program: Rolling Circle", "program-version: " RC_VERSION}) {
            // The indent before the key and the line end after the value make this match a whole
            // line: "pen: 1.5" is not found in a longer number, nor under a key that only ends in
            // "pen".
            QVERIFY2(shown.contains(QStringLiteral("    ") + QLatin1String(line) + '\n'),
                     qPrintable(QLatin1String(line) + QStringLiteral(" not in:\n") + shown));
        }
    }

    // Nothing is written on a failure; the message is one line.
    void failures_data() {
        // Status 1 stands for a run that failed, in its arithmetic or at its step limit, and
        // status 2 for arguments or settings that are refused.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addRow("radius 0") << QStringList{"-R", "0"} << 1
                                  << "Floating point division by zero.";
        QTest::addRow("equal bounds")
            << QStringList{"--x1", "5", "--x2", "5"} << 1 << "Floating point division by zero.";
        QTest::addRow("wheel out of range")
            << QStringList{"-r", "1e300"} << 1 << "Invalid floating point operation.";
        QTest::addRow("speed 0") << QStringList{"--speed", "0"} << 2 << "speed of 0";
        // Each step too small to change the rolled arc's sum.
        QTest::addRow("speed 1e-30") << QStringList{"--speed", "1e-30"} << 2 << "too small";
        // With both fields wrong the arithmetic error is the one reported, with its status 1, and
        // not the refusal of the speed with status 2.
        QTest::addRow("speed 0, radius 0")
            << QStringList{"--speed", "0", "-R", "0"} << 1 << "Invalid floating point operation.";
        // The smallest value above zero in the six-byte format is 2^-128, about 2.9e-39, so 1e-40
        // is stored as 0 and refused like a typed 0. The 1e-30 further up can be stored and fails
        // for another reason.
        QTest::addRow("speed below the 6-byte range")
            << QStringList{"--speed", "1e-40"} << 2 << "speed of 0";
        QTest::addRow("step limit")
            << QStringList{"--turns", "1e9", "--max-steps", "50"} << 1 << "50 steps";
        QTest::addRow("bad step limit") << QStringList{"--max-steps", "-3"} << 2 << "--max-steps";
        QTest::addRow("unknown option") << QStringList{"--colour", "red"} << 2 << "--colour";
        // The program's own executable serves as a file that surely exists and is no picture.
        QTest::addRow("damaged settings file")
            << QStringList{"--settings", QStringLiteral(RC_PROGRAM)} << 2 << "--settings";
        // A flipped byte inside the pixels' deflate stream: the PNG library
        // would print a line of its own while decoding it.
        const QString damaged = m_dir.filePath(QStringLiteral("damaged-pixels.png"));
        // Varied pixels keep the compressed data long, so that the byte changed below lies well
        // inside it.
        QImage picture(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                picture.setPixel(x, y, qRgb(x * 37 ^ y * 91, x * y, x + 3 * y));
            }
        }
        QByteArray png;
        QBuffer buffer(&png);
        picture.save(&buffer, "png");
        // Four bytes of the chunk's name and sixteen of its data are skipped, which is past the
        // two-byte zlib header. Flipping all eight bits is sure to change the byte, and the
        // chunk's stored checksum is left as it was, so the two no longer agree.
        png[png.indexOf("IDAT") + 20] = char(png[png.indexOf("IDAT") + 20] ^ 0xff);
        QFile out(damaged);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(png) == png.size());
        out.close();
        QTest::addRow("PNG with damaged pixels")
            << QStringList{"--settings", damaged} << 2 << "does not match its checksum";
    }
    // The old file is removed first, so that one found at the end could only come from this run.
    // The --render option is added here, after the row's own arguments, and the rows leave it out.
    void failures() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        const QString file = m_dir.filePath(QStringLiteral("failed.png"));
        QFile::remove(file);
        const Result r = runProgram(args << QStringLiteral("--render") << file);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // One line end means one message: a library that printed a line of its own would make it
        // two.
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QVERIFY(!QFileInfo::exists(file));
    }

    // Unlike the rows for failures(), these hold the complete command line, since a missing or
    // unsuitable --render is often the very error.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::addRow("--setup-only alone") << QStringList{"--setup-only"} << "needs --render";
        QTest::addRow("--max-steps alone") << QStringList{"--max-steps", "5"} << "needs --render";
        QTest::addRow("no known format")
            << QStringList{"--render", "x.bmp"} << ".png, .svg, .gif or .mp4";
        QTest::addRow("no file") << QStringList{"--render"} << "needs a text";
        QTest::addRow("--explain alone")
            << QStringList{"--explain"} << "--explain needs --render FILE.png or FILE.svg";
        QTest::addRow("--explain with an animation")
            << QStringList{"--explain", "--render", "x.gif"}
            << "--explain needs --render FILE.png or FILE.svg";
        // 599 and 8001 lie one step outside the allowed range on either side.
        QTest::addRow("--size below 600") << QStringList{"--size", "599", "--render", "x.png"}
                                          << "--size needs a whole number from 600 to 8000";
        QTest::addRow("--size above 8000") << QStringList{"--size", "8001", "--render", "x.png"}
                                           << "--size needs a whole number from 600 to 8000";
        QTest::addRow("--size with an animation")
            << QStringList{"--size", "1200", "--render", "x.gif"}
            << "--size needs --render FILE.png or FILE.svg";
        QTest::addRow("--line-width 0") << QStringList{"--line-width", "0", "--render", "x.png"}
                                        << "--line-width needs a whole number from 1 to 100";
        QTest::addRow("--plotter with a PNG")
            << QStringList{"--plotter", "--render", "x.png"} << "--plotter needs --render FILE.svg";
        QTest::addRow("--plotter with --size")
            << QStringList{"--plotter", "--size", "1200", "--render", "x.svg"}
            << "without --plotter";
        QTest::addRow("--plotter with --explain")
            << QStringList{"--plotter", "--explain", "--render", "x.svg"}
            << "cannot be combined with --plotter";
        QTest::addRow("--page without --plotter")
            << QStringList{"--page", "A3", "--render", "x.svg"} << "--page needs --plotter";
        QTest::addRow("--page B5") << QStringList{"--plotter", "--page", "B5", "--render", "x.svg"}
                                   << "the page is A4, A3 or Letter";
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Result r = runProgram(args);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    }

    // --size and --line-width reach the poster, --page the plotter's sheet;
    // a line width alone draws anew at the plane's size; a curve that is a
    // point leaves no page.
    void posterAndPlotterOptions() {
        const QString poster = m_dir.filePath(QStringLiteral("poster.png"));
        // The size differs from the plane's 600, so a program that ignored --size would fail the
        // check on the image.
        Result r = runProgram({"--size", "900", "--line-width", "4", "--render", poster});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        QCOMPARE(QImage(poster).size(), QSize(900, 900));

        const QString plain = m_dir.filePath(QStringLiteral("plain.png"));
        const QString wide = m_dir.filePath(QStringLiteral("wide.png"));
        QCOMPARE(runProgram({"--render", plain}).status, 0);
        QCOMPARE(runProgram({"--line-width", "3", "--render", wide}).status, 0);
        const QImage wideImage(wide);
        QCOMPARE(wideImage.size(), QSize(600, 600));
        // The same run at the same size, so only the line width can make the two pictures differ.
        QVERIFY(wideImage.convertToFormat(QImage::Format_RGB32) !=
                QImage(plain).convertToFormat(QImage::Format_RGB32));

        const QString page = m_dir.filePath(QStringLiteral("page.svg"));
        // The page name is given in small letters, though the usage message spells it Letter: case
        // does not matter here.
        r = runProgram({"--plotter", "--page", "letter", "--render", page});
        QCOMPARE(r.status, 0);
        QFile f(page);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        // Letter is 8.5 by 11 inches, and at 25.4 mm to the inch that makes 215.9 by 279.4 mm. The
        // page holds a single path, the curve itself.
        QVERIFY(text.contains("width=\"215.900mm\" height=\"279.400mm\""));
        QCOMPARE(text.count("<path"), 1);

        const QString point = m_dir.filePath(QStringLiteral("point.svg"));
        // Inside a circle of its own size the wheel has no room to roll: its centre stays where it
        // is, at distance 4 - 4 = 0 from the middle, and it turns 4 / 4 - 1 = 0 times. The options
        // are valid, so this is a failed run with status 1 and not a usage error.
        r = runProgram({"--plotter", "-R", "4", "-r", "4", "--inside", "--render", point});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(QStringLiteral("no plotter's page: the pen stays at one point")),
                 qPrintable(r.err));
        QVERIFY(!QFileInfo::exists(point));
    }

    void unwritableFile() {
        // No ordinary file can be created in /proc, not even by root, so the test does not depend
        // on who runs it.
        const Result r = runProgram({"--render", QStringLiteral("/proc/picture.png")});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(QStringLiteral("could not write /proc/picture.png")),
                 qPrintable(r.err));
    }

    // On a full disk, before the file or in its middle, nothing is written:
    // status 1, one line with the system's reason, no file and no temporary
    // file, a file of that name as it was. Needs the small file system of
    // small_fs.sh.
    void fullDisk_data() {
        // A skip in the data function skips the whole test, so fullDisk() can count on the path
        // being there.
        if (small_disk::path().isEmpty()) {
            QSKIP("needs the small file system of tests/small_fs.sh");
        }
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("partRoom");
        QTest::addColumn<bool>("existing");
        // Files of several blocks each, so that a disk can hold a part.
        const QStringList picture{"-R", "16", "-r", "6.4", "--turns", "5"};
        const QStringList animation{"--frame-step", "8"};
        // Four formats, each with no room or room for half and with or without a file to replace,
        // make 16 rows. The animations get other arguments than the still pictures.
        for (const char* suffix : {"png", "svg", "gif", "mp4"}) {
            const bool animated = suffix == QLatin1String("gif") || suffix == QLatin1String("mp4");
            for (const bool part : {false, true}) {
                for (const bool existing : {false, true}) {
                    QTest::addRow("%s, %s, %s", suffix, part ? "room for half" : "no room",
                                  existing ? "replacing a file" : "new file")
                        << QString(suffix) << (animated ? animation : picture) << part << existing;
                }
            }
        }
    }
    void fullDisk() {
        QFETCH(QString, suffix);
        QFETCH(QStringList, args);
        QFETCH(bool, partRoom);
        QFETCH(bool, existing);
        // The whole file, where there is room for it.
        const QString whole = m_dir.filePath(QStringLiteral("whole.") + suffix);
        // This run proves the arguments good, so that the failure further down can only be the
        // disk's doing, and it gives the size from which the room for half a file is worked out.
        const Result written = runProgram(QStringList(args) << QStringLiteral("--render") << whole);
        QVERIFY2(written.status == 0, qPrintable(written.err));
        const qint64 size = QFileInfo(whole).size();
        const qint64 room = partRoom ? small_disk::roomForHalf(size) : 0;
        if (partRoom) {
            QVERIFY2(room > 0, qPrintable(QString::number(size)));
        }

        const QString name = QStringLiteral("picture.") + suffix;
        const QString file = QDir(small_disk::path()).filePath(name);
        const QByteArray old = small_disk::kOldContents;
        // An empty string means that the disk is ready; otherwise the text says what went wrong
        // and appears in the test's output.
        QCOMPARE(small_disk::prepare(name, existing, room), QString());
        const Result r = runProgram(QStringList(args) << QStringLiteral("--render") << file);
        QCOMPARE(r.status, 1);
        // The whole error text is compared, so a second line or another reason for the failure
        // would show.
        QCOMPARE(r.err,
                 QStringLiteral("rolling-circle: could not write %1: No space left on device\n")
                     .arg(file));
        if (existing) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), old);
        } else {
            QVERIFY(!QFileInfo::exists(file));
        }
        // Apart from the file that was there before, the disk must be empty: a temporary file left
        // behind would be listed here.
        QCOMPARE(small_disk::othersThan(existing ? QStringList{name} : QStringList{}),
                 QStringList());
        small_disk::clear();
    }

    // What is not a regular file is refused at once, as settings to read and
    // as a picture to write, whether named directly or through a link; a link
    // to a regular file stays a link and the file it names is replaced.
    void specialFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::addRow("folder") << "folder.png"
                                << "is a folder";
        QTest::addRow("pipe") << "pipe.png"
                              << "a device, a pipe or a socket";
        QTest::addRow("socket") << "socket.png"
                                << "a device, a pipe or a socket";
        QTest::addRow("link to a pipe") << "link-to-pipe.png"
                                        << "a device, a pipe or a socket";
    }
    void specialFiles() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString path = m_special.filePath(name);
        // The short deadline is part of the test. Opening a pipe with nobody at the other end can
        // block, so a program that did so before looking at the kind of file would be killed after
        // ten seconds and give status -1.
        const Result read = runProgram({"--settings", path, "--facts"}, 10000);
        QCOMPARE(read.status, 2);
        QVERIFY2(read.err.contains(reason), qPrintable(read.err));
        QCOMPARE(read.err.count(QLatin1Char('\n')), 1);

        struct stat before {};
        // stat follows links, so in the row for the link these are the mode and inode of the pipe
        // behind it.
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
        const Result write = runProgram({"--render", path}, 10000);
        QCOMPARE(write.status, 1);
        QVERIFY2(write.err.contains(reason), qPrintable(write.err));
        if (name == QLatin1String("link-to-pipe.png")) {
            // The message names what the link leads to.
            QVERIFY2(write.err.contains(m_special.filePath(QStringLiteral("pipe.png"))),
                     qPrintable(write.err));
        }
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
        // The mode holds the kind of file as well as the permissions, and the inode tells the same
        // file from a new one of the same kind put in its place.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        // Only the folder, the pipe, the socket and the link from initTestCase may be here.
        // QDir::System is needed for pipes and sockets to be listed at all.
        QCOMPARE(QDir(m_special.path())
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                     .size(),
                 4);
    }

    void linkToFileStaysALink() {
        const QString target = m_special.filePath(QStringLiteral("real.png"));
        const QString link = m_special.filePath(QStringLiteral("link.png"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
        old.close();
        QVERIFY(QFile::link(target, link));
        QCOMPARE(runProgram({"--setup-only", "--render", link}).status, 0);
        QVERIFY(QFileInfo(link).isSymLink());
        // The old contents are no image and would load with an empty size, so 600 by 600 shows
        // that the file behind the link was replaced.
        QCOMPARE(QImage(target).size(), QSize(600, 600));
        // Both are removed again, because specialFiles counts the entries of this folder.
        QVERIFY(QFile::remove(link));
        QVERIFY(QFile::remove(target));
    }

    // A run whose own count passes --max-steps is refused before it rolls;
    // one that fits runs to its end.
    void maxStepsKnownAtOnce() {
        const QString file = m_dir.filePath(QStringLiteral("long.png"));
        QElapsedTimer clock;
        clock.start();
        const Result r = runProgram({"--turns", "1e9", "--render", file}, 60000);
        QCOMPARE(r.status, 1);
        // The time includes starting the program. The bound is checked only where wall clock times
        // are to be relied on; the status and the message are checked everywhere.
        if (wallClockBoundsChecked()) {
            QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        }
        // The count is the run's own, as the facts give it.
        const Result facts = runProgram({"--turns", "1e9", "--facts"});
        // The count goes through a QVariant to become text, ready to be put into the expected
        // message. That message also shows the limit that holds without --max-steps, 1000000.
        const QString steps = QJsonDocument::fromJson(facts.out.toUtf8())
                                  .object()
                                  .value(QStringLiteral("steps"))
                                  .toVariant()
                                  .toString();
        QVERIFY2(r.err.contains(QStringLiteral("take %1 steps, more than the 1000000").arg(steps)),
                 qPrintable(r.err));
        QVERIFY(!QFileInfo::exists(file));
        // The default run takes 320 steps, so a limit of 319 refuses it and one of 320 lets it
        // through: the limit itself is still allowed.
        QCOMPARE(runProgram({"--max-steps", "319", "--render", file}).status, 1);
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(runProgram({"--max-steps", "320", "--render", file}).status, 0);
        QVERIFY(QFileInfo::exists(file));
    }

    // Both options win over whatever stands before them: --version over a request to render,
    // --help over an unknown option that would otherwise end with status 2.
    void helpAndVersion() {
        const Result version = runProgram({"--render", "x.png", "--version"});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QStringLiteral("rolling-circle " RC_VERSION "\n"));
        const Result help = runProgram({"--bogus", "--help"});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.startsWith(QStringLiteral("Usage: rolling-circle")));
        for (const char* option : {"--render", "--settings", "--setup-only", "--max-steps"}) {
            QVERIFY2(help.out.contains(QLatin1String(option)), option);
        }
    }

    void cleanupTestCase() {
        // Still -1 if the set-up stopped before the socket was made.
        if (m_socket >= 0) {
            ::close(m_socket);
        }
    }

private:
    // Each folder is deleted with its contents when the test object goes. The special files have
    // one to themselves, so that its entries can be counted without the pictures the other tests
    // write.
    QTemporaryDir m_dir;
    QTemporaryDir m_special;
    int m_socket = -1;
};

// The panels and images in this process need Qt's application object, which this macro creates
// before the tests run.
QTEST_MAIN(TestRenderCli)
#include "tst_render_cli.moc"
