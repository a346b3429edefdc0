// The program run from the command line with --render: exit statuses, what
// it writes and what it refuses.

#include <QImage>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "PanelFixture.h"
#include "Settings/PanelSettingsIO.h"

Q_DECLARE_METATYPE(PanelSettings)

namespace {

struct Result {
    int status = -1;
    QString out;
    QString err;
};

Result runProgram(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(RC_PROGRAM), args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

} // namespace

class TestRenderCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        ui::Application::setErrorHandler([](const QString& m) { errors << m; });
    }

    // What it writes is the panel's picture after "Setting" and "Start" with
    // the same fields.
    void pngIsThePanelsPicture_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<PanelSettings>("settings");
        PanelSettings decimal;
        decimal.speed = "2.5";
        decimal.clockwise = true;
        PanelSettings inside;
        inside.inside = true;
        inside.pen = "-.5e1";
        QTest::addRow("defaults") << QStringList() << PanelSettings{};
        QTest::addRow("decimal speed, clockwise")
            << QStringList{"--speed", "2.5", "--clockwise"} << decimal;
        QTest::addRow("inside, odd pen") << QStringList{"--inside", "--pen", "-.5e1"} << inside;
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
        QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32),
                 p.image().convertToFormat(QImage::Format_RGB32));
    }

    // A speed of 0 with no turns to go makes one step and ends.
    void speedZeroWithoutTurns() {
        const QString file = m_dir.filePath(QStringLiteral("still.png"));
        QCOMPARE(runProgram({"--speed", "0", "--turns", "-1", "--render", file}).status, 0);
        QVERIFY(QFileInfo::exists(file));
    }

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
        const int start = text.indexOf(" d=\"M");
        QVERIFY(start > 0);
        const QByteArray d = text.mid(start, text.indexOf('"', start + 4) - start);
        QCOMPARE(d.count('L'), 160);
    }

    // Options after --settings override the file's settings; those before it
    // are overridden by them.
    void settingsFromAPicture() {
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
        QCOMPARE(image.text(QStringLiteral("R")), QStringLiteral("10"));
        QCOMPARE(image.text(QStringLiteral("r")), QStringLiteral("4"));
        QCOMPARE(image.text(QStringLiteral("pen")), QStringLiteral("1.2.3"));
        QCOMPARE(image.text(QStringLiteral("speed")), QStringLiteral("4"));
        QCOMPARE(image.text(QStringLiteral("side")), QStringLiteral("inside"));
    }

    // Nothing is written on a failure; the message is one line.
    void failures_data() {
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
        QTest::addRow("speed 0, radius 0")
            << QStringList{"--speed", "0", "-R", "0"} << 1 << "Invalid floating point operation.";
        QTest::addRow("speed below the 6-byte range")
            << QStringList{"--speed", "1e-40"} << 2 << "speed of 0";
        QTest::addRow("step limit")
            << QStringList{"--turns", "1e9", "--max-steps", "50"} << 1 << "50 steps";
        QTest::addRow("bad step limit") << QStringList{"--max-steps", "-3"} << 2 << "--max-steps";
        QTest::addRow("unknown option") << QStringList{"--colour", "red"} << 2 << "--colour";
        QTest::addRow("damaged settings file")
            << QStringList{"--settings", QStringLiteral(RC_PROGRAM)} << 2 << "--settings";
    }
    void failures() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        const QString file = m_dir.filePath(QStringLiteral("failed.png"));
        QFile::remove(file);
        const Result r = runProgram(args << QStringLiteral("--render") << file);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QVERIFY(!QFileInfo::exists(file));
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::addRow("--setup-only alone") << QStringList{"--setup-only"} << "needs --render";
        QTest::addRow("--max-steps alone") << QStringList{"--max-steps", "5"} << "needs --render";
        QTest::addRow("no known format") << QStringList{"--render", "x.bmp"} << ".png or .svg";
        QTest::addRow("no file") << QStringList{"--render"} << "needs a text";
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Result r = runProgram(args);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    }

    void unwritableFile() {
        const Result r = runProgram({"--render", QStringLiteral("/proc/picture.png")});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(QStringLiteral("could not write /proc/picture.png")),
                 qPrintable(r.err));
    }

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

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestRenderCli)
#include "tst_render_cli.moc"
