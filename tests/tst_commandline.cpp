/*
 * Checks how the command line of a curve-drawing program turns into settings, and what becomes of
 * those settings afterwards. Three kinds of test share the work. Some call the parser directly and
 * compare its result or its error text, some start the built program as a child process and look
 * at its exit status, output and pictures, and some put settings into a real panel with its facts
 * window. Functions ending in _data fill a table, and Qt Test runs the function of the same name
 * once for each row, fetching the columns by name. The test class holds no data members, so each
 * test builds what it needs and leaves nothing for the next.
 */
#include <QtTest>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelSettingsIO.h"
#include "CurveFacts/qt/CurveFactsWindow.h"
#include "PanelFixture.h"
#include "Settings/FieldTable.h"
#include "app/CommandLine.h"

namespace {

// Lets a table row hold a whole command line as one text. Spaces separate arguments unless double
// quotes enclose them, so --speed " 3" gives two arguments, the second with its leading blank. An
// empty line gives no arguments at all, which is how the defaults are tested.
std::vector<std::string> split(const QString& line) {
    std::vector<std::string> out;
    for (const QString& a : QProcess::splitCommand(line)) {
        out.push_back(a.toStdString());
    }
    return out;
}

// The program itself, with no display at all.
struct Run {
    // The program's exit code, or -1 if it crashed, so a crash can't be mistaken for one of the
    // codes expected here: 0 for success, 2 for a refused command line.
    int status;
    QByteArray out;
    QByteArray err;
};
// Starts the program and collects both output streams separately, so that a test can demand that
// one of them is empty. The arguments go to the process as a list without a shell, so blanks and
// quotes in them need no escaping.
Run runProgram(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A platform plugin chosen for the test run itself, such as offscreen, would be inherited by
    // the child and let it open windows without a display. With this variable removed too, a mode
    // that wrongly needs a display shows up as a failure.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(RC_PROGRAM), args);
    p.waitForFinished(30000);
    // Members of a braced list are evaluated from left to right, and the order must match the
    // fields of Run: status, standard output, standard error.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

} // namespace

// Qt Test finds the tests through the private slots and runs them in the order they are declared.
// A new test must be declared here to run, and a slot whose name ends in _data is taken as the
// table of its partner, not as a test.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void refused_data();
    void refused();
    void worksheetCurves_data();
    void worksheetCurves();
    void gearsAsTheirFields_data();
    void gearsAsTheirFields();
    void sweepOption_data();
    void sweepOption();
    void refusedInOneLine_data();
    void refusedInOneLine();
    void programFactsWithoutDisplay();
    void programRefusesInOneLine_data();
    void programRefusesInOneLine();
    void outputThatCannotBeWritten_data();
    void outputThatCannotBeWritten();
    void exampleWithAPictureRefused_data();
    void exampleWithAPictureRefused();
    void programListsExamples();
    void usageInTheUsersWords();
    void programRendersAnExample();
    void programRendersTheFittedWindow();
    void settingsReachThePanel();
    void factsWindowFollowsThePanel();
    void factsWindowKeepsThePanelsTabOrder();
};

// The column "field" tells parse() which part of the result to compare with "value". For "all" the
// value lists x1, x2, y1, y2, R, r, pen, turns and speed, then in or out, then plus or minus, and
// "kept" at the end only if every line is kept. A row without "kept" therefore also checks that
// this switch stayed off.
void TestCommandLine::parse_data() {
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");

    QTest::newRow("(none)") << ""
                            << "all"
                            << "-30 30 -30 30 16 4 1.5 1 2 out plus";
    QTest::newRow("-R 48 -r 18") << "-R 48 -r 18"
                                 << "all"
                                 << "-30 30 -30 30 48 18 1.5 1 2 out plus";
    QTest::newRow("switches") << "--inside --clockwise"
                              << "all"
                              << "-30 30 -30 30 16 4 1.5 1 2 in minus";
    QTest::newRow("--solid") << "--solid"
                             << "all"
                             << "-30 30 -30 30 16 4 1.5 1 2 out plus kept";
    // Texts are kept as typed, negative ones included.
    QTest::newRow("--pen -1.50") << "--pen -1.50"
                                 << "pen"
                                 << "-1.50";
    QTest::newRow("--turns=2e0") << "--turns=2e0"
                                 << "turns"
                                 << "2e0";
    // The comma is not turned into a point and not refused: the parser hands on the text as it
    // stands, and settingsReachThePanel() checks that the panel takes the same text.
    QTest::newRow("-r 6,4") << "-r 6,4"
                            << "r"
                            << "6,4";
    QTest::newRow("--speed ' 3'") << "--speed \" 3\""
                                  << "speed"
                                  << " 3";
    // The upper bound follows the others as leaving their fields makes it.
    QTest::newRow("--x2 40") << "--x2 40"
                             << "y2"
                             << "40.00";
    // The value given equals the default, yet y2 becomes "30.00" instead of "30". What counts is
    // that a bound was given, not that it changed.
    QTest::newRow("--x1 -30") << "--x1 -30"
                              << "y2"
                              << "30.00";
    // The derivation waits until all bounds are known: 0 + (30 - -10) = 40. Working it out after
    // --y1 alone would give 60.
    QTest::newRow("--y1 0 --x1 -10") << "--y1 0 --x1 -10"
                                     << "y2"
                                     << "40.00";
    // With no bound given, y2 keeps the default text "30" without decimals, so the two spellings
    // tell whether the derivation ran.
    QTest::newRow("bounds untouched") << "-R 5"
                                      << "y2"
                                      << "30";
    QTest::newRow("--facts") << "--facts"
                             << "mode"
                             << "facts";
    QTest::newRow("fields only") << "-R 5"
                                 << "mode"
                                 << "windows";
    QTest::newRow("--list-examples") << "--list-examples"
                                     << "mode"
                                     << "list";
    // An example is where one starts: the fields and switches given win over
    // it wherever they stand, and given bounds move the upper one.
    QTest::newRow("--example astroid") << "--example astroid"
                                       << "all"
                                       << "-22 22 -22 22.00 20 5 1 1 2 in plus";
    QTest::newRow("--example=limacon") << "--example=limacon"
                                       << "all"
                                       << "-27 27 -27 27.00 6 6 2 1 1 out plus";
    // Only R and the direction differ from the plain astroid row; r stays 5 and the bounds are not
    // widened for the larger ring, since nothing here asks for a fit.
    QTest::newRow("--example astroid -R 24 --clockwise") << "--example astroid -R 24 --clockwise"
                                                         << "all"
                                                         << "-22 22 -22 22.00 24 5 1 1 2 in minus";
    QTest::newRow("--pen 0.5 --example astroid") << "--pen 0.5 --example astroid"
                                                 << "all"
                                                 << "-22 22 -22 22.00 20 5 0.5 1 2 in plus";
    // The example's own lower bounds take part in the derivation: x1 and y1 are -20, so y2 = -20 +
    // (30 + 20) = 30. The --inside switch overrides the cardioid's "out".
    QTest::newRow("--example cardioid --inside --x2 30") << "--example cardioid --inside --x2 30"
                                                         << "all"
                                                         << "-20 30 -20 30.00 6 6 1 1 1 in plus";
    QTest::newRow("--example default -R 5") << "--example default -R 5"
                                            << "all"
                                            << "-30 30 -30 30 5 4 1.5 1 2 out plus";
    // Keeping every line is not the example's to turn off, nor a turn's
    // direction.
    QTest::newRow("--solid --example astroid") << "--solid --example astroid"
                                               << "all"
                                               << "-22 22 -22 22.00 20 5 1 1 2 in plus kept";
    QTest::newRow("--example astroid --solid") << "--example astroid --solid"
                                               << "all"
                                               << "-22 22 -22 22.00 20 5 1 1 2 in plus kept";
    QTest::newRow("--example deltoid --facts") << "--example deltoid --facts"
                                               << "mode"
                                               << "facts";
    // The fitted window replaces the bounds, given ones and an example's too.
    QTest::newRow("--fit -R 4 -r 16") << "--fit -R 4 -r 16"
                                      << "all"
                                      << "-47.00 49.00 -48.00 48.00 4 16 1.5 1 2 out plus";
    // The given -5 and 9 leave no trace: the window is that of the default curve, which reaches 16
    // + 4 + 1.5 * 4 = 26, within 29 on each side.
    QTest::newRow("--x1 -5 --fit --x2 9") << "--x1 -5 --fit --x2 9"
                                          << "all"
                                          << "-29.00 29.00 -29.00 29.00 16 4 1.5 1 2 out plus";
    QTest::newRow("--fit --example limacon") << "--fit --example limacon"
                                             << "all"
                                             << "-21.00 27.00 -24.00 24.00 6 6 2 1 1 out plus";
    QTest::newRow("--present -R 5") << "--present -R 5"
                                    << "present"
                                    << "windows, present";
    QTest::newRow("-R 5 (not present)") << "-R 5"
                                        << "present"
                                        << "windows";
}

void TestCommandLine::parse() {
    QFETCH(QString, args);
    QFETCH(QString, field);
    QFETCH(QString, value);
    // No reader of pictures is passed, so the rows of this table must not name a picture. An Error
    // thrown here is not caught and fails the test.
    const app::CommandLine line = app::CommandLine::parse(split(args));
    const PanelSettings& s = line.settings;
    QString got;
    if (field == "all") {
        // All fields are joined as texts, not as numbers, so "30" and "30.00" count as different.
        // The order must stay the same as in the values of parse_data().
        got = QString::fromStdString(s.x1 + " " + s.x2 + " " + s.y1 + " " + s.y2 + " " + s.bigR +
                                     " " + s.smallR + " " + s.pen + " " + s.turns + " " + s.speed) +
              (s.inside ? " in" : " out") + (s.clockwise ? " minus" : " plus") +
              (s.solid ? " kept" : "");
    } else if (field == "pen") {
        got = QString::fromStdString(s.pen);
    } else if (field == "turns") {
        got = QString::fromStdString(s.turns);
    } else if (field == "r") {
        got = QString::fromStdString(s.smallR);
    } else if (field == "speed") {
        got = QString::fromStdString(s.speed);
    } else if (field == "y2") {
        got = QString::fromStdString(s.y2);
    } else if (field == "mode") {
        got = line.mode == app::CommandLine::Mode::Facts          ? "facts"
              : line.mode == app::CommandLine::Mode::ListExamples ? "list"
                                                                  : "windows";
    }
    // Present is a flag beside the mode and not a mode of its own. The mode is compared
    // separately, because the text built here begins with "windows" whatever the mode is.
    if (field == "present") {
        got = QStringLiteral("windows") + (line.present ? ", present" : "");
        QCOMPARE(line.mode, app::CommandLine::Mode::Windows);
    }
    QCOMPARE(got, value);
    // Only the rows with no arguments, or with a bare mode option, leave settingsGiven false. The
    // test compares the whole argument text, so "--example deltoid --facts" expects true. A new
    // row that gives a mode option and no settings has to be added to this condition.
    QCOMPARE(line.settingsGiven, !args.isEmpty() && args != "--facts" && args != "--list-examples");
}

// The curves a worksheet begins with: every example named, each with the
// fields and switches given laid over it, or else the fields given.
void TestCommandLine::worksheetCurves_data() {
    // The column "curves" lists R, r, pen and in or out for each curve, joined by commas, and is
    // empty if the command line names no curve. Count and seed are 6 and 1 when they are not
    // given.
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("curves");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("seed");
    QTest::newRow("--worksheet") << "--worksheet a.pdf"
                                 << "" << 6 << 1;
    QTest::newRow("--count 9 --seed 12") << "--worksheet a.pdf --count 9 --seed=12"
                                         << "" << 9 << 12;
    // The curves come in the order the examples are named, and the file ending is accepted in
    // capitals too.
    QTest::newRow("two examples") << "--example astroid --worksheet a.PDF --example cardioid"
                                  << "20 5 1 in, 6 6 1 out" << 6 << 1;
    // The pen stands between the two examples and --inside after both, yet each reaches both
    // curves. The cardioid, "6 6 1 out" in the row above, becomes "6 6 0.5 in".
    QTest::newRow("two examples --pen 0.5 --inside")
        << "--worksheet a.pdf --example astroid --pen 0.5 --example cardioid --inside"
        << "20 5 0.5 in, 6 6 0.5 in" << 6 << 1;
    QTest::newRow("fields") << "-R 16 -r 6.4 --worksheet a.pdf"
                            << "16 6.4 1.5 out" << 6 << 1;
}

void TestCommandLine::worksheetCurves() {
    QFETCH(QString, args);
    QFETCH(QString, curves);
    QFETCH(int, count);
    QFETCH(int, seed);
    const app::CommandLine line = app::CommandLine::parse(split(args));
    QCOMPARE(line.mode, app::CommandLine::Mode::Worksheet);
    QStringList got;
    for (const PanelSettings& s : line.worksheetCurves) {
        got << QString::fromStdString(s.bigR + " " + s.smallR + " " + s.pen) +
                   (s.inside ? " in" : " out");
    }
    QCOMPARE(got.join(", "), curves);
    QCOMPARE(line.worksheetCount, count);
    QCOMPARE(line.worksheetSeed, seed);
}

// --gears is R and r from the teeth, No of Turn to close the curve unless
// given, and the window fitted, wherever it stands; --inside from anywhere.
void TestCommandLine::gearsAsTheirFields_data() {
    // Each row pairs a --gears line with a line that spells out its effect. The wheel is back at
    // its start after r / gcd(R, r) turns: for 96/30 the divisor is 6 and 30 / 6 = 5 turns, for
    // 105/24 it is 3 and 24 / 3 = 8 turns.
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("same");
    QTest::newRow("--gears 96/30 --inside") << "--gears 96/30 --inside"
                                            << "-R 96 -r 30 --turns 5 --inside --fit";
    QTest::newRow("--inside --gears=96/30") << "--inside --gears=96/30"
                                            << "-R 96 -r 30 --turns 5 --inside --fit";
    QTest::newRow("--gears 105/24") << "--gears 105/24"
                                    << "-R 105 -r 24 --turns 8 --fit";
    // A given --turns wins, even though it stands before --gears: the result is 2 and not the 8
    // turns that would close the curve.
    QTest::newRow("--turns 2 --gears 105/24 --pen 0.6") << "--turns 2 --gears 105/24 --pen 0.6"
                                                        << "-R 105 -r 24 --turns 2 --pen 0.6 --fit";
    // The given --x1 is missing from the second line because the fit replaces it. The turns are 84
    // / 6 = 14.
    QTest::newRow("--x1 -5 --gears 150/84") << "--x1 -5 --gears 150/84"
                                            << "-R 150 -r 84 --turns 14 --fit";
    // The example supplies pen, speed and the inside switch, while the teeth replace its R and r.
    // The divisor is 24, so one turn closes the curve.
    QTest::newRow("--example astroid --gears 96/24")
        << "--example astroid --gears 96/24"
        << "--example astroid -R 96 -r 24 --turns 1 --fit";
}

void TestCommandLine::gearsAsTheirFields() {
    QFETCH(QString, args);
    QFETCH(QString, same);
    const app::CommandLine line = app::CommandLine::parse(split(args));
    // Comparing the settings as a whole also covers the fitted bounds and any field the rows don't
    // mention.
    QCOMPARE(line.settings, app::CommandLine::parse(split(same)).settings);
    QVERIFY(line.settingsGiven);
    QVERIFY(line.gears.has_value());
}

// --sweep and --frames: the field by its key or option, the values.
void TestCommandLine::sweepOption_data() {
    // The expected text is the field's short name, the number of frames and the values. Both ends
    // are included, so four frames from 2 to 8 are (8 - 2) / (4 - 1) = 2 apart. Without --frames
    // there are 60.
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("sweep");
    QTest::newRow("--sweep pen:0.2:2") << "--sweep pen:0.2:2 --render a.gif"
                                       << "pen 60: 0.2 .. 2";
    QTest::newRow("--sweep=rolling-radius:2:8 --frames 4")
        << "--sweep=rolling-radius:2:8 --frames 4 --render a.MP4"
        << "r 4: 2 4 6 8";
    // The value begins with a dash but is still taken as the text of --sweep. The start may be
    // larger than the end: three frames from 8 to 4 go down by 2.
    QTest::newRow("--frames 3 --sweep -R:8:4") << "--frames 3 --render a.gif --sweep -R:8:4"
                                               << "R 3: 8 6 4";
    QTest::newRow("--gears 96/30 --sweep pen:0:1") << "--gears 96/30 --sweep pen:0:1 --frames 2 "
                                                      "--render a.gif"
                                                   << "pen 2: 0 1";
}

void TestCommandLine::sweepOption() {
    QFETCH(QString, args);
    QFETCH(QString, sweep);
    const app::CommandLine line = app::CommandLine::parse(split(args));
    QCOMPARE(line.mode, app::CommandLine::Mode::Render);
    QVERIFY(line.sweep.has_value());
    const SweepPlan& plan = *line.sweep;
    QString got = QString::fromUtf8(sweepFieldName(plan.field).data()) +
                  QStringLiteral(" %1:").arg(plan.frames);
    // Long sweeps are shown by their two ends only, which must come out as they were typed,
    // without rounding such as 0.2 becoming 0.20.
    if (plan.frames > 5) {
        got += QString::fromStdString(" " + plan.valueText(0) + " .. " +
                                      plan.valueText(plan.frames - 1));
    } else {
        for (int k = 0; k < plan.frames; ++k) {
            got += QString::fromStdString(" " + plan.valueText(k));
        }
    }
    QCOMPARE(got, sweep);
}

// Each row is a command line that must be refused, with the full message. A change of wording in
// the parser has to be made here as well.
void TestCommandLine::refused_data() {
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("message");

    QTest::newRow("--bogus") << "--bogus"
                             << "unknown option --bogus";
    QTest::newRow("-R") << "-R"
                        << "option -R needs a text";
    QTest::newRow("--inside=1") << "--inside=1"
                                << "option --inside takes no text";
    // A lone argument names a picture, which needs a reader of pictures.
    QTest::newRow("48") << "48"
                        << "--settings is not available here";
    QTest::newRow("-R 1e5000") << "-R 1e5000"
                               << "-R \"1e5000\": Floating point overflow";
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38. The speed is thus
    // held to a narrower range than R, where only a number like 1e5000 is used to overflow.
    QTest::newRow("--speed 1e39") << "--speed 1e39"
                                  << "--speed \"1e39\": Floating point overflow";
    // Each bound is a valid double by itself, but the span 1e308 + 1e308 is beyond the largest
    // double, about 1.8e308. The overflow arises while y2 is derived, so the message names the
    // options it comes from and not a single field.
    QTest::newRow("huge x bounds") << "--x1 -1e308 --x2 1e308"
                                   << "the upper bound from --x1, --x2, --y1: Floating point "
                                      "overflow";
    QTest::newRow("--example Astroid")
        << "--example Astroid"
        << "unknown example \"Astroid\"; the examples are: cardioid, limacon, nephroid, "
           "deltoid, astroid, ellipse, segment, default, star-5, rose-7, loops-8, waves-20, "
           "flower-20";
    QTest::newRow("--example") << "--example"
                               << "option --example needs a text";
    QTest::newRow("--example astroid --example deltoid")
        << "--example astroid --example deltoid"
        << "--example can be given only once, except with --worksheet";
    QTest::newRow("--worksheet a.png") << "--worksheet a.png"
                                       << "--worksheet \"a.png\": the file name must end in .pdf";
    QTest::newRow("--count 3") << "--count 3"
                               << "--count needs --worksheet";
    QTest::newRow("--seed 3 --render a.png") << "--seed 3 --render a.png"
                                             << "--seed needs --worksheet";
    // This row and the next stand just outside the range from 1 to 30, one below and one above.
    QTest::newRow("--count 0") << "--worksheet a.pdf --count 0"
                               << "--count needs a whole number from 1 to 30";
    QTest::newRow("--count 31") << "--worksheet a.pdf --count 31"
                                << "--count needs a whole number from 1 to 30";
    // The -1 is read as the seed's value and fails on its range; it is not reported as an unknown
    // option.
    QTest::newRow("--seed -1") << "--worksheet a.pdf --seed -1"
                               << "--seed needs a whole number from 0 to 999999999999";
    // When two modes are given, the message names the later one, as the last row of this table
    // does for --facts.
    QTest::newRow("--worksheet --render") << "--worksheet a.pdf --render a.png"
                                          << "option --render cannot be combined with another "
                                             "mode";
    QTest::newRow("--fit -r 0") << "--fit -r 0"
                                << "--fit: No curve to fit: r is 0: a wheel of no size draws "
                                   "nothing.";
    QTest::newRow("--present --facts") << "--present --facts"
                                       << "--present needs the windows: it cannot be combined "
                                          "with another mode";
    QTest::newRow("--render a.png --present")
        << "--render a.png --present"
        << "--present needs the windows: it cannot be combined with another mode";
    QTest::newRow("--gears 0/30") << "--gears 0/30"
                                  << "--gears \"0/30\": the ring's and the wheel's teeth must be "
                                     "whole numbers from 1 to 9999";
    QTest::newRow("--gears 96/30.5") << "--gears 96/30.5"
                                     << "--gears \"96/30.5\": the ring's and the wheel's teeth "
                                        "must be whole numbers from 1 to 9999";
    QTest::newRow("--gears 96/-30") << "--gears 96/-30"
                                    << "--gears \"96/-30\": the ring's and the wheel's teeth "
                                       "must be whole numbers from 1 to 9999";
    QTest::newRow("--gears 96") << "--gears 96"
                                << "--gears \"96\" is not RING/WHEEL: two whole numbers of "
                                   "teeth from 1 to 9999 with a / between (96/30)";
    QTest::newRow("--gears 96/96 --inside")
        << "--gears 96/96 --inside"
        << "--gears \"96/96\" with --inside: a wheel of 96 teeth does not roll inside a ring "
           "of 96; it needs fewer teeth than the ring";
    // With the switch before the gears the check gives the same kind of message as in the row
    // above, so it can't depend on --inside having been read last.
    QTest::newRow("--inside --gears 24/96")
        << "--inside --gears 24/96"
        << "--gears \"24/96\" with --inside: a wheel of 96 teeth does not roll inside a ring "
           "of 24; it needs fewer teeth than the ring";
    QTest::newRow("--gears 96/30 -r 5") << "--gears 96/30 -r 5"
                                        << "--gears sets R and r: it cannot be combined with -r";
    QTest::newRow("--frames 5") << "--frames 5 --render a.gif"
                                << "--frames needs --sweep";
    QTest::newRow("--frames 0") << "--sweep pen:1:2 --frames 0 --render a.gif"
                                << "--frames needs a whole number from 1 to 1000";
    QTest::newRow("--sweep --render a.png") << "--sweep pen:1:2 --render a.png"
                                            << "--sweep needs --render FILE.gif or FILE.mp4";
    QTest::newRow("--sweep --facts") << "--sweep pen:1:2 --facts"
                                     << "--sweep needs --render FILE.gif or FILE.mp4";
    QTest::newRow("--sweep x1:1:2") << "--sweep x1:1:2 --render a.gif"
                                    << "--sweep \"x1\": a sweep takes pen, r or R";
    QTest::newRow("--sweep pen:1") << "--sweep pen:1 --render a.gif"
                                   << "--sweep \"pen:1\" is not FIELD:FROM:TO (pen:0.2:2, "
                                      "r:2:8, R:8:24)";
    // Zero is refused for a radius only: a sweep of the pen from 0 to 1 is accepted in
    // sweepOption_data().
    QTest::newRow("--sweep r:0:2") << "--sweep r:0:2 --render a.gif"
                                   << "--sweep r 0: a radius must be positive";
    QTest::newRow("--sweep pen:1:x") << "--sweep pen:1:x --render a.gif"
                                     << "--sweep \"x\" is not a number for pen";
    QTest::newRow("--sweep --pause 40") << "--sweep pen:1:2 --render a.gif --pause 40"
                                        << "--sweep draws whole curves, not a run: it cannot be "
                                           "combined with --setup-only, --max-steps, --pause or "
                                           "--frame-step";
    QTest::newRow("--list-examples --facts") << "--list-examples --facts"
                                             << "option --facts cannot be combined with another "
                                                "mode";
}

void TestCommandLine::refused() {
    QFETCH(QString, args);
    QFETCH(QString, message);
    // The parser reports a refusal by throwing, so reaching the line after the call means the
    // arguments were accepted. Catching only this error type lets any other exception fail the
    // test as unexpected.
    try {
        app::CommandLine::parse(split(args));
        QFAIL("accepted");
    } catch (const app::CommandLine::Error& e) {
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
}

// One line whatever was typed: control characters of an argument (a newline
// in a file name) are shown as escapes.
void TestCommandLine::refusedInOneLine_data() {
    // The arguments are given as lists because split() would cut an unquoted newline or tab as a
    // blank. Newline and tab appear as \n and \t, other control characters as \x with two
    // hexadecimal digits; the y after \t is an ordinary letter.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("--bo\\ngus") << QStringList{"--bo\ngus"} << "unknown option --bo\\ngus";
    QTest::newRow("--x\\x01\\ty\\x7f")
        << QStringList{"--x\x01\ty\x7f"} << "unknown option --x\\x01\\ty\\x7f";
}

void TestCommandLine::refusedInOneLine() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    std::vector<std::string> line;
    for (const QString& a : args) {
        line.push_back(a.toStdString());
    }
    try {
        app::CommandLine::parse(line);
        QFAIL("accepted");
    } catch (const app::CommandLine::Error& e) {
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
}

void TestCommandLine::programFactsWithoutDisplay() {
    const Run run = runProgram({"--facts", "-R", "48", "-r", "18"});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    // Ending in a newline and holding exactly one means the whole JSON object stands on a single
    // line, which a script can read line by line.
    QVERIFY(run.out.endsWith('\n'));
    QCOMPARE(run.out.count('\n'), 1);
    const QJsonObject o = QJsonDocument::fromJson(run.out).object();
    // The greatest common divisor of 48 and 18 is 6, so the curve has 48 / 6 = 8 lobes and closes
    // after 18 / 6 = 3 turns. With the default single turn the run takes 960 steps, and closing
    // takes 3 * 960 = 2880.
    QCOMPARE(o.value("lobes").toInt(), 8);
    QCOMPARE(o.value("turnsToClose").toInt(), 3);
    QCOMPARE(o.value("kind").toString(), QStringLiteral("loops"));
    QCOMPARE(o.value("steps").toInt(), 960);
    QCOMPARE(o.value("stepsToClose").toInt(), 2880);
    // A missing key would be undefined and not null in Qt's JSON classes, so this also demands
    // that "name" is present.
    QVERIFY(o.value("name").isNull());
}

void TestCommandLine::programRefusesInOneLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("--facts --bogus") << QStringList{"--facts", "--bogus"};
    QTest::newRow("--facts -r") << QStringList{"--facts", "-r"};
    QTest::newRow("-R 1e5000 --facts") << QStringList{"-R", "1e5000", "--facts"};
    // Refused before any window is made: no display is needed to say so.
    QTest::newRow("-R 1e5000") << QStringList{"-R", "1e5000"};
    QTest::newRow("--example nosuch") << QStringList{"--example", "nosuch"};
    QTest::newRow("--gears 96/96 --inside") << QStringList{"--gears", "96/96", "--inside"};
    QTest::newRow("--sweep pen --render a.gif")
        << QStringList{"--sweep", "pen", "--render", "a.gif"};
}

void TestCommandLine::programRefusesInOneLine() {
    QFETCH(QStringList, args);
    const Run run = runProgram(args);
    // Status 2 stands for a refused command line, apart from 1 for output that can't be written.
    // Standard output must stay empty, so that a caller who reads it doesn't take a message for a
    // result.
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.startsWith("rolling-circle: ") && run.err.count('\n') == 1,
             run.err.constData());
}

// Standard output on a full disk: status 1 and the system's reason, not a
// silent success.
void TestCommandLine::outputThatCannotBeWritten_data() {
    QTest::addColumn<QString>("option");
    for (const char* option : {"--facts", "--list-examples", "--help", "--version"}) {
        QTest::newRow(option) << QString(option);
    }
}

void TestCommandLine::outputThatCannotBeWritten() {
    QFETCH(QString, option);
    // The device /dev/full fails every write as a full disk does, and not every system has it.
    // There the test is skipped instead of failed.
    if (!QFileInfo(QStringLiteral("/dev/full")).isWritable()) {
        QSKIP("no /dev/full here");
    }
    // The process is started directly and not through runProgram(), because its standard output
    // has to go to the device. Standard error is still captured for the message.
    QProcess p;
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(QStringLiteral(RC_PROGRAM), {option});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(
        QString::fromLocal8Bit(p.readAllStandardError()),
        QStringLiteral("rolling-circle: could not write the output: No space left on device\n"));
}

// Both give every field: which one wins would be a guess.
void TestCommandLine::exampleWithAPictureRefused_data() {
    QTest::addColumn<QString>("args");
    QTest::newRow("--example astroid --settings a.png") << "--example astroid --settings a.png";
    QTest::newRow("a.png --example astroid") << "a.png --example astroid";
}

void TestCommandLine::exampleWithAPictureRefused() {
    QFETCH(QString, args);
    try {
        // The second argument is a reader of pictures that returns default settings without
        // opening a file. It is needed to get past the refusal "--settings is not available here",
        // and it means that a.png need not exist.
        app::CommandLine::parse(split(args), [](const std::string&) { return PanelSettings{}; });
        QFAIL("accepted");
    } catch (const app::CommandLine::Error& e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("--example cannot be combined with --settings or a picture"));
    }
}

// One example a line, its name first, without a display; each name works
// with --example and gives the facts of its settings.
void TestCommandLine::programListsExamples() {
    const Run run = runProgram({"--list-examples"});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
    // The same 13 names appear in the message for an unknown example in refused_data(). Adding an
    // example changes both places.
    QCOMPARE(lines.size(), 13);
    QMap<QString, QString> captions;
    for (const QString& line : lines) {
        // The first word is the name and the rest is the caption; trimming removes the padding
        // between the two columns.
        captions[line.section(' ', 0, 0)] = line.section(' ', 1).trimmed();
    }
    QCOMPARE(captions.value("astroid"), QStringLiteral("Astroid: R = 4r, inside, pen on the rim"));
    QCOMPARE(captions.value("limacon"),
             QStringLiteral("Limaçon: R = r, outside, pen 2 r (an inner loop)"));
    for (const QString& line : lines) {
        const QString name = line.section(' ', 0, 0);
        const Run facts = runProgram({"--example", name, "--facts"});
        QCOMPARE(facts.status, 0);
        // Nothing to warn of, but the cusps the inverted drawing shortens.
        const QJsonObject o = QJsonDocument::fromJson(facts.out).object();
        // Only these three examples have cusps that the drawing erases in part. Each of them must
        // give exactly one note and name "cusps" as the place, while the other ten must give
        // neither.
        const bool cusps = name == "deltoid" || name == "astroid" || name == "star-5";
        QVERIFY2(o.value("notes").toArray().size() == (cusps ? 1 : 0), qPrintable(name));
        QCOMPARE(o.value("erasedWhere").toArray(), cusps ? QJsonArray{"cusps"} : QJsonArray{});
    }
}

// --help names each field by the caption the panel shows beside it and says
// what it means and where it starts, as the field table has it; the names of
// the form's controls ("EditX1") mean nothing to a user.
void TestCommandLine::usageInTheUsersWords() {
    const Run run = runProgram({"--help"});
    QCOMPARE(run.status, 0);
    const QString usage = QString::fromUtf8(run.out);
    QCOMPARE(usage, QString::fromStdString(app::CommandLine::usageText("rolling-circle")));
    // Whole words only are matched, so an ordinary word that merely contains such a name doesn't
    // count.
    const QRegularExpression control(QStringLiteral(
        "\\b(Edit[A-Z]\\w*|StaticText\\d+|TrackBar\\d+|Button\\d+|Start_Button)\\b"));
    QVERIFY2(!control.match(usage).hasMatch(), qPrintable(control.match(usage).captured()));
    const QStringList lines = usage.split('\n');
    for (const QString& line : lines) {
        // Lines stay within 79 characters, so the text doesn't wrap on a terminal 80 columns wide.
        QVERIFY2(line.size() <= 79, qPrintable(line));
    }
    for (const FieldRow& row : fieldTable()) {
        const QString meaning =
            QString::fromUtf8(row.meaning.data(), qsizetype(row.meaning.size()));
        const QString caption =
            '"' + QString::fromUtf8(row.caption.data(), qsizetype(row.caption.size())) + '"';
        // A field without an option can't have an entry in the list, so it is looked for as a
        // sentence. The usage is simplified first, since the sentence may be broken across lines
        // at any blank.
        if (row.option.empty()) {
            // Said in a sentence after the options.
            QVERIFY2(usage.simplified().contains(caption + ", " +
                                                 QString::fromUtf8(row.place.data()) +
                                                 ", has no option: " + meaning + '.'),
                     qPrintable(meaning));
            continue;
        }
        // The option's entry: its line and the indented lines after it.
        const QString head = "  " + QString::fromUtf8(row.option.data()) + " NUMBER ";
        const auto first = std::find_if(lines.begin(), lines.end(),
                                        [&](const QString& l) { return l.startsWith(head); });
        QVERIFY2(first != lines.end(), qPrintable(head));
        QString entry = *first;
        // An entry goes on as long as lines begin with five blanks. The next option's line has
        // only two before its dash, so it ends the entry.
        for (auto next = first + 1;
             next != lines.end() && next->startsWith(QStringLiteral("     ")); ++next) {
            entry += ' ' + *next;
        }
        // Joining the lines and reducing runs of blanks to one lets a caption or meaning be found
        // even where the usage wraps it. The default must come last in the entry.
        entry = entry.simplified();
        QVERIFY2(entry.contains(caption) && entry.contains(meaning) &&
                     entry.endsWith("(default " +
                                    QString::fromStdString(defaultFieldText(row.field)) + ')'),
                 qPrintable(entry));
    }
}

// --render draws an example as it draws the same fields given one by one.
void TestCommandLine::programRendersAnExample() {
    QTemporaryDir dir;
    const QString byName = dir.filePath("astroid.png");
    const QString byFields = dir.filePath("fields.png");
    QCOMPARE(runProgram({"--example", "astroid", "--render", byName}).status, 0);
    // The upper y bound has no option here and is derived as -22 + 44 = 22, the example's own
    // value. Turns and speed are left out because the astroid uses the defaults 1 and 2.
    QCOMPARE(runProgram({"--x1", "-22", "--x2", "22", "--y1", "-22", "-R", "20", "-r", "5", "--pen",
                         "1", "--inside", "--render", byFields})
                 .status,
             0);
    const QImage a(byName);
    QVERIFY(!a.isNull());
    QCOMPARE(a, QImage(byFields));
    // Not the default picture: the example reached the render.
    QCOMPARE(runProgram({"--render", byFields}).status, 0);
    QVERIFY(a != QImage(byFields));
}

// R = 4, r = 16 outside reaches 44 from the centre, past the default
// window's 30: with --fit the render shows it whole, clear of the border.
void TestCommandLine::programRendersTheFittedWindow() {
    QTemporaryDir dir;
    const QString fitted = dir.filePath("fitted.png");
    const QString plain = dir.filePath("plain.png");
    // The curve closes after 16 / gcd(4, 16) = 4 turns, so --turns 4 draws all of it, and --solid
    // keeps every line. Without both, the border could stay empty for lack of lines and not
    // because of the window.
    const QStringList curve{"-R", "4", "-r", "16", "--solid", "--turns", "4"};
    QCOMPARE(runProgram(curve + QStringList{"--fit", "--render", fitted}).status, 0);
    QCOMPARE(runProgram(curve + QStringList{"--render", plain}).status, 0);
    const auto atTheBorder = [](const QImage& image) {
        // The index i serves as a column for the top and bottom edges and as a row for the left
        // and right ones, so the picture is taken to be as high as it is wide. Any pixel that is
        // not pure white counts as part of the curve.
        for (int i = 0; i < image.width(); ++i) {
            for (const QPoint p : {QPoint(i, 0), QPoint(i, image.height() - 1), QPoint(0, i),
                                   QPoint(image.width() - 1, i)}) {
                if (image.pixel(p) != qRgb(255, 255, 255)) {
                    return true;
                }
            }
        }
        return false;
    };
    // The plain picture must touch the border. This shows that the curve is really too large for
    // the default window, so the next check can't pass merely because the curve is small.
    QVERIFY(atTheBorder(QImage(plain)));
    QVERIFY(!atTheBorder(QImage(fitted)));
}

void TestCommandLine::settingsReachThePanel() {
    TControl_Panel panel;
    PanelSettings s;
    s.x1 = "-10";
    // This is not the value the other bounds would give, -30 + (30 + 10) = 10. It must survive
    // anyway: the settings are put into the panel as they are, along with the comma in r and the
    // empty pen.
    s.y2 = "50.00";
    s.bigR = "48";
    s.smallR = "6,4";
    s.pen = "";
    s.inside = true;
    s.clockwise = true;
    s.solid = true;
    PanelSettingsIO::apply(panel, s);
    QCOMPARE(PanelSettingsIO::read(panel), s);
    QCOMPARE(panel.StaticText3->text(), QStringLiteral("Circle in"));
    QCOMPARE(panel.StaticText19->text(), QStringLiteral(" -"));
    // Applying again changes nothing: the toggles are not clicked twice.
    PanelSettingsIO::apply(panel, s);
    QCOMPARE(PanelSettingsIO::read(panel), s);
    // Going back to the defaults checks the other way of both toggles and that no earlier text
    // stays behind in a field.
    PanelSettingsIO::apply(panel, PanelSettings{});
    QCOMPARE(PanelSettingsIO::read(panel), PanelSettings{});
    QCOMPARE(panel.StaticText3->text(), QStringLiteral("Circle out"));
    QCOMPARE(panel.StaticText19->text(), QStringLiteral(" +"));
}

void TestCommandLine::factsWindowFollowsThePanel() {
    TControl_Panel panel;
    CurveFactsWindow* w = CurveFactsWindow::attach(panel);
    w->toggle();
    QVERIFY(w->isVisible());
    // The default R = 16 and r = 4 have the divisor 4, which gives 16 / 4 = 4 lobes. The text is
    // ready as soon as the window is shown, before any field is changed.
    QVERIFY2(w->text().contains("4 lobes"), qPrintable(w->text()));
    panel.EditR0->setText("48");
    panel.EditR1->setText("18");
    // The text follows the fields as they are set, without a click on "Setting".
    QVERIFY2(w->text().contains("8 lobes") && w->text().contains("closes after 3 turns"),
             qPrintable(w->text()));
    QVERIFY(!w->text().contains("* "));
    // Clicking the toggle's label runs the panel's handler, then the window's.
    QTest::mouseClick(panel.StaticText3, Qt::LeftButton);
    QVERIFY2(w->text().startsWith("  Inside"), qPrintable(w->text()));
    // The click on "Setting" fixes the values that later changes are measured against. R, r and
    // the toggle were changed before it, so only No of Turn is named as changed afterwards.
    panel.Button2->click();
    panel.EditN->setText("3");
    QVERIFY2(w->text().contains("* No of Turn = 3 closes the curve."), qPrintable(w->text()));
    QVERIFY(w->text().contains("Changed since the last \"Setting\": No of Turn."));
    // The window's action is on both windows and in their right-click menus.
    QVERIFY(panel.actions().contains(panel.Draw2D->actions().value(0)));
    QCOMPARE(panel.contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(panel.actions().value(0)->shortcut(), QKeySequence(Qt::Key_F2));
    QVERIFY(panel.actions().value(0)->isChecked());
    panel.actions().value(0)->trigger();
    QVERIFY(!w->isVisible());
    QVERIFY(!panel.actions().value(0)->isChecked());
    // Closed by its frame, it opens again at the next F2.
    panel.actions().value(0)->trigger();
    QVERIFY(w->isVisible());
    w->close();
    // Closing by the frame doesn't pass through the action, yet the check mark must be cleared. If
    // it stayed set, the next F2 would only clear it and the window would not open.
    QVERIFY(!panel.actions().value(0)->isChecked());
    panel.actions().value(0)->trigger();
    QVERIFY(w->isVisible());
}

// The facts window is a window of the panel's; Tab must not wander into it.
void TestCommandLine::factsWindowKeepsThePanelsTabOrder() {
    TControl_Panel c;
    CurveFactsWindow* w = CurveFactsWindow::attach(c);
    w->toggle();
    // Keyboard focus works only in the active window, and showing the facts window may have made
    // that one active. The panel is therefore activated and waited for before the focus is set and
    // the Tab order walked.
    c.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&c));
    c.Start_Button->setFocus(Qt::OtherFocusReason);
    QCOMPARE(walkTabOrder(c), QString());
}

// Supplies main() with an application object that can show widgets, which the panel tests need.
// The include after it brings in the generated code for the Q_OBJECT class and must follow the
// class definition.
QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
