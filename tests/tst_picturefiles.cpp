// Saving, opening, copying and printing pictures; of the dialogs, the print dialog.

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include "AnimationFiles/qt/AnimationDialog.h"
#include "AnimationFiles/qt/EncoderModule.h"
#include "ControlPanel/qt/PanelSettingsIO.h"
#include "PanelFixture.h"
#include "PictureFiles/SettingsText.h"
#include "PictureFiles/qt/PictureActions.h"
#include "tests/common/SmallDisk.h"
#include "ui/WholeFile.h"

Q_DECLARE_METATYPE(PanelSettings)

namespace {

// A panel whose pictures can be saved and opened.
struct PicturePanel : Panel {
    PictureActions pictures{panel};
};

PanelSettings
settingsWith(std::initializer_list<std::pair<std::string PanelSettings::*, const char*>> texts,
             bool inside = false, bool clockwise = false) {
    PanelSettings s;
    for (const auto& [member, text] : texts) {
        s.*member = text;
    }
    s.inside = inside;
    s.clockwise = clockwise;
    return s;
}

// The path's data of the SVG's trace: its one <path> element.
QString svgPathData(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    QXmlStreamReader xml(&f);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("path")) {
            return xml.attributes().value(QLatin1String("d")).toString();
        }
        if (!xml.isStartElement()) {
            xml.readNext();
        }
    }
    return {};
}

QList<QPointF> svgPathPoints(const QString& file) {
    QList<QPointF> points;
    static const QRegularExpression command(
        QStringLiteral("[ML]\\s*([-+0-9.eE]+)[ ,]([-+0-9.eE]+)"));
    auto it = command.globalMatch(svgPathData(file));
    while (it.hasNext()) {
        const auto m = it.next();
        points << QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return points;
}

bool isGreen(QRgb c) {
    return qGreen(c) > 100 && qGreen(c) > qRed(c) + 50 && qGreen(c) > qBlue(c) + 50;
}

bool isDark(QRgb c) {
    return qGray(c) < 100;
}

// The trace's dark cyan, pure on the plane, blended with the paper where a
// page draws it smooth.
bool isTraceInk(QRgb c) {
    return qGreen(c) < 200 && qRed(c) + 20 < qGreen(c) && std::abs(qGreen(c) - qBlue(c)) < 25;
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(cannot be read)");
}

QString runTool(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(tool), args);
    p.waitForFinished(60000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The panel with a picture of a five-lobed curve of loops. Two turns close
// it, drawn once; five draw it two and a half times, of which the plane
// keeps half, and make files several blocks long, so that a disk can hold a
// part of each.
void drawLoops(Panel& p, const char* turns) {
    p.panel.EditR0->setText(QStringLiteral("16"));
    p.panel.EditR1->setText(QStringLiteral("6.4"));
    p.panel.EditN->setText(QLatin1String(turns));
    p.setting();
    p.start();
}

// Answers the file, animation, print and question dialogs that come up,
// each once: the file named, the animation's frame step 8, a replacement
// agreed to. What it met, in order, in seen.
class DialogAnswers {
public:
    explicit DialogAnswers(const QString& file) : m_file(file) {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }
    QStringList seen;

private:
    template <class T, class M> static void later(T* target, M method) {
        QMetaObject::invokeMethod(target, method, Qt::QueuedConnection);
    }
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || m_answered.contains(modal)) {
            return;
        }
        m_answered << modal;
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            seen << QStringLiteral("file");
            if (auto* typed = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                typed->setText(m_file);
                later(files, &QDialog::accept);
            } else {
                later(files, &QDialog::reject);
            }
        } else if (auto* options = qobject_cast<AnimationDialog*>(modal)) {
            seen << QStringLiteral("animation");
            options->frameStep->setValue(8);
            later(options->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save),
                  &QAbstractButton::click);
        } else if (auto* print = qobject_cast<QPrintDialog*>(modal)) {
            seen << QStringLiteral("print");
            if (auto* name = print->findChild<QLineEdit*>(QStringLiteral("filename"));
                name && name->isEnabled()) {
                name->setText(m_file);
                // As a user does: OK checks the file and asks about
                // replacing it, which accept() alone does not.
                later(print->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      &QAbstractButton::click);
            } else {
                later(print, &QDialog::reject);
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen << QStringLiteral("replace");
            later(box->button(QMessageBox::Yes), &QAbstractButton::click);
        }
    }

    QString m_file;
    QTimer m_timer;
    QSet<QObject*> m_answered;
};

} // namespace

class TestPictureFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        ui::Application::setErrorHandler([](const QString& m) { errors << m; });
        QVERIFY(m_dir.isValid());
        // Animations saved here load the encoders' module as the program
        // does, from the build folder beside it.
        EncoderModule::setFolders({QStringLiteral(RC_ENCODERS_DIR)});
    }

    // Every field text and toggle comes back exactly, from both formats, and
    // opening draws nothing.
    void roundTrip_data() {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<PanelSettings>("settings");
        using S = PanelSettings;
        const std::pair<const char*, PanelSettings> cases[] = {
            {"defaults", PanelSettings{}},
            {"inside, clockwise", settingsWith({}, true, true)},
            {"odd numbers",
             settingsWith(
                 {{&S::bigR, "1.2.3"}, {&S::smallR, "-.5e1"}, {&S::pen, "+1."}, {&S::speed, "2e"}},
                 true, false)},
            {"blanks and empty",
             settingsWith({{&S::x1, " -30"}, {&S::x2, "30 "}, {&S::turns, ""}, {&S::speed, "\t2"}},
                          false, true)},
            {"markup and percent",
             settingsWith({{&S::pen, "<b>&amp;\"'%41"}, {&S::turns, "1: 2\nspeed: 9"}})},
            {"beyond ASCII",
             settingsWith({{&S::bigR, "16\u00a0\u00e9\u20ac"}, {&S::y2, "-1.#INF"}})},
            {"every line kept",
             [] {
                 PanelSettings kept = settingsWith({}, true, false);
                 kept.solid = true;
                 return kept;
             }()},
        };
        for (const char* suffix : {"png", "svg"}) {
            for (const auto& [name, settings] : cases) {
                QTest::addRow("%s: %s", suffix, name) << QString(suffix) << settings;
            }
        }
    }
    void roundTrip() {
        QFETCH(QString, suffix);
        QFETCH(PanelSettings, settings);
        const QString file = m_dir.filePath(QStringLiteral("round.") + suffix);
        {
            // The picture is saved with the settings that drew it; some of
            // these make "Setting" fail, which still starts a new picture.
            PicturePanel p;
            PanelSettingsIO::apply(p.panel, settings);
            p.setting();
            QCOMPARE(p.pictures.save(file), QString());
        }
        PicturePanel q;
        const QImage before = q.image();
        QCOMPARE(q.pictures.openSettings(file), QString());
        QVERIFY(PanelSettingsIO::read(q.panel) == settings);
        QCOMPARE(q.panel.StaticText3->text(),
                 settings.inside ? QStringLiteral("Circle in") : QStringLiteral("Circle out"));
        QCOMPARE(q.panel.StaticText19->text(),
                 settings.clockwise ? QStringLiteral(" -") : QStringLiteral(" +"));
        QCOMPARE(q.image(), before);
        QVERIFY(errors.isEmpty());
    }

    // The PNG is the plane pixel for pixel.
    void pngHoldsThePixels() {
        PicturePanel p;
        p.click(p.panel.StaticText3);
        p.setting();
        p.start();
        const QString file = m_dir.filePath(QStringLiteral("pixels.png"));
        QCOMPARE(p.pictures.save(file), QString());
        const QImage saved(file);
        QCOMPARE(saved.size(), QSize(600, 600));
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 p.image().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(saved.text(QStringLiteral("side")), QStringLiteral("inside"));
        QCOMPARE(saved.text(QStringLiteral("Software")),
                 QStringLiteral("Rolling Circle " RC_VERSION));
    }

    // One point per segment the runs drew since the last "Setting", plus the
    // start; a valid SVG for Qt's own renderer.
    void svgTracePoints_data() {
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("nestAt");
        QTest::addColumn<int>("settingAt");
        QTest::addColumn<int>("expectedPoints");
        QTest::addRow("one run") << 1 << 0 << 0 << 321;
        QTest::addRow("two runs") << 2 << 0 << 0 << 641;
        // The outer run's steps 2 to 10 draw a segment each, the nested run
        // 320; the outer run then ends on the nested run's end position,
        // where its final wheel adds no segment.
        QTest::addRow("nested run") << 1 << 10 << 0 << 330;
        // "Setting" in the 100th wait starts the trace over; the outer run
        // then makes its remaining 220 steps and the final segment.
        QTest::addRow("setting during a run") << 1 << 0 << 100 << 222;
        QTest::addRow("no run") << 0 << 0 << 0 << 0;
    }
    void svgTracePoints() {
        QFETCH(int, runs);
        QFETCH(int, nestAt);
        QFETCH(int, settingAt);
        QFETCH(int, expectedPoints);
        PicturePanel p;
        p.setting();
        p.duringWait = [&](int step) {
            if (step == nestAt) {
                p.start();
            }
            if (step == settingAt) {
                p.setting();
            }
        };
        int steps = 0;
        for (int i = 0; i < runs; ++i) {
            steps += p.start();
        }
        QVERIFY(errors.isEmpty());
        if (nestAt == 0 && settingAt == 0) {
            QCOMPARE(expectedPoints, runs == 0 ? 0 : steps + 1);
        }
        QCOMPARE(int(p.pictures.trace().points().size()), std::max(expectedPoints, 1));

        const QString file = m_dir.filePath(QStringLiteral("trace.svg"));
        QCOMPARE(p.pictures.save(file), QString());
        QSvgRenderer renderer(file);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBoxF(), QRectF(-30, -30, 60, 60));
        const QList<QPointF> points = svgPathPoints(file);
        QCOMPARE(points.size(), expectedPoints);
        if (runs > 0 && settingAt == 0) {
            // World coordinates: the default pen starts at (26, 0).
            QCOMPARE(points.front(), QPointF(26, 0));
        }
    }

    // Far from the origin the trace is as fine as near it: the SVG's
    // coordinates, measured from the window's centre, give back every pen
    // position to well within a pixel.
    void svgFarFromTheOrigin() {
        PicturePanel p;
        PanelSettings s;
        s.x1 = "999970";
        s.x2 = "1000030";
        s.y1 = "-30";
        s.y2 = "30";
        s.bigR = "1e6";
        s.turns = "1e-5";
        PanelSettingsIO::apply(p.panel, s);
        p.setting();
        QCOMPARE(p.start(), 200);
        const QString file = m_dir.filePath(QStringLiteral("far.svg"));
        QCOMPARE(p.pictures.save(file), QString());
        QCOMPARE(QSvgRenderer(file).viewBoxF(), QRectF(-30, -30, 60, 60));
        const QList<QPointF> points = svgPathPoints(file);
        const std::vector<TVector>& trace = p.pictures.trace().points();
        QCOMPARE(points.size(), qsizetype(trace.size()));
        for (qsizetype i = 0; i < points.size(); ++i) {
            // The path is in world units, its flip to the SVG's downward y
            // in the transform of the group it is in.
            const QPointF world(points[i].x() + 1e6, points[i].y());
            QVERIFY2(std::fabs(world.x() - trace[i].x) < 1e-3 &&
                         std::fabs(world.y() - trace[i].y) < 1e-3,
                     qPrintable(QStringLiteral("point %1: (%2, %3) for (%4, %5)")
                                    .arg(i)
                                    .arg(world.x(), 0, 'g', 12)
                                    .arg(world.y(), 0, 'g', 12)
                                    .arg(double(trace[i].x), 0, 'g', 12)
                                    .arg(double(trace[i].y), 0, 'g', 12)));
        }
    }

    // A picture carries the settings that drew it, not the fields as typed
    // since; before any "Setting" the plane is blank and the fields as typed
    // are all there is.
    void savedSettingsAreThoseOfThePicture_data() {
        QTest::addColumn<bool>("settingFirst");
        QTest::addColumn<QString>("suffix");
        QTest::addRow("png after Setting") << true << "png";
        QTest::addRow("svg after Setting") << true << "svg";
        QTest::addRow("png before any Setting") << false << "png";
    }
    void savedSettingsAreThoseOfThePicture() {
        QFETCH(bool, settingFirst);
        QFETCH(QString, suffix);
        PicturePanel p;
        if (settingFirst) {
            p.setting();
            QCOMPARE(p.start(), 320);
        }
        p.panel.EditR0->setText(QStringLiteral("20"));
        p.click(p.panel.StaticText3);
        const QString drawnR = settingFirst ? QStringLiteral("16") : QStringLiteral("20");
        const bool drawnInside = !settingFirst;

        QVERIFY2(p.pictures.suggestedName(suffix).contains(QStringLiteral("-R") + drawnR + '-'),
                 qPrintable(p.pictures.suggestedName(suffix)));
        QVERIFY2(p.pictures.caption().contains(QStringLiteral("R = ") + drawnR + ','),
                 qPrintable(p.pictures.caption()));
        const QString file = m_dir.filePath(QStringLiteral("drawn.") + suffix);
        QCOMPARE(p.pictures.save(file), QString());
        PicturePanel q;
        QCOMPARE(q.pictures.openSettings(file), QString());
        const PanelSettings opened = PanelSettingsIO::read(q.panel);
        QCOMPARE(QString::fromStdString(opened.bigR), drawnR);
        QCOMPARE(opened.inside, drawnInside);

        // The next "Setting" draws the fields as typed, and so they are saved.
        p.setting();
        QVERIFY(p.pictures.caption().contains(QStringLiteral("R = 20,")));
    }

    // A file the program cannot write leaves nothing behind and says why.
    // The tests run as root, whom permissions do not stop: these places
    // refuse a new file to every user.
    void saveFailures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::addRow("parent is a regular file")
            << m_dir.filePath(QStringLiteral("plain-file/picture.png")) << "Not a directory";
        QTest::addRow("parent does not exist")
            << m_dir.filePath(QStringLiteral("gone/picture.svg")) << "No such file or directory";
        // The kernel creates no files in /proc, not even for root.
        QTest::addRow("kernel's own folder") << QStringLiteral("/proc/picture.png") << "";
    }
    void saveFailures() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        {
            QFile plain(m_dir.filePath(QStringLiteral("plain-file")));
            QVERIFY(plain.open(QIODevice::WriteOnly));
        }
        PicturePanel p;
        p.setting();
        const QString error = p.pictures.save(path);
        QVERIFY2(!error.isEmpty(), qPrintable(path));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY(!QFileInfo::exists(path));
        // No temporary file either.
        const QDir parent = QFileInfo(path).dir();
        if (parent.exists()) {
            for (const QString& name : parent.entryList(QDir::Files)) {
                QVERIFY2(!name.startsWith(QStringLiteral("picture.")), qPrintable(name));
            }
        }
    }

    // Replacing an existing file: the new picture, whole.
    void saveReplaces() {
        const QString file = m_dir.filePath(QStringLiteral("replaced.png"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
        old.close();
        PicturePanel p;
        p.setting();
        QCOMPARE(p.pictures.save(file), QString());
        QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32),
                 p.image().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("replaced.png*")}).size(), 1);
    }

    // A folder that vanishes while the file is written, or a writer that
    // fails on its own: the reason, no file, no temporary file, and an
    // existing file of the name as it was.
    void wholeFileFailures_data() {
        QTest::addColumn<bool>("removeFolder");
        QTest::addColumn<QString>("reason");
        QTest::addRow("folder vanished") << true << "No such file or directory";
        QTest::addRow("writer failed") << false << "the drawing could not be written";
    }
    void wholeFileFailures() {
        QFETCH(bool, removeFolder);
        QFETCH(QString, reason);
        QDir folder(m_dir.filePath(QStringLiteral("vanishing")));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        const QString file = folder.filePath(QStringLiteral("picture.png"));
        {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the picture that was there");
        }
        const QString error = WholeFile::write(file, [&](QIODevice& device) {
            device.write(QByteArray(100000, 'x'));
            if (removeFolder) {
                folder.removeRecursively();
                device.write(QByteArray(100000, 'y'));
                return QString();
            }
            return QStringLiteral("the drawing could not be written");
        });
        QCOMPARE(error, reason);
        if (removeFolder) {
            QVERIFY(!folder.exists());
            return;
        }
        QCOMPARE(contents(file), QByteArray("the picture that was there"));
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"picture.png"});
        folder.removeRecursively();
    }

    // On a full disk, before the file or in its middle, each kind of file
    // the windows write fails with the system's reason in the error box, and
    // leaves no file, nor a temporary one; a file it would have replaced is
    // as it was. Needs the small file system of small_fs.sh.
    void fullDisk_data() {
        if (small_disk::path().isEmpty()) {
            QSKIP("needs the small file system of tests/small_fs.sh");
        }
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("partRoom");
        QTest::addColumn<bool>("existing");
        for (const char* suffix : {"png", "svg", "gif", "mp4", "pdf"}) {
            for (const bool part : {false, true}) {
                for (const bool existing : {false, true}) {
                    QTest::addRow("%s, %s, %s", suffix, part ? "room for half" : "no room",
                                  existing ? "replacing a file" : "new file")
                        << QString(suffix) << part << existing;
                }
            }
        }
    }
    void fullDisk() {
        QFETCH(QString, suffix);
        QFETCH(bool, partRoom);
        QFETCH(bool, existing);
        PicturePanel p;
        drawLoops(p, "5");
        AnimationOptions options = p.pictures.animationDefaults();
        options.frameStep = 8;
        const auto write = [&](const QString& path) {
            if (suffix == QLatin1String("pdf")) {
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(path);
                return p.pictures.print(printer);
            }
            return suffix == QLatin1String("gif") || suffix == QLatin1String("mp4")
                       ? p.pictures.saveAnimation(path, options)
                       : p.pictures.save(path);
        };
        // The whole file, where there is room for it.
        const QString whole = m_dir.filePath(QStringLiteral("whole.") + suffix);
        QCOMPARE(write(whole), QString());
        const qint64 size = QFileInfo(whole).size();
        const qint64 room = partRoom ? small_disk::roomForHalf(size) : 0;
        if (partRoom) {
            QVERIFY2(room > 0, qPrintable(QString::number(size)));
        }

        const QString name = QStringLiteral("picture.") + suffix;
        const QString file = QDir(small_disk::path()).filePath(name);
        const QByteArray old = small_disk::kOldContents;
        QCOMPARE(small_disk::prepare(name, existing, room), QString());
        errors.clear();
        DialogAnswers answers(file);
        QAction* action = suffix == QLatin1String("pdf") ? p.pictures.printAction
                          : suffix == QLatin1String("gif") || suffix == QLatin1String("mp4")
                              ? p.pictures.animationAction
                              : p.pictures.saveAction;
        action->trigger();
        const bool animation = suffix == QLatin1String("gif") || suffix == QLatin1String("mp4");
        QStringList dialogs{suffix == QLatin1String("pdf") ? "print" : "file"};
        if (existing) {
            dialogs << QStringLiteral("replace");
        }
        if (animation) {
            dialogs << QStringLiteral("animation");
        }
        QCOMPARE(answers.seen, dialogs);
        const QString box = suffix == QLatin1String("pdf")
                                ? QStringLiteral("Could not print to %1: %2")
                                : QStringLiteral("Could not save %1: %2");
        QCOMPARE(errors, QStringList{box.arg(file, QStringLiteral("No space left on device."))});
        if (existing) {
            QCOMPARE(contents(file), old);
        } else {
            QVERIFY(!QFileInfo::exists(file));
        }
        QCOMPARE(small_disk::othersThan(existing ? QStringList{name} : QStringList{}),
                 QStringList());
        small_disk::clear();
    }

    // Pictures saved before the radii had their present keys still open:
    // "R" and "r", the program's name encoded.
    void earlierKeysOpen() {
        const std::vector<SettingsEntry> earlier = {{"x1", "-30"},
                                                    {"x2", "30"},
                                                    {"y1", "-30"},
                                                    {"y2", "30"},
                                                    {"R", "12"},
                                                    {"r", "3"},
                                                    {"pen", "1"},
                                                    {"turns", "2"},
                                                    {"speed", "2"},
                                                    {"side", "inside"},
                                                    {"direction", "clockwise"},
                                                    {"program", "Rolling%20Circle"},
                                                    {"version", "1.0"}};
        const QString file = m_dir.filePath(QStringLiteral("earlier.png"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pngWith(earlier));
        f.close();
        PicturePanel p;
        QCOMPARE(p.pictures.openSettings(file), QString());
        const PanelSettings s = PanelSettingsIO::read(p.panel);
        QCOMPARE(QString::fromStdString(s.bigR + " " + s.smallR + " " + s.turns),
                 QStringLiteral("12 3 2"));
        QVERIFY(s.inside && s.clockwise);
    }

    // Anything else than a whole picture of this program is refused with the
    // reason, and the panel is left as it was.
    void openRefuses_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        PanelSettings s;
        s.bigR = "7";
        QByteArray png = pngWith(SettingsText::entries(s, "1.0"));
        QByteArray svg = svgWith(SettingsText::asLines(SettingsText::entries(s, "1.0")));
        std::vector<SettingsEntry> noSpeed = SettingsText::entries(s, "1.0");
        std::erase_if(noSpeed, [](const SettingsEntry& e) { return e.key == "speed"; });
        std::vector<SettingsEntry> badValue = SettingsText::entries(s, "1.0");
        badValue[4].value = "%G7";
        std::vector<SettingsEntry> keptMaybe = SettingsText::entries(s, "1.0");
        keptMaybe.push_back({"keep-every-line", "maybe"});

        QTest::addRow("text file") << QByteArray("R = 16\n") << "neither a PNG nor an SVG";
        QTest::addRow("empty file") << QByteArray() << "neither a PNG nor an SVG";
        QTest::addRow("truncated PNG") << png.left(png.size() / 2) << "damaged";
        QTest::addRow("PNG from elsewhere") << pngWith({}) << "no settings saved by Rolling Circle";
        QTest::addRow("PNG without speed") << pngWith(noSpeed) << "\"speed\" is missing";
        QTest::addRow("PNG with a broken value")
            << pngWith(badValue) << "\"fixed-radius\" is damaged";
        QTest::addRow("PNG keeping lines maybe")
            << pngWith(keptMaybe) << "\"keep-every-line\" is neither on nor off";
        QTest::addRow("truncated SVG") << svg.left(svg.size() - 20) << "damaged";
        QTest::addRow("SVG without description")
            << svgWith(QString()) << "no settings saved by Rolling Circle";
        QTest::addRow("other XML") << QByteArray("<?xml version=\"1.0\"?><html/>") << "not an SVG";
    }
    void openRefuses() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const QString file = m_dir.filePath(QStringLiteral("refused"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        PicturePanel p;
        p.click(p.panel.StaticText19);
        const PanelSettings before = PanelSettingsIO::read(p.panel);
        const QString error = p.pictures.openSettings(file);
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY(PanelSettingsIO::read(p.panel) == before);
    }

    // A file dropped on either window, on a field too, opens as Ctrl+O does;
    // a file that is no picture shows the box and changes nothing.
    void dropOpens() {
        const QString file = m_dir.filePath(QStringLiteral("dropped.png"));
        {
            PicturePanel p;
            p.panel.EditR0->setText(QStringLiteral("7"));
            QCOMPARE(p.pictures.save(file), QString());
        }
        const QString plain = m_dir.filePath(QStringLiteral("plain.txt"));
        QFile f(plain);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("R = 9\n");
        f.close();
        PicturePanel q;
        const auto drop = [](QWidget* target, const QString& path) {
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(path)});
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton,
                                  Qt::NoModifier);
            QCoreApplication::sendEvent(target, &enter);
            QDropEvent event(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &event);
            return enter.isAccepted() && event.isAccepted();
        };
        for (QWidget* target : {static_cast<QWidget*>(&q.plane()), static_cast<QWidget*>(&q.panel),
                                static_cast<QWidget*>(q.panel.EditN)}) {
            q.panel.EditR0->setText(QStringLiteral("1"));
            QVERIFY(drop(target, file));
            QCOMPARE(q.panel.EditR0->text(), QStringLiteral("7"));
            QCOMPARE(q.panel.EditN->text(), QStringLiteral("1"));
        }
        QVERIFY(errors.isEmpty());
        QVERIFY(drop(&q.plane(), plain));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.front().contains(plain), qPrintable(errors.front()));
        QCOMPARE(q.panel.EditR0->text(), QStringLiteral("7"));
    }

    void openMissingFile() {
        PicturePanel p;
        const QString error =
            p.pictures.openSettings(m_dir.filePath(QStringLiteral("nothing.png")));
        QVERIFY2(error.contains(QStringLiteral("cannot be read")), qPrintable(error));
    }

    void suggestedNames_data() {
        QTest::addColumn<PanelSettings>("settings");
        QTest::addColumn<QString>("name");
        using S = PanelSettings;
        QTest::addRow("defaults") << PanelSettings{} << "epitrochoid-R16-r4-p1.5.png";
        QTest::addRow("inside, pen on the rim")
            << settingsWith({{&S::pen, "1.0"}}, true) << "hypocycloid-R16-r4-p1.0.png";
        QTest::addRow("odd characters") << settingsWith({{&S::bigR, "1/2 *"}, {&S::smallR, ""}})
                                        << "epitrochoid-R1_2__-r_-p1.5.png";
    }
    void suggestedNames() {
        QFETCH(PanelSettings, settings);
        QFETCH(QString, name);
        PicturePanel p;
        PanelSettingsIO::apply(p.panel, settings);
        QCOMPARE(p.pictures.suggestedName(QStringLiteral("png")), name);
    }

    void copyPutsTheImageOnTheClipboard() {
        PicturePanel p;
        p.setting();
        p.pictures.copy();
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 p.image().convertToFormat(QImage::Format_RGB32));
    }

    // Printed to a PDF file, the page shows the picture undistorted, centred,
    // with the caption under it. pdftoppm renders the page back.
    void printToPdf() {
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty()) {
            QSKIP("pdftoppm (poppler-utils) is not installed");
        }
        PicturePanel p;
        p.setting();
        const QString pdf = m_dir.filePath(QStringLiteral("page.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QCOMPARE(p.pictures.print(printer), QString());

        const QString prefix = m_dir.filePath(QStringLiteral("page"));
        QCOMPARE(QProcess::execute(pdftoppm, {QStringLiteral("-r"), QStringLiteral("100"),
                                              QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                              pdf, prefix}),
                 0);
        const QImage page(prefix + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // The set-up picture's green: the fixed circle spans plane pixels
        // 140..460 across and down, the wheel's long spoke reaches 560 on the
        // right.
        QRect green;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (isGreen(page.pixel(x, y))) {
                    green |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY(!green.isEmpty());
        const double scale = green.height() / 320.0;
        QVERIFY2(std::fabs(green.width() / 420.0 - scale) < 0.02 * scale,
                 qPrintable(QString("green %1 x %2").arg(green.width()).arg(green.height())));
        // Scaled to fit: the picture is most of the page's width.
        QVERIFY(600 * scale > 0.75 * page.width());
        QVERIFY(600 * scale <= page.width());
        const double left = green.left() - 140 * scale;
        const double right = left + 600 * scale;
        QVERIFY2(std::fabs(left - (page.width() - right)) < 4,
                 qPrintable(QString("left %1 right %2").arg(left).arg(right)));
        // Caption: dark text below the picture, none inside it but the
        // picture's own drawing.
        const int below = int(green.top() - 140 * scale + 600 * scale) + 2;
        int dark = 0;
        for (int y = below; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                dark += isDark(page.pixel(x, y));
            }
        }
        QVERIFY2(dark > 200, qPrintable(QString::number(dark)));
    }

    // The page draws the picture as geometry: no raster image in the PDF,
    // the trace where the plane has it (at the page's scale, within a pixel
    // or two), the caption and the facts as text.
    void printIsGeometry() {
        for (const char* tool : {"pdfimages", "pdftotext", "pdftoppm"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
                QSKIP("the PDF tools (poppler-utils) are not installed");
            }
        }
        PicturePanel p;
        drawLoops(p, "2");
        const QString pdf = m_dir.filePath(QStringLiteral("geometry.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QCOMPARE(p.pictures.print(printer), QString());

        // A header of two lines, then one line per image.
        const QStringList images =
            runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(images.size() == 2, qPrintable(images.join(QLatin1Char('\n'))));

        // pdftotext gives the font's ligatures as they are.
        const auto words = [](QString text) {
            return text.replace(QChar(0xfb01), QLatin1String("fi"))
                .replace(QChar(0xfb02), QLatin1String("fl"))
                .simplified();
        };
        const QString text =
            words(runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
        for (const QString& line : p.pictures.caption().split(QLatin1Char('\n'))) {
            QVERIFY2(text.contains(words(line)),
                     qPrintable(line + QStringLiteral("\nin: ") + text));
        }

        const QString prefix = m_dir.filePath(QStringLiteral("geometry"));
        QCOMPARE(
            QProcess::execute(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
                              {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"),
                               QStringLiteral("-singlefile"), pdf, prefix}),
            0);
        const QImage page =
            QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        const QImage plane = p.image().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!page.isNull());
        // The fixed circle, green on both, gives the page's scale and place:
        // its top and left edges, and its height (on the plane the wheel's
        // blend over it may be green too, to its right).
        const auto greenBounds = [](const QImage& image) {
            QRect bounds;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (isGreen(image.pixel(x, y))) {
                        bounds |= QRect(x, y, 1, 1);
                    }
                }
            }
            return bounds;
        };
        const QRect onPlane = greenBounds(plane);
        const QRect onPage = greenBounds(page);
        QVERIFY(onPlane.height() > 100 && !onPage.isEmpty());
        const double scale = double(onPage.height()) / onPlane.height();
        QVERIFY2(scale > 1.5, qPrintable(QString::number(scale)));
        const QPointF origin(onPage.left() - onPlane.left() * scale,
                             onPage.top() - onPlane.top() * scale);
        const auto near = [](const QImage& image, QPointF at, double radius, auto ink) {
            for (int y = int(at.y() - radius); y <= int(at.y() + radius); ++y) {
                for (int x = int(at.x() - radius); x <= int(at.x() + radius); ++x) {
                    if (image.rect().contains(x, y) && ink(image.pixel(x, y))) {
                        return true;
                    }
                }
            }
            return false;
        };
        const QRgb trace = qRgb(palette::kTrace.r, palette::kTrace.g, palette::kTrace.b);
        const auto isPlaneTrace = [trace](QRgb c) { return c == trace; };
        int planeTrace = 0;
        int found = 0;
        for (int y = 0; y < plane.height(); ++y) {
            for (int x = 0; x < plane.width(); ++x) {
                if (plane.pixel(x, y) == trace) {
                    ++planeTrace;
                    found += near(page, origin + QPointF(x + 0.5, y + 0.5) * scale, 1.5 * scale,
                                  isTraceInk);
                }
            }
        }
        QVERIFY(planeTrace > 1000);
        QVERIFY2(
            found > 0.97 * planeTrace,
            qPrintable(
                QStringLiteral("%1 of %2 trace pixels on the page").arg(found).arg(planeTrace)));
        // And what the page draws the plane drew, but where the plane's
        // inverting drawing took it away again.
        int pageTrace = 0;
        int onThePlane = 0;
        const QRectF picture(origin, QSizeF(600, 600) * scale);
        for (int y = int(picture.top()); y < int(picture.bottom()); ++y) {
            for (int x = int(picture.left()); x < int(picture.right()); ++x) {
                if (page.rect().contains(x, y) && isTraceInk(page.pixel(x, y))) {
                    ++pageTrace;
                    onThePlane += near(plane, (QPointF(x, y) - origin) / scale, 2, isPlaneTrace);
                }
            }
        }
        QVERIFY2(onThePlane > 0.9 * pageTrace,
                 qPrintable(QStringLiteral("%1 of %2 trace pixels on the plane")
                                .arg(onThePlane)
                                .arg(pageTrace)));
    }

    // Ctrl+P goes through the print dialog: what is chosen there reaches the
    // page. Accepted with a file named in the dialog, that file is written;
    // cancelled, nothing is.
    void printDialogWritesTheChosenFile_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }
    void printDialogWritesTheChosenFile() {
        QFETCH(bool, accept);
        // Save's folder is where the program started, here one outside the
        // home folder.
        const QString started = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        PicturePanel p;
        QVERIFY(QDir::setCurrent(started));
        p.setting();
        const QString pdf =
            m_dir.filePath(accept ? QStringLiteral("chosen.pdf") : QStringLiteral("cancelled.pdf"));
        QString seen;
        QString suggested;
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            answer.stop();
            seen = dialog->windowTitle();
            // The dialog's own file field: the printer is set up from it on OK.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            if (name == nullptr || !name->isEnabled()) {
                seen += QStringLiteral(" (no file field)");
                dialog->reject();
                return;
            }
            suggested = name->text();
            name->setText(pdf);
            accept ? dialog->accept() : dialog->reject();
        });
        answer.start();
        QVERIFY(p.pictures.printAction->isEnabled());
        p.pictures.printAction->trigger();
        QCOMPARE(seen, QStringLiteral("Print picture"));
        // Printing to a file suggests Save's folder and Save's name.
        QCOMPARE(suggested,
                 QDir(m_dir.path()).filePath(QStringLiteral("epitrochoid-R16-r4-p1.5.pdf")));
        QCOMPARE(QFileInfo(pdf).exists(), accept);
        if (accept) {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.read(5) == "%PDF-");
            QVERIFY(file.size() > 10000);
        }
    }

private:
    static QByteArray pngWith(const std::vector<SettingsEntry>& entries) {
        QImage image(60, 60, QImage::Format_RGB888);
        image.fill(Qt::white);
        for (const SettingsEntry& e : entries) {
            image.setText(QString::fromStdString(e.key), QString::fromStdString(e.value));
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.write(image);
        return bytes;
    }
    static QByteArray svgWith(const std::string& description) {
        return svgWith(QString::fromStdString(description));
    }
    static QByteArray svgWith(const QString& description) {
        QByteArray svg = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                         "viewBox=\"0 0 10 10\">\n";
        if (!description.isEmpty()) {
            svg += "<desc>" + description.toUtf8() + "</desc>\n";
        }
        svg += "<circle cx=\"5\" cy=\"5\" r=\"4\"/>\n</svg>\n";
        return svg;
    }

    QTemporaryDir m_dir;
};

QTEST_MAIN(TestPictureFiles)
#include "tst_picturefiles.moc"
