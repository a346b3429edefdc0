// Sweeps: the values of a field from one to another, each frame the drawing
// of the settings with its value, the file the command line writes and the
// windows' "Save sweep..." writing the same.

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "AnimationFiles/SweepPlan.h"
#include "AnimationFiles/qt/EncoderModule.h"
#include "AnimationFiles/qt/SweepAction.h"
#include "AnimationFiles/qt/SweepAnimation.h"
#include "AnimationFiles/qt/SweepDialog.h"
#include "ControlPanel/qt/PanelModel.h"
#include "PanelFixture.h"
#include "tests/common/WallClock.h"

namespace {

// The outcome of one run of the program: the exit code, or -1 when it did not exit normally, and
// all that it wrote to standard error.
struct Run {
    int status;
    QByteArray err;
};

// Runs the program as a process of its own, so settings made inside this test, such as the
// encoders' folder, do not reach it.
Run runProgram(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With neither a display nor a platform named in its environment, the program has to render
    // without a desktop, whatever the test itself was started under.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(RC_PROGRAM), args);
    p.waitForFinished(60000);
    // An exit code means something only after a normal exit. A crash becomes -1, which matches
    // neither of the statuses expected below, 0 and 1.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardError()};
}

// For sweeps a test takes as valid. A refused text ends the whole test program with its reason
// instead of failing one row, so callers use the plan without a check.
SweepPlan planOf(const char* sweepText, int frames) {
    const SweepReading reading = readSweep(sweepText, frames);
    if (!reading.plan) {
        qFatal("%s: %s", sweepText, reading.problem.c_str());
    }
    return *reading.plan;
}

// A file that cannot be opened reads as empty, the same as an empty file. Two missing files would
// compare equal, so a comparison of two files needs a check that one has contents.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSweep : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots, so the folder is set before anything is drawn or
    // saved in this process.
    void initTestCase() { EncoderModule::setFolders({QStringLiteral(RC_ENCODERS_DIR)}); }
    void valuesAndLabels_data();
    void valuesAndLabels();
    void refused_data();
    void refused();
    void framesAreTheirSettingsDrawn();
    void programWritesEveryFrame();
    void sweepSmallAndQuick();
    void windowsWriteTheCommandLinesFile();
    void dialogReadsAsTheCommandLine();

private:
    // Shared by the tests that write files and removed with its contents at the end. Each output
    // has a name of its own, so no test can read what another left behind.
    QTemporaryDir m_dir;
};

// Evenly from FROM to TO, both included; the label with the decimals that
// tell neighbours apart.
void TestSweep::valuesAndLabels_data() {
    QTest::addColumn<QString>("sweep");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("labels");
    // Five frames have four steps between them: (2 - 0.2) / 4 = 0.45, so frame 1 is 0.65. The
    // values are written short, the labels all with the same number of decimals.
    QTest::newRow("pen:0.2:2, 5") << "pen:0.2:2" << 5
                                  << QStringList{"0.2", "0.65", "1.1", "1.55", "2"}
                                  << QStringList{"pen = 0.20", "pen = 0.65", "pen = 1.10",
                                                 "pen = 1.55", "pen = 2.00"};
    // A sweep may run downwards, here by 0.5 a frame, and the label shows the field's short name
    // whichever name the sweep gave.
    QTest::newRow("fixed-radius:16:15, 3")
        << "fixed-radius:16:15" << 3 << QStringList{"16", "15.5", "15"}
        << QStringList{"R = 16.00", "R = 15.50", "R = 15.00"};
    // The step is 0.01 / 3. Two decimals would label the frames 1.00, 1.00, 1.01, 1.01, so a third
    // is needed; the values themselves keep six.
    QTest::newRow("-r:1:1.01, 4") << "-r:1:1.01" << 4
                                  << QStringList{"1", "1.003333", "1.006667", "1.01"}
                                  << QStringList{"r = 1.000", "r = 1.003", "r = 1.007",
                                                 "r = 1.010"};
    // A field may be written as an option with its dashes, and the pen, unlike a radius, may be
    // zero or negative.
    QTest::newRow("--pen:1:-1, 3") << "--pen:1:-1" << 3 << QStringList{"1", "0", "-1"}
                                   << QStringList{"pen = 1.00", "pen = 0.00", "pen = -1.00"};
    // One frame has no steps to divide the range by, so it shows FROM and never reaches 40.
    QTest::newRow("R:20:40, 1") << "R:20:40" << 1 << QStringList{"20"} << QStringList{"R = 20.00"};
}

void TestSweep::valuesAndLabels() {
    QFETCH(QString, sweep);
    QFETCH(int, frames);
    QFETCH(QStringList, values);
    QFETCH(QStringList, labels);
    const SweepPlan plan = planOf(qPrintable(sweep), frames);
    QStringList gotValues;
    QStringList gotLabels;
    for (int k = 0; k < plan.frames; ++k) {
        gotValues << QString::fromStdString(plan.valueText(k));
        gotLabels << QString::fromStdString(plan.label(k));
        // Only the swept field changes.
        PanelSettings expected;
        // The expected settings are the defaults with this one text replaced, so comparing them
        // whole also catches a plan that touches another field.
        fieldText(expected, plan.field) = plan.valueText(k);
        QCOMPARE(plan.frameSettings(PanelSettings{}, k), expected);
    }
    // Comparing whole lists checks the number of frames too, since the loop ran to the plan's own
    // count.
    QCOMPARE(gotValues, values);
    QCOMPARE(gotLabels, labels);
}

void TestSweep::refused_data() {
    QTest::addColumn<QString>("sweep");
    QTest::addColumn<int>("frames");
    QTest::newRow("x1:1:2") << "x1:1:2" << 10;
    QTest::newRow("turns:1:2") << "turns:1:2" << 10;
    QTest::newRow("pen:1") << "pen:1" << 10;
    QTest::newRow("pen:1:2:3") << "pen:1:2:3" << 10;
    QTest::newRow("pen::2") << "pen::2" << 10;
    QTest::newRow("pen:1:2x") << "pen:1:2x" << 10;
    // A well-formed number can still be refused: 1e5000 is far beyond the largest double, about
    // 1.8e308.
    QTest::newRow("pen:1:1e5000") << "pen:1:1e5000" << 10;
    QTest::newRow("r:0:2") << "r:0:2" << 10;
    // FROM is a good radius here and TO is not, so checking the first value alone would let this
    // through.
    QTest::newRow("R:4:-1") << "R:4:-1" << 10;
    // The text is the same and valid in both of these rows; only the number of frames is at fault.
    QTest::newRow("pen:1:2, 0 frames") << "pen:1:2" << 0;
    QTest::newRow("pen:1:2, 1001 frames") << "pen:1:2" << 1001;
}

void TestSweep::refused() {
    QFETCH(QString, sweep);
    QFETCH(int, frames);
    const SweepReading reading = readSweep(sweep.toStdString(), frames);
    QVERIFY(!reading.plan);
    QVERIFY(!reading.problem.empty());
    QVERIFY(reading.problem.find('\n') == std::string::npos);
}

// Frame k is the drawing of the settings with frame k's value, in the
// window all frames share, labelled with it; and the curve changes.
void TestSweep::framesAreTheirSettingsDrawn() {
    PanelSettings s;
    s.bigR = "12";
    s.smallR = "5";
    const SweepPlan plan = planOf("pen:0.2:2", 5);
    const SweepAnimation sweep(s, plan, 240);
    QCOMPARE(sweep.frameCount(), 5);
    const char* pens[] = {"0.2", "0.65", "1.1", "1.55", "2"};
    QImage before;
    for (int k = 0; k < 5; ++k) {
        // Built from the literal values, not with the plan's frameSettings, so a mistake there
        // cannot hide on both sides of the comparison.
        PanelSettings withValue = s;
        withValue.pen = pens[k];
        const QImage frame = sweep.frame(k);
        QCOMPARE(frame.size(), QSize(240, 240));
        // The box comes from the whole sweep. A box fitted to each frame's own curve would change
        // the scale from frame to frame.
        QCOMPARE(frame, SweepAnimation::drawFrame(withValue, QString::fromStdString(plan.label(k)),
                                                  sweep.box(), 240));
        // At frame 0 the earlier image is null and differs from any drawing; from frame 1 on,
        // neighbours are compared.
        QVERIFY(frame != before);
        before = frame;
    }
    // The shared window holds the largest curve, pen 2: R + r + 2r = 27.
    QVERIFY2(std::abs(sweep.box().right - 27) < 0.05,
             qPrintable(QString::number(sweep.box().right)));
    // The pen is farthest out every 360 * 5 / 12 = 150 degrees of revolution, twelve times before
    // the curve closes. Those points lie 30 degrees apart, so one is opposite the rightmost.
    QVERIFY2(std::abs(sweep.box().left + 27) < 0.05, qPrintable(QString::number(sweep.box().left)));
}

// The command line's file: a GIF of every frame in order, a tenth of a
// second each; an MP4 of the same; a failure to write said with status 1.
void TestSweep::programWritesEveryFrame() {
    const QString gif = m_dir.filePath(QStringLiteral("pen.gif"));
    Run run = runProgram(
        {"-R", "12", "-r", "5", "--sweep", "pen:0.2:2", "--frames", "5", "--render", gif});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    PanelSettings s;
    s.bigR = "12";
    s.smallR = "5";
    // No size is given on either side, so the default size here has to agree with the command
    // line's.
    const SweepAnimation sweep(s, planOf("pen:0.2:2", 5));
    QImageReader reader(gif);
    QCOMPARE(reader.imageCount(), 5);
    for (int k = 0; k < 5; ++k) {
        const QImage frame = reader.read();
        QVERIFY2(!frame.isNull(), qPrintable(reader.errorString()));
        // Both are brought to one pixel format, as images of different formats need not compare
        // equal. The colours must still match exactly, so they have to survive the GIF's palette.
        QCOMPARE(frame.convertToFormat(QImage::Format_RGB32),
                 sweep.frame(k).convertToFormat(QImage::Format_RGB32));
        // The last frame is left out, having no next image to wait for.
        if (k + 1 < 5) {
            QCOMPARE(reader.nextImageDelay(), SweepPlan::kFrameMs);
        }
    }

    const QString mp4 = m_dir.filePath(QStringLiteral("r.mp4"));
    run = runProgram({"--sweep", "r:2:8", "--frames", "6", "--render", mp4});
    QCOMPARE(run.status, 0);
    // An MP4 file starts with a four-byte box size followed by the box type, ftyp. A missing file
    // reads as empty and fails here as well.
    QCOMPARE(contents(mp4).mid(4, 4), QByteArray("ftyp"));

    run = runProgram({"--sweep", "pen:0.2:2", "--frames", "2", "--render",
                      m_dir.filePath(QStringLiteral("no/such/folder.gif"))});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith("rolling-circle: could not write ") && run.err.count('\n') == 1,
             run.err.constData());
}

// 30 frames of the default curve: at most 2 MB, and 2 s in the timing run.
void TestSweep::sweepSmallAndQuick() {
    const QString file = m_dir.filePath(QStringLiteral("quick.gif"));
    QElapsedTimer clock;
    clock.start();
    const Run run = runProgram({"--sweep", "pen:0.2:2", "--frames", "30", "--render", file});
    // Taken as soon as the program ends, so the time covers its start, the drawing and the
    // encoding.
    const qint64 ms = clock.elapsed();
    QCOMPARE(run.status, 0);
    const qint64 size = QFileInfo(file).size();
    qInfo("30 frames: %lld bytes in %lld ms", size, ms);
    // A missing file has size 0 and would pass the upper bound alone.
    QVERIFY(size > 0);
    QVERIFY2(size <= 2 * 1000 * 1000, qPrintable(QString::number(size)));
    // The size does not depend on how busy the machine is and is checked in each run; the time is
    // checked only where the bounds are asked for.
    if (wallClockBoundsChecked()) {
        QVERIFY2(ms <= 2000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    }
}

// "Save sweep..." in both windows' menus, writing the command line's file
// of the fields as they stand, byte for byte.
void TestSweep::windowsWriteTheCommandLinesFile() {
    fixture::Panel fx;
    SweepAction* action = SweepAction::attach(fx.panel);
    QCOMPARE(action->text(), QStringLiteral("Save sweep..."));
    QVERIFY(fx.panel.actions().contains(action));
    QVERIFY(fx.plane().actions().contains(action));

    PanelModel& model = *fx.panel.model();
    // These fields mirror the options -R 10 -r 3 --inside passed to the program below. The two
    // files can match only while both lists agree.
    model.setText(PanelField::BigR, "10");
    model.setText(PanelField::SmallR, "3");
    model.setSwitch(PanelSwitch::Inside, true);
    const QString fromWindows = m_dir.filePath(QStringLiteral("windows.gif"));
    // An empty text from save means success; otherwise it is the problem.
    QCOMPARE(action->save(planOf("R:10:14", 4), fromWindows), QString());
    const QString fromLine = m_dir.filePath(QStringLiteral("line.gif"));
    const Run run = runProgram({"-R", "10", "-r", "3", "--inside", "--sweep", "R:10:14", "--frames",
                                "4", "--render", fromLine});
    QCOMPARE(run.status, 0);
    QVERIFY(!contents(fromWindows).isEmpty());
    QCOMPARE(contents(fromWindows), contents(fromLine));

    // A sweep cannot be saved under a .png name. The refusal comes back as the returned text, and
    // the fixture's errors stay empty.
    QVERIFY(!action->save(planOf("R:10:14", 4), m_dir.filePath(QStringLiteral("a.png"))).isEmpty());
    QVERIFY(fixture::errors.isEmpty());
}

// The dialog's choices are read by the command line's rule: the pen from
// 0.2 to 2 at first, a radius from its field's value, a radius of 0 refused.
void TestSweep::dialogReadsAsTheCommandLine() {
    PanelSettings s;
    s.smallR = "4.5";
    SweepDialog dialog(nullptr, s);
    std::string problem;
    std::optional<SweepPlan> plan = dialog.plan(&problem);
    QVERIFY(plan.has_value());
    QCOMPARE(plan->field, PanelField::Pen);
    QCOMPARE(plan->frames, SweepPlan::kDefaultFrames);
    QCOMPARE(plan->valueText(0), std::string("0.2"));
    QCOMPARE(plan->valueText(plan->frames - 1), std::string("2"));

    dialog.field->setCurrentIndex(dialog.field->findData(QStringLiteral("r")));
    // Choosing a field refills FROM with that field's value in the settings given to the dialog.
    QCOMPARE(dialog.from->text(), QStringLiteral("4.5"));
    // The spaces around the number are ignored. With three frames the middle one is (4.5 + 8.5) /
    // 2 = 6.5.
    dialog.to->setText(QStringLiteral(" 8.5 "));
    dialog.frames->setValue(3);
    plan = dialog.plan(&problem);
    QVERIFY(plan.has_value());
    QCOMPARE(plan->field, PanelField::SmallR);
    QCOMPARE(plan->valueText(1), std::string("6.5"));

    // TO and the number of frames keep their good values, so the zero radius is the only thing
    // left to refuse.
    dialog.from->setText(QStringLiteral("0"));
    QVERIFY(!dialog.plan(&problem).has_value());
    QCOMPARE(QString::fromStdString(problem), QStringLiteral("r 0: a radius must be positive"));
}

// Makes the application object that the panel and the dialog need before any widget is built.
QTEST_MAIN(TestSweep)
#include "tst_sweep.moc"
