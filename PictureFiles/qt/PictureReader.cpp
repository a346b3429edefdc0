#include "PictureFiles/qt/PictureReader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace {

SettingsText::Parsed failure(const QString& why) {
    SettingsText::Parsed p;
    p.error = why.toStdString();
    return p;
}

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString notAFile(mode_t mode) {
    return S_ISDIR(mode) ? QStringLiteral("it is a folder, not a file")
                         : QStringLiteral("it is a device, a pipe or a socket, not a file");
}

// What a picture of this program can be at the most, by kind. Its PNG is the
// 600 x 600 plane, about 1 MiB however busy; its SVG grows with the run, about
// 18 bytes a step, so 24 MiB is a run of over a million steps. Whatever is
// larger is refused before a byte of it is decoded: decoding costs a multiple
// of the size (a PNG's text chunk about seven times it).
constexpr qint64 kLargestPng = 4 << 20;
constexpr qint64 kLargestSvg = 24 << 20;
// The pixels of a PNG are decoded too, to find a damaged file: a plane's are
// 1.4 MB, and no PNG may make the reader allocate more than this (in MB).
constexpr int kPngAllocationLimitMb = 16;
// Settings are a few hundred characters; a description longer than this is
// not theirs.
constexpr qsizetype kLongestDescription = 64 << 10;
// The program's SVG nests three deep; the reader keeps every open element,
// so a file of nothing but opening tags would cost a hundred times its size.
constexpr int kDeepestNesting = 256;

QString tooLarge() {
    return QStringLiteral("it is too large to be a picture of Rolling Circle");
}

// The image reader's own warnings, off while it reads a picture for its
// settings: the reason of a refusal is ours to give, in one line.
class QuietImageReader {
public:
    QuietImageReader() { s_previous = QLoggingCategory::installFilter(&filter); }
    ~QuietImageReader() { QLoggingCategory::installFilter(s_previous); }

private:
    static void filter(QLoggingCategory* category) {
        if (s_previous) {
            s_previous(category);
        }
        if (qstrcmp(category->categoryName(), "qt.gui.imageio") == 0) {
            for (QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg}) {
                category->setEnabled(type, false);
            }
        }
    }
    static inline QLoggingCategory::CategoryFilter s_previous = nullptr;
};

// Each PNG chunk states its length before its data, and the decoder sets that
// much aside before it reads a byte of it: one chunk claiming 2 GiB in a file
// of a few hundred bytes made the reader take 2 GB and seconds. A chunk longer
// than what the file still holds cannot be whole, so the file is refused as
// damaged before it is decoded. Each chunk's checksum is checked here too: the
// decoder finds a bad one only after it has inflated the chunk, and a damaged
// deflate stream makes the PNG library print its own line on standard error
// before Qt's reader reports anything. Nothing after the last chunk is read.
// The reason the chunks are not whole, or empty.
QString chunkDamage(const QByteArray& png) {
    qsizetype at = 8;
    while (at < png.size()) {
        if (png.size() - at < 12) {
            return QStringLiteral("a part of it is cut short");
        }
        const auto* header = reinterpret_cast<const uchar*>(png.constData() + at);
        const auto bigEndian = [](const uchar* b) {
            return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
        };
        const quint32 length = bigEndian(header);
        if (length > quint64(png.size() - at - 12)) {
            return QStringLiteral("a part of it is cut short");
        }
        const quint32 stored = bigEndian(header + 8 + length);
        if (quint32(crc32(0, header + 4, uInt(4 + length))) != stored) {
            return QStringLiteral("a part of it does not match its checksum");
        }
        at += 12 + qsizetype(length);
        if (std::memcmp(header + 4, "IEND", 4) == 0) {
            break;
        }
    }
    return {};
}

SettingsText::Parsed fromPng(const QByteArray& bytes) {
    if (const QString damage = chunkDamage(bytes); !damage.isEmpty()) {
        return failure(QStringLiteral("it is damaged (%1)").arg(damage));
    }
    const QuietImageReader quiet;
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    reader.setAllocationLimit(kPngAllocationLimitMb);
    // A poster's pixels are far more than the limit lets through; its
    // settings come before them, and its chunks' checksums are checked
    // above, so they are read without decoding the pixels.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > qint64(kPngAllocationLimitMb)
                                                                         << 20) {
        std::vector<SettingsEntry> entries;
        for (const QString& key : reader.textKeys()) {
            entries.push_back({key.toStdString(), reader.text(key).toStdString()});
        }
        return SettingsText::parse(entries);
    }
    // Reading the whole image finds a damaged file, and the text chunks
    // whether they come before the pixels or after them.
    const QImage image = reader.read();
    if (image.isNull()) {
        return failure(QStringLiteral("it is damaged (%1)").arg(reader.errorString()));
    }
    std::vector<SettingsEntry> entries;
    for (const QString& key : image.textKeys()) {
        entries.push_back({key.toStdString(), image.text(key).toStdString()});
    }
    return SettingsText::parse(entries);
}

SettingsText::Parsed fromSvg(const QByteArray& bytes, qsizetype start) {
    // From a device the reader decodes a block at a time, instead of the
    // whole file into one string first.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(start);
    QXmlStreamReader xml(&buffer);
    QString description;
    bool sawRoot = false;
    // The first description's text, its child elements' included, gathered
    // token by token while the reader is inside it: no recursion, however
    // deep the elements nest, and no more text than settings can take.
    enum class Description { Before, Inside, Done } state = Description::Before;
    int depth = 0;
    int descriptionDepth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > kDeepestNesting) {
                return failure(
                    QStringLiteral("its elements nest too deeply for a picture of Rolling Circle"));
            }
            if (!sawRoot) {
                if (xml.name() != QLatin1String("svg")) {
                    return failure(QStringLiteral("it is XML but not an SVG picture"));
                }
                sawRoot = true;
            } else if (state == Description::Before && xml.name() == QLatin1String("desc")) {
                state = Description::Inside;
                descriptionDepth = depth;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (state == Description::Inside && depth == descriptionDepth) {
                state = Description::Done;
            }
            --depth;
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            if (state == Description::Inside) {
                description += xml.text();
                if (description.size() > kLongestDescription) {
                    return failure(QStringLiteral(
                        "its description is too long to hold the settings of a picture"));
                }
            }
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        return failure(QStringLiteral("it is damaged (line %1: %2)")
                           .arg(xml.lineNumber())
                           .arg(xml.errorString()));
    }
    if (!sawRoot) {
        return failure(QStringLiteral("it holds no SVG picture"));
    }
    return SettingsText::parse(SettingsText::fromLines(description.toStdString()));
}

} // namespace

SettingsText::Parsed PictureReader::readSettings(const QString& path) {
    // Opened without waiting, so that a pipe with no writer cannot hold the
    // program; what is opened is then asked what it is, so that a device,
    // a pipe or a socket is refused before a byte is read: their size says
    // nothing about how much they would give.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A socket cannot be opened at all: say what it is rather than why.
        const QString error = systemError();
        struct stat info {};
        if (::stat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
            return failure(notAFile(info.st_mode));
        }
        return failure(QStringLiteral("it cannot be read (%1)").arg(error));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failure(QStringLiteral("it cannot be read (%1)").arg(file.errorString()));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return failure(QStringLiteral("it cannot be read (%1)").arg(systemError()));
    }
    if (!S_ISREG(info.st_mode)) {
        return failure(notAFile(info.st_mode));
    }
    // The size decides before anything is read in full; the read is bounded
    // too, should the file grow after the check.
    if (info.st_size > kLargestSvg) {
        return failure(tooLarge());
    }
    const QByteArray bytes = file.read(kLargestSvg + 1);
    if (file.error() != QFileDevice::NoError) {
        return failure(QStringLiteral("it cannot be read (%1)").arg(file.errorString()));
    }
    return readSettingsFromBytes(bytes);
}

SettingsText::Parsed PictureReader::readSettingsFromBytes(const QByteArray& bytes) {
    if (bytes.size() > kLargestSvg) {
        return failure(tooLarge());
    }
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        if (bytes.size() > kLargestPng) {
            return failure(tooLarge());
        }
        return fromPng(bytes);
    }
    // Editors may put a byte-order mark or blank lines before the XML
    // declaration, which the XML reader would refuse there. The reader
    // starts after them, without a copy of the rest.
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size() && QChar::isSpace(uchar(bytes[start]))) {
        ++start;
    }
    const QByteArrayView text = QByteArrayView(bytes).sliced(start);
    if (text.startsWith("<?xml") || text.startsWith("<svg") || text.startsWith("<!--")) {
        return fromSvg(bytes, start);
    }
    return failure(QStringLiteral("it is neither a PNG nor an SVG picture"));
}
