// The run as an animated GIF: read back with giflib, every frame laid over
// the ones before it as a viewer does, and compared with what the windows
// show at the same moments. And as an MP4, decoded back with FFmpeg's
// libraries and compared with the GIF's frames. And "Save animation..." in
// the windows, against the command line's files.

#include <QAction>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gif_lib.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <map>

#include <memory>

#include "AnimationFiles/GifEncoder.h"
#include "AnimationFiles/IndexedFrame.h"
#include "AnimationFiles/qt/AnimationDialog.h"
#include "AnimationFiles/qt/EncoderModule.h"
#include "ControlPanel/qt/PanelModel.h"
#include "ControlPanel/qt/PanelSettingsIO.h"
#include "PanelFixture.h"
#include "PictureFiles/SettingsText.h"
#include "PictureFiles/qt/PanelRender.h"
#include "PictureFiles/qt/PictureActions.h"
#include "app/CommandLine.h"
#include "tests/common/WallClock.h"

Q_DECLARE_METATYPE(PanelSettings)

namespace {

// As tst_frames digests the plane's image, so that its references apply.
QByteArray digest(const QImage& image) {
    QCryptographicHash h(QCryptographicHash::Md5);
    const qsizetype rowBytes = qsizetype(image.width()) * image.depth() / 8;
    for (int y = 0; y < image.height(); ++y) {
        h.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes));
    }
    return h.result().toHex();
}

struct GifClose {
    void operator()(GifFileType* gif) const {
        int code = 0;
        DGifCloseFile(gif, &code);
    }
};
using GifPtr = std::unique_ptr<GifFileType, GifClose>;

GifPtr slurp(const QString& path) {
    int code = 0;
    GifPtr gif(DGifOpenFileName(QFile::encodeName(path).constData(), &code));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK) {
        return nullptr;
    }
    return gif;
}

// The encoder's bytes written to path, read back.
GifPtr slurpWritten(const GifEncoder& encoder, const QString& path) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        return nullptr;
    }
    out.write(reinterpret_cast<const char*>(encoder.bytes().data()),
              qsizetype(encoder.bytes().size()));
    out.close();
    return slurp(path);
}

int delayOf(GifFileType* gif, int frame) {
    GraphicsControlBlock control{};
    return DGifSavedExtensionToGCB(gif, frame, &control) == GIF_OK ? control.DelayTime : -1;
}

// The data of the blocks that follow an extension of the given kind in the
// blocks before the first frame, joined; empty when there is none.
QByteArray extensionData(GifFileType* gif, int function, const QByteArray& head = {}) {
    const SavedImage& first = gif->SavedImages[0];
    for (int i = 0; i < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& b = first.ExtensionBlocks[i];
        const QByteArray bytes(reinterpret_cast<const char*>(b.Bytes), b.ByteCount);
        if (b.Function != function || (!head.isEmpty() && bytes != head)) {
            continue;
        }
        QByteArray data = head.isEmpty() ? bytes : QByteArray();
        for (int j = i + 1; j < first.ExtensionBlockCount &&
                            first.ExtensionBlocks[j].Function == CONTINUE_EXT_FUNC_CODE;
             ++j) {
            data.append(reinterpret_cast<const char*>(first.ExtensionBlocks[j].Bytes),
                        first.ExtensionBlocks[j].ByteCount);
        }
        return data;
    }
    return {};
}

// Lays the frames one over the other as a viewer does (no frame is
// disposed, a transparent pixel leaves the one under it), calling seen with
// each picture and the frame's rectangle.
template <typename Seen> bool compose(GifFileType* gif, Seen&& seen) {
    QImage screen(gif->SWidth, gif->SHeight, QImage::Format_BGR888);
    screen.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& frame = gif->SavedImages[i];
        const GifImageDesc& d = frame.ImageDesc;
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        GraphicsControlBlock control{};
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &control);
        if (map == nullptr || !screen.rect().contains(QRect(d.Left, d.Top, d.Width, d.Height))) {
            return false;
        }
        for (int y = 0; y < d.Height; ++y) {
            uchar* px = screen.scanLine(d.Top + y) + 3 * d.Left;
            for (int x = 0; x < d.Width; ++x) {
                const int index = frame.RasterBits[y * d.Width + x];
                if (index >= map->ColorCount) {
                    return false;
                }
                if (index == control.TransparentColor) {
                    px += 3;
                    continue;
                }
                const GifColorType c = map->Colors[index];
                *px++ = c.Blue;
                *px++ = c.Green;
                *px++ = c.Red;
            }
        }
        seen(screen, QRect(d.Left, d.Top, d.Width, d.Height));
    }
    return true;
}

// The smallest rectangle holding every pixel that differs.
QRect differing(const QImage& a, const QImage& b) {
    QRect r;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                r |= QRect(x, y, 1, 1);
            }
        }
    }
    return r;
}

PanelRender::Outcome render(const PanelSettings& settings, const QString& file,
                            AnimationOptions options = {}) {
    PanelRender::Job job;
    job.settings = settings;
    job.output = file;
    job.animation = options;
    return PanelRender::run(job);
}

// An MP4 decoded back: its frames' times, the pictures at the indices
// asked for, its comment.
struct Video {
    QList<qint64> timesMs;
    qint64 durationMs = 0;
    std::map<int, QImage> pictures;
    QString comment;
    QString error;
};

Video decode(const QString& path, const QSet<int>& wanted) {
    Video v;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(format, nullptr) < 0) {
        avformat_close_input(&format);
        v.error = QStringLiteral("not readable");
        return v;
    }
    v.durationMs = av_rescale(format->duration, 1000, AV_TIME_BASE);
    if (const AVDictionaryEntry* e = av_dict_get(format->metadata, "comment", nullptr, 0)) {
        v.comment = QString::fromUtf8(e->value);
    }
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVStream* stream = format->streams[index];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(context, stream->codecpar);
    avcodec_open2(context, codec, nullptr);
    if (codec->id != AV_CODEC_ID_H264) {
        v.error = QStringLiteral("not H.264");
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* convert = nullptr;
    const auto receive = [&] {
        while (avcodec_receive_frame(context, frame) == 0) {
            const int n = int(v.timesMs.size());
            v.timesMs << av_rescale_q(frame->best_effort_timestamp, stream->time_base, {1, 1000});
            if (!wanted.contains(n)) {
                continue;
            }
            convert = sws_getCachedContext(
                convert, frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                frame->height, AV_PIX_FMT_BGR24, SWS_BILINEAR, nullptr, nullptr, nullptr);
            // The converter may write a little past the last row's end.
            QImage padded(frame->width, frame->height + 2, QImage::Format_BGR888);
            uint8_t* planes[1] = {padded.bits()};
            const int strides[1] = {int(padded.bytesPerLine())};
            sws_scale(convert, frame->data, frame->linesize, 0, frame->height, planes, strides);
            v.pictures[n] = padded.copy(0, 0, frame->width, frame->height);
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == index) {
            avcodec_send_packet(context, packet);
            receive();
        }
        av_packet_unref(packet);
    }
    avcodec_send_packet(context, nullptr);
    receive();
    sws_freeContext(convert);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&format);
    return v;
}

// Peak signal to noise ratio over the three colours, in dB.
double psnr(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int i = 0; i < 3 * a.width(); ++i) {
            const double d = double(p[i]) - double(q[i]);
            sum += d * d;
        }
    }
    const double mse = sum / (3.0 * a.width() * a.height());
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

struct Result {
    int status = -1;
    QString err;
};

Result runProgram(const QStringList& args, const QString& program = QStringLiteral(RC_PROGRAM)) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {-1, QStringLiteral("still running after two minutes")};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError())};
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(not readable)");
}

QList<int> delaysOf(GifFileType* gif) {
    QList<int> delays;
    for (int f = 0; f < gif->ImageCount; ++f) {
        delays << delayOf(gif, f);
    }
    return delays;
}

// A panel with its pictures' actions, as the program wires them.
struct PicturePanel : Panel {
    PictureActions pictures{panel};
};

} // namespace

class TestAnimation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        ui::Application::setErrorHandler([](const QString& m) { errors << m; });
        // The renders here load the encoders' module as the program does,
        // from the build folder beside it.
        EncoderModule::setFolders({QStringLiteral(RC_ENCODERS_DIR)});
    }

    // Every frame is the window's plane at the same moment: after "Setting",
    // then at every wait of the run (tst_frames' recorded digests), then at
    // the end. Each frame but the first holds exactly the rectangle that
    // changed. The delays, the loop and the settings are in the file.
    void framesAreTheWindowsFrames_data() {
        QTest::addColumn<QString>("variant");
        QTest::newRow("default") << "default";
        QTest::newRow("minus") << "minus";
        QTest::newRow("inside") << "inside";
    }
    void framesAreTheWindowsFrames() {
        QFETCH(QString, variant);
        Panel p;
        if (variant == "minus") {
            p.panel.SetSmysl();
        } else if (variant == "inside") {
            p.panel.SetUvnitr();
        }
        p.setting();
        const QByteArray afterSetting = digest(p.image());
        const PanelSettings settings = PanelSettingsIO::read(p.panel);

        QFile in(QStringLiteral(RC_FRAMES_DIR) + "/reference-" + variant + ".md5");
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QList<QByteArray> expected =
            QList<QByteArray>{afterSetting} + in.readAll().trimmed().split('\n');

        const QString file = m_dir.filePath(variant + ".gif");
        const PanelRender::Outcome out = render(settings, file);
        QVERIFY2(out.status == 0, qPrintable(out.message));
        const GifPtr gif = slurp(file);
        QVERIFY(gif);
        QCOMPARE(gif->SWidth, 600);
        QCOMPARE(gif->SHeight, 600);
        QCOMPARE(gif->ImageCount, int(expected.size()));

        QImage before;
        int firstDiffering = -1;
        QString loose;
        int i = 0;
        QVERIFY(compose(gif.get(), [&](const QImage& screen, const QRect& rect) {
            if (firstDiffering < 0 && digest(screen) != expected[i]) {
                firstDiffering = i;
            }
            // Tight: an edge of the frame that changed nothing would be a
            // frame larger than it needs (a step always changes something).
            if (i > 0 && loose.isEmpty() && differing(before, screen) != rect) {
                loose = QStringLiteral("frame %1 covers %2,%3 %4x%5")
                            .arg(i)
                            .arg(rect.x())
                            .arg(rect.y())
                            .arg(rect.width())
                            .arg(rect.height());
            }
            before = screen.copy();
            ++i;
        }));
        QCOMPARE(firstDiffering, -1);
        QVERIFY2(loose.isEmpty(), qPrintable(loose));

        for (int f = 0; f + 1 < gif->ImageCount; ++f) {
            QCOMPARE(delayOf(gif.get(), f), 2);
        }
        QCOMPARE(delayOf(gif.get(), gif->ImageCount - 1), 200);
        QCOMPARE(extensionData(gif.get(), APPLICATION_EXT_FUNC_CODE, "NETSCAPE2.0"),
                 QByteArray("\x01\x00\x00", 3));
        const QByteArray comment = extensionData(gif.get(), COMMENT_EXT_FUNC_CODE);
        const SettingsText::Parsed parsed =
            SettingsText::parse(SettingsText::fromLines(comment.toStdString()));
        QVERIFY2(parsed.settings.has_value(), parsed.error.c_str());
        QVERIFY(*parsed.settings == settings);
    }

    // From the command line, also one frame every few steps and a slower
    // pause: the frames, the delays whose sum is the run's time to the
    // centisecond, and the last frame against the PNG of the same settings.
    void commandLineAgainstPng_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("pause");
        QTest::addColumn<int>("frameStep");
        QTest::newRow("defaults") << QStringList() << 20 << 1;
        QTest::newRow("--frame-step 7 --pause 35")
            << QStringList{"--frame-step", "7", "--pause", "35"} << 35 << 7;
        QTest::newRow("inside, clockwise, --frame-step 1000")
            << QStringList{"--inside", "--clockwise", "--frame-step", "1000"} << 20 << 1000;
        QTest::newRow("every line kept, --frame-step 5")
            << QStringList{"--solid", "--frame-step", "5"} << 20 << 5;
    }
    void commandLineAgainstPng() {
        QFETCH(QStringList, args);
        QFETCH(int, pause);
        QFETCH(int, frameStep);
        const QString gifFile = m_dir.filePath(QStringLiteral("cli.gif"));
        const QString pngFile = m_dir.filePath(QStringLiteral("cli.png"));
        const Result g = runProgram(QStringList(args) << "--render" << gifFile);
        QVERIFY2(g.status == 0, qPrintable(g.err));
        QStringList still = args;
        for (const QString& option : {QStringLiteral("--frame-step"), QStringLiteral("--pause")}) {
            if (const qsizetype at = still.indexOf(option); at >= 0) {
                still.remove(at, 2);
            }
        }
        const Result s = runProgram(still << "--render" << pngFile);
        QVERIFY2(s.status == 0, qPrintable(s.err));

        // The run's length in steps, as the windows count it.
        Panel p;
        PanelSettings settings;
        settings.inside = args.contains("--inside");
        settings.clockwise = args.contains("--clockwise");
        PanelSettingsIO::apply(p.panel, settings);
        p.setting();
        const int steps = p.start();
        QVERIFY(steps > 100);

        const GifPtr gif = slurp(gifFile);
        QVERIFY(gif);
        QCOMPARE(gif->ImageCount, 1 + steps / frameStep + 1);
        QImage last;
        QVERIFY(compose(gif.get(), [&](const QImage& screen, const QRect&) { last = screen; }));
        QCOMPARE(last.convertToFormat(QImage::Format_RGB32),
                 QImage(pngFile).convertToFormat(QImage::Format_RGB32));

        // Each frame lasts frameStep pauses, give or take the rounding to
        // whole centiseconds; all together they last the run to the nearest
        // centisecond: a pause for "Setting" and one for each step.
        int total = 0;
        const int each = frameStep * pause;
        for (int f = 0; f + 1 < gif->ImageCount; ++f) {
            const int delay = delayOf(gif.get(), f);
            total += delay;
            if (f + 2 < gif->ImageCount) {
                QVERIFY2(std::abs(delay * 10 - each) <= 5,
                         qPrintable(QStringLiteral("frame %1 lasts %2 cs").arg(f).arg(delay)));
            }
        }
        QCOMPARE(total, ((steps + 1) * pause + 5) / 10);
        QCOMPARE(delayOf(gif.get(), gif->ImageCount - 1), 200);
    }

    void setupOnlyIsOneFrame() {
        const QString file = m_dir.filePath(QStringLiteral("setup.gif"));
        QCOMPARE(runProgram({"--setup-only", "--render", file}).status, 0);
        const GifPtr gif = slurp(file);
        QVERIFY(gif);
        QCOMPARE(gif->ImageCount, 1);
        QImage shown;
        QVERIFY(compose(gif.get(), [&](const QImage& screen, const QRect&) { shown = screen; }));
        Panel p;
        p.setting();
        QCOMPARE(shown, p.image());
    }

    // Delays in whole centiseconds from frame times in milliseconds: each
    // time rounded to the nearest centisecond, so that a long run keeps its
    // length; never under 2 cs, which browsers would slow down to 10 cs.
    void delaysRoundTimesNotGaps_data() {
        QTest::addColumn<QList<int>>("timesMs");
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<QList<int>>("delays");
        QTest::newRow("20 ms") << QList<int>{0, 20, 40, 60} << 2000 << QList<int>{2, 2, 2, 200};
        QTest::newRow("25 ms") << QList<int>{0, 25, 50, 75, 100} << 2000
                               << QList<int>{3, 2, 3, 2, 200};
        QTest::newRow("245 ms") << QList<int>{0, 245, 490, 735} << 1234
                                << QList<int>{25, 24, 25, 123};
        QTest::newRow("5 ms, held 0") << QList<int>{0, 5, 10} << 0 << QList<int>{2, 2, 2};
        QTest::newRow("one frame") << QList<int>{0} << 2000 << QList<int>{200};
    }
    void delaysRoundTimesNotGaps() {
        QFETCH(QList<int>, timesMs);
        QFETCH(int, holdMs);
        QFETCH(QList<int>, delays);
        GifEncoder encoder(4, 3, "");
        for (int t : timesMs) {
            IndexedFrame f;
            f.width = 1;
            f.height = 1;
            f.colours = {0xffffffu};
            f.pixels = {0};
            QVERIFY(encoder.add(f, t));
        }
        QVERIFY(encoder.finish(holdMs));
        const QString file = m_dir.filePath(QStringLiteral("delays.gif"));
        const GifPtr gif = slurpWritten(encoder, file);
        QVERIFY(gif);
        QList<int> got;
        for (int f = 0; f < gif->ImageCount; ++f) {
            got << delayOf(gif.get(), f);
        }
        QCOMPARE(got, delays);
    }

    // Colours as they are, up to a table's 256; one more is refused with a
    // reason, not reduced.
    void coloursUpToATable_data() {
        QTest::addColumn<int>("colours");
        QTest::newRow("2") << 2;
        QTest::newRow("5") << 5;
        QTest::newRow("256") << 256;
        QTest::newRow("257") << 257;
    }
    void coloursUpToATable() {
        QFETCH(int, colours);
        QImage image(40, 10, QImage::Format_BGR888);
        for (int i = 0; i < 400; ++i) {
            const int c = i % colours;
            image.setPixel(i % 40, i / 40, qRgb(c & 0xff, 255 - c / 2, c >> 8 ? 7 : 200));
        }
        const IndexedFrame::Result r =
            IndexedFrame::fromBgr(image.constScanLine(0), image.bytesPerLine(), 0, 0, 40, 10);
        if (colours > 256) {
            QVERIFY(r.error.find("more than 256 colours") != std::string::npos);
            return;
        }
        QVERIFY(r.error.empty());
        QCOMPARE(int(r.frame.colours.size()), colours);
        GifEncoder encoder(40, 10, "");
        QVERIFY(encoder.add(r.frame, 0));
        QVERIFY(encoder.finish(0));
        const QString file = m_dir.filePath(QStringLiteral("colours.gif"));
        const GifPtr gif = slurpWritten(encoder, file);
        QVERIFY(gif);
        QImage back;
        QVERIFY(compose(gif.get(), [&](const QImage& screen, const QRect&) { back = screen; }));
        QCOMPARE(back, image);
    }

    void options_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("pause");
        QTest::addColumn<long long>("frameStep");
        QTest::newRow("--render a.gif") << QStringList{"--render", "a.gif"} << "" << 20 << 1LL;
        QTest::newRow("--render A.GIF --pause 200 --frame-step 10")
            << QStringList{"--render", "A.GIF", "--pause", "200", "--frame-step", "10"} << "" << 200
            << 10LL;
        QTest::newRow("--render a.mp4 --pause 40")
            << QStringList{"--render", "a.mp4", "--pause", "40"} << "" << 40 << 1LL;
        QTest::newRow("--pause=60000 --frame-step=1000000")
            << QStringList{"--render", "a.gif", "--pause=60000", "--frame-step=1000000"} << ""
            << 60000 << 1000000LL;
        QTest::newRow("--pause 19") << QStringList{"--render", "a.gif", "--pause", "19"}
                                    << "--pause needs a whole number from 20 to 60000" << 0 << 0LL;
        QTest::newRow("--pause 60001")
            << QStringList{"--render", "a.gif", "--pause", "60001"}
            << "--pause needs a whole number from 20 to 60000" << 0 << 0LL;
        QTest::newRow("--pause 2.5") << QStringList{"--render", "a.gif", "--pause", "2.5"}
                                     << "--pause needs a whole number from 20 to 60000" << 0 << 0LL;
        QTest::newRow("--frame-step 0")
            << QStringList{"--render", "a.gif", "--frame-step", "0"}
            << "--frame-step needs a whole number from 1 to 1000000" << 0 << 0LL;
        QTest::newRow("--frame-step -3")
            << QStringList{"--render", "a.gif", "--frame-step", "-3"}
            << "--frame-step needs a whole number from 1 to 1000000" << 0 << 0LL;
        QTest::newRow("--pause with a PNG")
            << QStringList{"--render", "a.png", "--pause", "40"}
            << "--pause needs --render FILE.gif or FILE.mp4" << 0 << 0LL;
        QTest::newRow("--frame-step without --render")
            << QStringList{"--frame-step", "4"}
            << "--frame-step needs --render FILE.gif or FILE.mp4" << 0 << 0LL;
        QTest::newRow("--render a.gif.txt")
            << QStringList{"--render", "a.gif.txt"}
            << "--render \"a.gif.txt\": the file name must end in .png, .svg, .gif or .mp4" << 0
            << 0LL;
    }
    void options() {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        QFETCH(int, pause);
        QFETCH(long long, frameStep);
        std::vector<std::string> argv;
        for (const QString& a : args) {
            argv.push_back(a.toStdString());
        }
        try {
            const app::CommandLine line = app::CommandLine::parse(argv);
            QVERIFY2(error.isEmpty(), "accepted");
            QCOMPARE(line.pauseMs, pause);
            QCOMPARE(line.frameStep, frameStep);
        } catch (const app::CommandLine::Error& e) {
            QCOMPARE(QString::fromStdString(e.what()), error);
        }
    }

    // The MP4 decoded back: H.264, a frame at every time the GIF has one,
    // lasting until 2 s after the final picture, the
    // settings in its comment, and its pictures near the GIF's frames, which
    // are exact: nearer each to its own frame than to the ones beside it.
    void mp4DecodedBack() {
        const QString gifFile = m_dir.filePath(QStringLiteral("video.gif"));
        const QString mp4File = m_dir.filePath(QStringLiteral("video.mp4"));
        AnimationOptions options;
        options.frameStep = 3;
        QCOMPARE(render(PanelSettings{}, gifFile, options).status, 0);
        QElapsedTimer clock;
        clock.start();
        const PanelRender::Outcome out = render(PanelSettings{}, mp4File, options);
        qInfo("MP4, one frame every 3 steps: %lld bytes in %lld ms", QFileInfo(mp4File).size(),
              clock.elapsed());
        QVERIFY2(out.status == 0, qPrintable(out.message));

        const GifPtr gif = slurp(gifFile);
        QVERIFY(gif);
        std::vector<QImage> exact;
        QList<qint64> gifTimes{0};
        QVERIFY(compose(gif.get(), [&](const QImage& screen, const QRect&) {
            exact.push_back(screen.copy());
        }));
        for (int f = 0; f + 1 < gif->ImageCount; ++f) {
            gifTimes << gifTimes.last() + 10 * delayOf(gif.get(), f);
        }
        const int last = gif->ImageCount - 1;
        const QSet<int> wanted{0, 1, 50, last - 1, last};
        const Video video = decode(mp4File, wanted);
        QVERIFY2(video.error.isEmpty(), qPrintable(video.error));
        QCOMPARE(video.timesMs, gifTimes);
        QCOMPARE(video.durationMs, gifTimes.last() + 2000);

        const SettingsText::Parsed parsed =
            SettingsText::parse(SettingsText::fromLines(video.comment.toStdString()));
        QVERIFY2(parsed.settings.has_value(), parsed.error.c_str());
        QVERIFY(*parsed.settings == PanelSettings{});

        for (int n : wanted) {
            const double own = psnr(video.pictures.at(n), exact[std::size_t(n)]);
            QVERIFY2(own > 28, qPrintable(QStringLiteral("frame %1: %2 dB").arg(n).arg(own)));
            for (int other : {n - 1, n + 1}) {
                if (other >= 0 && other <= last &&
                    exact[std::size_t(other)] != exact[std::size_t(n)]) {
                    QVERIFY2(psnr(video.pictures.at(n), exact[std::size_t(other)]) < own,
                             qPrintable(QStringLiteral("frame %1 is nearer %2").arg(n).arg(other)));
                }
            }
        }
    }

    // A failed render leaves the file that was there; a folder is not
    // written over.
    void writtenWholeOrNotAtAll() {
        const QString file = m_dir.filePath(QStringLiteral("kept.gif"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("before");
        }
        const Result r = runProgram({"--max-steps", "100", "--render", file});
        QCOMPARE(r.status, 1);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("before"));

        const QString folder = m_dir.filePath(QStringLiteral("folder.gif"));
        QVERIFY(QDir().mkpath(folder));
        const PanelRender::Outcome out = render(PanelSettings{}, folder);
        QCOMPARE(out.status, 1);
        QVERIFY2(out.message.contains("is a folder"), qPrintable(out.message));
        QVERIFY(QFileInfo(folder).isDir());
    }

    // The default run's animation is small enough for a web page and made
    // at once (the time only in the "timing" run).
    void defaultRunSmallAndQuick() {
        const QString file = m_dir.filePath(QStringLiteral("quick.gif"));
        QElapsedTimer clock;
        clock.start();
        const PanelRender::Outcome out = render(PanelSettings{}, file);
        const qint64 ms = clock.elapsed();
        QCOMPARE(out.status, 0);
        const qint64 size = QFileInfo(file).size();
        qInfo("default run: %lld bytes in %lld ms", size, ms);
        QVERIFY2(size <= 1000 * 1000, qPrintable(QString::number(size)));
        if (wallClockBoundsChecked()) {
            QVERIFY2(ms <= 1000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        }
    }

    // Both windows' right-click menus: "Save animation..." right after
    // "Save picture...", with its own keys.
    void saveAnimationInBothMenus() {
        PicturePanel p;
        for (QWidget* w : {static_cast<QWidget*>(&p.panel), static_cast<QWidget*>(&p.plane())}) {
            const QList<QAction*> actions = w->actions();
            const qsizetype picture = actions.indexOf(p.pictures.saveAction);
            QVERIFY(picture >= 0);
            QAction* next = actions.value(picture + 1);
            QVERIFY(next != nullptr);
            QCOMPARE(next->text(), QStringLiteral("Save animation..."));
            QCOMPARE(next->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
            QCOMPARE(next->shortcutContext(), Qt::WindowShortcut);
        }
    }

    // Saved from the windows, the animation is the command line's file of
    // the settings of the last "Setting" (what has been typed since does not
    // count), byte for byte; the same frames and delays, for a readable
    // failure first.
    void savedAnimationIsTheCommandLines_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("pause");
        QTest::addColumn<int>("frameStep");
        QTest::newRow("defaults") << QStringList() << 20 << 1;
        QTest::newRow("inside, clockwise, --pause 60 --frame-step 3")
            << QStringList{"--inside", "--clockwise"} << 60 << 3;
        QTest::newRow("-R 12 -r 5 --pause 35 --frame-step 7")
            << QStringList{"-R", "12", "-r", "5"} << 35 << 7;
    }
    void savedAnimationIsTheCommandLines() {
        QFETCH(QStringList, args);
        QFETCH(int, pause);
        QFETCH(int, frameStep);
        PicturePanel p;
        PanelSettings settings;
        settings.inside = args.contains("--inside");
        settings.clockwise = args.contains("--clockwise");
        if (const qsizetype at = args.indexOf("-R"); at >= 0) {
            settings.bigR = args[at + 1].toStdString();
            settings.smallR = args[args.indexOf("-r") + 1].toStdString();
        }
        PanelSettingsIO::apply(p.panel, settings);
        p.setting();
        p.panel.model()->setText(PanelField::BigR, "20");

        const QString saved = m_dir.filePath(QStringLiteral("saved.gif"));
        AnimationOptions options;
        options.pauseMs = pause;
        options.frameStep = frameStep;
        QCOMPARE(p.pictures.saveAnimation(saved, options), QString());
        const QString rendered = m_dir.filePath(QStringLiteral("rendered.gif"));
        const Result r =
            runProgram(QStringList(args) << "--pause" << QString::number(pause) << "--frame-step"
                                         << QString::number(frameStep) << "--render" << rendered);
        QVERIFY2(r.status == 0, qPrintable(r.err));

        const GifPtr a = slurp(saved);
        const GifPtr b = slurp(rendered);
        QVERIFY(a && b);
        QCOMPARE(a->ImageCount, b->ImageCount);
        QCOMPARE(delaysOf(a.get()), delaysOf(b.get()));
        QVERIFY(contents(saved) == contents(rendered));
        QVERIFY(errors.isEmpty());
    }

    // Cancelled after a few steps: nothing is written, neither the file nor
    // anything beside it, and a file of that name stays as it was.
    void cancelledLeavesNoFile_data() {
        QTest::addColumn<bool>("oldFile");
        QTest::newRow("new name") << false;
        QTest::newRow("old file") << true;
    }
    void cancelledLeavesNoFile() {
        QFETCH(bool, oldFile);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("cancelled.gif"));
        const QByteArray old = "GIF89a and an old picture";
        if (oldFile) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        PicturePanel p;
        p.setting();
        QList<long long> seen;
        long long expected = 0;
        const QString error =
            p.pictures.saveAnimation(file, {}, [&](long long done, long long steps) {
                seen << done;
                expected = steps;
                return done < 5;
            });
        QCOMPARE(error, QString());
        QCOMPARE(seen, (QList<long long>{1, 2, 3, 4, 5}));
        QCOMPARE(expected, p.start());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 oldFile ? QStringList{"cancelled.gif"} : QStringList{});
        if (oldFile) {
            QCOMPARE(contents(file), old);
        }
    }

    // A failure is one line of reason and writes nothing.
    void saveAnimationFailures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<int>("frameStep");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a.png") << "a.png"
                               << "" << 1 << "an animation is saved as .gif or .mp4";
        QTest::newRow("speed 0") << "a.gif"
                                 << "0" << 1 << "the run never ends at this speed";
        QTest::newRow("frame step 0") << "a.gif"
                                      << "" << 0
                                      << "the pause must be from 20 to 60000 ms and the frame "
                                         "step from 1 to 1000000";
        QTest::newRow("a folder") << "folder.gif"
                                  << "" << 1 << "is a folder";
    }
    void saveAnimationFailures() {
        QFETCH(QString, name);
        QFETCH(QString, speed);
        QFETCH(int, frameStep);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("folder.gif"))));
        PicturePanel p;
        if (!speed.isEmpty()) {
            p.panel.model()->setText(PanelField::Speed, speed.toStdString());
        }
        p.setting();
        AnimationOptions options;
        options.frameStep = frameStep;
        const QString error = p.pictures.saveAnimation(dir.filePath(name), options);
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY(!error.contains('\n'));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"folder.gif"});
    }

    // The encoders are loaded only when an animation is made: without them
    // the program starts, and asking for an animation gives one line naming
    // what is missing, status 1 and no file. The program is run from a
    // folder of its own, where the module is missing, is no library, or
    // needs a library that is not there.
    void encodersMissingOnTheCommandLine_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        const QString need = QStringLiteral("need the animation encoders, ");
        QTest::newRow("no module, a.gif")
            << "none"
            << "a.gif" << need + "which are not installed (no rolling-circle-encoders.so in";
        QTest::newRow("no module, a.mp4") << "none"
                                          << "a.mp4" << need + "which are not installed";
        QTest::newRow("not a library, a.gif") << "text"
                                              << "a.gif" << need + "which could not be loaded: ";
        QTest::newRow("giflib missing, a.gif")
            << "no giflib"
            << "a.gif"
            << need + "which could not be loaded: libgof.so.7: cannot open shared object file";
        QTest::newRow("giflib missing, a.mp4") << "no giflib"
                                               << "a.mp4"
                                               << "libgof.so.7";
    }
    void encodersMissingOnTheCommandLine() {
        QFETCH(QString, module);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString bin = dir.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        const QString program = bin + QStringLiteral("/rolling-circle");
        QVERIFY(QFile::copy(QStringLiteral(RC_PROGRAM), program));
        const QString moduleFile = bin + QLatin1Char('/') + EncoderModule::fileName();
        if (module != QLatin1String("none")) {
            QByteArray bytes = "not a library\n";
            if (module == QLatin1String("no giflib")) {
                // The module as built, its need of giflib renamed to a
                // library no system has.
                bytes = contents(QStringLiteral(RC_ENCODERS_DIR "/") + EncoderModule::fileName());
                QVERIFY(bytes.contains(QByteArrayView("libgif.so.7\0", 12)));
                bytes.replace(QByteArrayView("libgif.so.7\0", 12),
                              QByteArrayView("libgof.so.7\0", 12));
            }
            QFile out(moduleFile);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        // It starts, and makes a picture.
        QCOMPARE(runProgram({"--version"}, program).status, 0);
        const QString png = dir.filePath(QStringLiteral("still.png"));
        QCOMPARE(runProgram({"--setup-only", "--render", png}, program).status, 0);

        const QString path = dir.filePath(file);
        const Result r = runProgram({"--render", path}, program);
        QCOMPARE(r.status, 1);
        const QString line = r.err.trimmed();
        QVERIFY2(line.startsWith(QStringLiteral("rolling-circle: ")) && line.contains(reason),
                 qPrintable(line));
        QVERIFY2(!line.contains('\n'), qPrintable(line));
        QVERIFY(!QFileInfo::exists(path));
    }

    // In the windows the same reason goes to the error box; the encoders
    // installed meanwhile are found at the next try, with no restart.
    void encodersMissingInTheWindows() {
        QTemporaryDir dir;
        const QString empty = dir.filePath(QStringLiteral("nothing here"));
        QVERIFY(QDir().mkpath(empty));
        PicturePanel p;
        p.setting();
        EncoderModule::setFolders({empty});
        const QString gif = dir.filePath(QStringLiteral("a.gif"));
        const QString error = p.pictures.saveAnimation(gif, AnimationOptions{});
        EncoderModule::setFolders({QStringLiteral(RC_ENCODERS_DIR)});
        QVERIFY2(error.contains(QStringLiteral("GIF and MP4 files need the animation encoders, "
                                               "which are not installed (no "
                                               "rolling-circle-encoders.so in ") +
                                empty),
                 qPrintable(error));
        QVERIFY(!error.contains('\n'));
        QVERIFY(!QFileInfo::exists(gif));
        QCOMPARE(p.pictures.saveAnimation(gif, AnimationOptions{}), QString());
        QVERIFY(slurp(gif) != nullptr);
    }

    // The dialog starts from the slider's pause: 20 ms a notch, 20 at "max".
    void dialogStartsFromTheSlider_data() {
        QTest::addColumn<int>("notch");
        QTest::addColumn<int>("pause");
        QTest::newRow("max") << 1 << 20;
        QTest::newRow("notch 4") << 4 << 80;
        QTest::newRow("min") << 10 << 200;
    }
    void dialogStartsFromTheSlider() {
        QFETCH(int, notch);
        QFETCH(int, pause);
        PicturePanel p;
        p.panel.TrackBar1->setValue(notch);
        AnimationDialog dialog(nullptr, QStringLiteral("a.gif"), p.pictures.animationDefaults());
        QCOMPARE(dialog.pause->value(), pause);
        QCOMPARE(dialog.frameStep->value(), 1);
        QCOMPARE(dialog.options().pauseMs, pause);
        // The command line's ranges.
        QCOMPARE(dialog.pause->minimum(), 20);
        QCOMPARE(dialog.pause->maximum(), 60000);
        QCOMPARE(dialog.frameStep->maximum(), 1000000);
    }

    // A frame "every step", not "every 1 steps"; the box wide enough for
    // each of its texts.
    void frameStepWords_data() {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << QStringLiteral("every step");
        QTest::newRow("2") << 2 << QStringLiteral("every 2 steps");
        QTest::newRow("1000000") << 1000000 << QStringLiteral("every 1000000 steps");
    }
    void frameStepWords() {
        QFETCH(int, steps);
        QFETCH(QString, text);
        AnimationDialog dialog(nullptr, QStringLiteral("a.gif"), AnimationOptions{});
        dialog.frameStep->setValue(steps);
        QCOMPARE(dialog.frameStep->text(), text);
        QCOMPARE(dialog.options().frameStep, steps);
        dialog.show();
        auto* edit = dialog.frameStep->findChild<QLineEdit*>();
        QVERIFY(edit);
        QVERIFY(edit->width() >= edit->fontMetrics().horizontalAdvance(text));
    }

    // Through the real dialogs: the file dialog offers the suggested name,
    // the options dialog the slider's pause; saved, the file is the command
    // line's. Cancelled in the progress dialog of a long run, an old file of
    // that name stays as it was.
    void throughTheDialogs_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("saved") << false;
        QTest::newRow("cancelled while made") << true;
    }
    void throughTheDialogs() {
        QFETCH(bool, cancel);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("chosen.gif"));
        const QByteArray old = "an old file";
        if (cancel) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        PicturePanel p;
        p.panel.TrackBar1->setValue(3);
        if (cancel) {
            // Long enough for the progress dialog to show.
            p.panel.model()->setText(PanelField::Turns, "200");
        }
        p.setting();

        QStringList seen;
        bool progressShown = false;
        QElapsedTimer clock;
        clock.start();
        // Each dialog is answered once, after the poll returns: an answer
        // that opens a box must not hold up the poll that answers the box.
        QSet<QObject*> answered;
        const auto later = [](auto* target, auto method) {
            QMetaObject::invokeMethod(target, method, Qt::QueuedConnection);
        };
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QProgressDialog* progress = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible()) {
                    progress = d;
                }
            }
            if (clock.elapsed() > 60000) {
                seen << QStringLiteral("gave up");
                if (progress) {
                    progress->cancel();
                } else if (modal) {
                    modal->close();
                }
                return;
            }
            if (progress && cancel && !progressShown) {
                progressShown = true;
                seen << (progress->windowModality() == Qt::WindowModal
                             ? QStringLiteral("window-modal progress")
                             : QStringLiteral("progress of another modality"));
                later(progress, &QProgressDialog::cancel);
            }
            if (modal == nullptr || answered.contains(modal)) {
                return;
            }
            answered << modal;
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                seen << dialog->windowTitle() + ": " +
                            dialog->selectedFiles().value(0).section('/', -1);
                // Typed, as a user does: the dialog's own selection may
                // still change while it reads a folder.
                auto* typed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (typed == nullptr) {
                    seen << QStringLiteral("no file name field");
                    later(dialog, &QDialog::reject);
                    return;
                }
                typed->setText(file);
                later(dialog, &QDialog::accept);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen << QStringLiteral("asked to replace");
                later(box->button(QMessageBox::Yes), &QAbstractButton::click);
            } else if (auto* options = qobject_cast<AnimationDialog*>(modal)) {
                seen << QStringLiteral("pause %1").arg(options->pause->value());
                options->frameStep->setValue(4);
                later(options->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save),
                      &QAbstractButton::click);
            }
        });
        answer.start();
        p.pictures.animationAction->trigger();
        answer.stop();

        const QString suggested = p.pictures.suggestedName(QStringLiteral("gif")).section('/', -1);
        QStringList expected{"Save animation: " + suggested};
        if (cancel) {
            expected << QStringLiteral("asked to replace");
        }
        expected << QStringLiteral("pause 60");
        if (cancel) {
            expected << QStringLiteral("window-modal progress");
        }
        QCOMPARE(seen.join(" | "), expected.join(" | "));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        if (cancel) {
            QCOMPARE(contents(file), old);
            QCOMPARE(
                QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                QStringList{"chosen.gif"});
            return;
        }
        const QString rendered = dir.filePath(QStringLiteral("rendered.gif"));
        const Result r = runProgram({"--pause", "60", "--frame-step", "4", "--render", rendered});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QVERIFY(contents(file) == contents(rendered));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestAnimation)
#include "tst_animation.moc"
