#include "PictureFiles/qt/PosterPicture.h"

#include <QPainter>
#include <QSvgGenerator>

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

#include "ControlPanel/RollRun.h"
#include "Present/qt/PresentDrawing.h"
#include "ui/WholeFile.h"

namespace {

// The rows drawn beyond a band's own, above and below.
constexpr int kBandOverlap = 8;

// The fixed circle, the trace and the wheel in the order the plane draws
// them, then whatever goes over them.
// rows, when given, are the only ones that will be kept (from, to): the
// trace is stroked only where it comes near them.
void drawPoster(QPainter& p, const PlaneShown& shown, const TraceRecord& trace,
                const PosterPicture::Options& options, const PictureWriter::Over& over,
                std::optional<std::pair<int, int>> rows = std::nullopt) {
    PresentStyle style;
    style.traceWidth = PosterPicture::traceWidth(options);
    const PresentDrawing drawing(shown, QSize(options.size, options.size), style);
    p.setRenderHint(QPainter::Antialiasing);
    drawing.drawFixedCircle(p, shown.fixedCenter, std::fabs(shown.bigR));
    if (rows) {
        drawing.drawTrace(p, trace.points(), rows->first, rows->second);
    } else {
        drawing.drawTrace(p, trace.points());
    }
    // No wheel before the first "Setting", as on the blank plane.
    if (!trace.points().empty()) {
        if (const auto wheel = PresentDrawing::wheelOf(shown, trace.wheelColour())) {
            drawing.drawWheel(p, *wheel);
        }
    }
    if (over) {
        p.save();
        p.scale(double(options.size) / kPlaneSize, double(options.size) / kPlaneSize);
        over(p);
        p.restore();
    }
}

// The rows from top down of the poster, as many as the image holds, drawn
// into it.
void drawBand(QImage& image, const PlaneShown& shown, const TraceRecord& trace,
              const PosterPicture::Options& options, int top, const PictureWriter::Over& over) {
    // White is every byte at its highest; Qt's fill goes pixel by pixel
    // through a 24-bit image.
    std::memset(image.bits(), 0xff, std::size_t(image.sizeInBytes()));
    QPainter p(&image);
    p.translate(0, -top);
    drawPoster(p, shown, trace, options, over, std::pair(top, top + image.height()));
}

// The PNG library reports a failure by jumping back to where it was set up;
// its message is kept for the reason.
struct PngFailure {
    char message[128] = {};
};

void pngError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    std::strncpy(failure->message, message, sizeof failure->message - 1);
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

void pngWrite(png_structp png, png_bytep data, png_size_t size) {
    auto* bytes = static_cast<QByteArray*>(png_get_io_ptr(png));
    try {
        bytes->append(reinterpret_cast<const char*>(data), qsizetype(size));
    } catch (const std::bad_alloc&) {
        png_error(png, "not enough memory for the file");
    }
}

void pngFlush(png_structp) {}

// A poster is almost all white paper: each row taken as the change from the
// one above it and deflated as runs of equal bytes is a few times faster
// than the PNG library's own choice of filter per row, and as small. The
// plane's own pictures keep Qt's writer, byte for byte.
// rowAt(y) gives row y's bytes, asked for in order from the top.
using RowAt = std::function<const uchar*(int y)>;

bool encodePng(int side, const RowAt& rowAt, png_text* texts, int textCount, QByteArray& out,
               PngFailure& failure) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, pngError, pngWarning);
    if (png == nullptr) {
        std::strcpy(failure.message, "the PNG library could not start");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, pngWrite, pngFlush);
    png_set_IHDR(png, info, png_uint_32(side), png_uint_32(side), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_strategy(png, Z_RLE);
    // Before the pixels, so that a reader finds the settings without
    // decoding a poster's many megapixels.
    png_set_text(png, info, texts, textCount);
    png_write_info(png, info);
    for (int y = 0; y < side; ++y) {
        png_write_row(png, const_cast<png_bytep>(rowAt(y)));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

QString writeLargePng(const QString& path, int side, const RowAt& rowAt,
                      const std::vector<SettingsEntry>& settings) {
    // Keys and values as the plane's pictures hold them: the program, then
    // the settings, each value in Latin-1 as the encoding keeps it.
    std::vector<std::pair<QByteArray, QByteArray>> pairs;
    pairs.emplace_back("Software", (QString::fromUtf8(SettingsText::kProgram.data(),
                                                      qsizetype(SettingsText::kProgram.size())) +
                                    QLatin1Char(' ') + QStringLiteral(RC_VERSION))
                                       .toLatin1());
    for (const SettingsEntry& e : settings) {
        pairs.emplace_back(QByteArray::fromStdString(e.key), QByteArray::fromStdString(e.value));
    }
    std::vector<png_text> texts(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        texts[i].compression = PNG_TEXT_COMPRESSION_NONE;
        texts[i].key = pairs[i].first.data();
        texts[i].text = pairs[i].second.data();
        texts[i].text_length = std::size_t(pairs[i].second.size());
    }
    QByteArray bytes;
    PngFailure failure;
    if (!encodePng(side, rowAt, texts.data(), int(texts.size()), bytes, failure)) {
        return QString::fromLatin1(failure.message);
    }
    return PictureWriter::writeBytes(path, bytes);
}

} // namespace

int PosterPicture::traceWidth(const Options& options) {
    if (options.lineWidth > 0) {
        return options.lineWidth;
    }
    return std::max(1, int(std::lround(double(options.size) / kPlaneSize)));
}

QImage PosterPicture::band(const PlaneShown& shown, const TraceRecord& trace,
                           const Options& options, int top, int rows,
                           const PictureWriter::Over& over) {
    // 24 bits a pixel, as the plane's: the PNG encoder then has a quarter
    // less to go through than with a padding byte.
    QImage image(options.size, rows, QImage::Format_RGB888);
    if (!image.isNull()) {
        drawBand(image, shown, trace, options, top, over);
    }
    return image;
}

QString PosterPicture::write(const QString& path, const PlaneShown& shown, const TraceRecord& trace,
                             const Options& options, const std::vector<SettingsEntry>& settings,
                             const PictureWriter::Over& over) {
    if (options.size < kMinSize || options.size > kMaxSize) {
        return QStringLiteral("a poster is from %1 to %2 pixels across")
            .arg(kMinSize)
            .arg(kMaxSize);
    }
    if (!PictureWriter::isSvgName(path)) {
        // A band at a time: the same few megabytes drawn over again, where
        // the whole poster's 192 MB would cost more in the system's fresh
        // pages than in drawing and encoding together.
        // Each band is drawn with a few rows more above and below, and only
        // its own rows are kept: an edge's antialiasing then comes out as in
        // the whole picture drawn at once, which a band cut at its rows does
        // not quite do.
        const int rows = std::min(options.size, kBandRows);
        QImage strip = band(shown, trace, options, -kBandOverlap, rows + 2 * kBandOverlap, over);
        if (strip.isNull()) {
            return QStringLiteral("not enough memory for %1 x %2 pixels")
                .arg(options.size)
                .arg(rows + 2 * kBandOverlap);
        }
        int top = 0;
        return writeLargePng(
            path, options.size,
            [&](int y) {
                if (y >= top + rows) {
                    top = y;
                    drawBand(strip, shown, trace, options, top - kBandOverlap, over);
                }
                return strip.constScanLine(y - top + kBandOverlap);
            },
            settings);
    }
    return WholeFile::write(path, [&](QIODevice& file) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(QSize(options.size, options.size));
        svg.setViewBox(QRect(0, 0, options.size, options.size));
        svg.setTitle(QString::fromUtf8(SettingsText::kProgram.data(),
                                       qsizetype(SettingsText::kProgram.size())) +
                     QLatin1Char(' ') + QStringLiteral(RC_VERSION));
        svg.setDescription(QString::fromStdString(SettingsText::asLines(settings)));
        QPainter p(&svg);
        p.fillRect(QRect(0, 0, options.size, options.size), Qt::white);
        drawPoster(p, shown, trace, options, over);
        return p.end() ? QString() : QStringLiteral("the drawing could not be written");
    });
}
