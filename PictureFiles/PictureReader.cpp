#include "PictureFiles/PictureReader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

SettingsText::Parsed fromPng(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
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

SettingsText::Parsed fromSvg(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    QString description;
    bool sawRoot = false;
    bool sawDescription = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (!sawRoot) {
            if (xml.name() != QLatin1String("svg")) {
                return failure(QStringLiteral("it is XML but not an SVG picture"));
            }
            sawRoot = true;
        } else if (!sawDescription && xml.name() == QLatin1String("desc")) {
            sawDescription = true;
            description = xml.readElementText(QXmlStreamReader::IncludeChildElements);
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
    // Settings are a few hundred bytes; a picture of this program is far
    // below this bound, anything larger is not one of them. The read is
    // bounded too, should the file grow after the check.
    constexpr qint64 kLargest = 64 << 20;
    if (info.st_size > kLargest) {
        return failure(QStringLiteral("it is too large to be a picture of Rolling Circle"));
    }
    const QByteArray bytes = file.read(kLargest + 1);
    if (file.error() != QFileDevice::NoError) {
        return failure(QStringLiteral("it cannot be read (%1)").arg(file.errorString()));
    }
    if (bytes.size() > kLargest) {
        return failure(QStringLiteral("it is too large to be a picture of Rolling Circle"));
    }
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        return fromPng(bytes);
    }
    // Editors may put a byte-order mark or blank lines before the XML
    // declaration, which the XML reader would refuse there.
    QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    qsizetype start = 0;
    while (start < text.size() && QChar::isSpace(uchar(text[start]))) {
        ++start;
    }
    text.remove(0, start);
    if (text.startsWith("<?xml") || text.startsWith("<svg") || text.startsWith("<!--")) {
        return fromSvg(text);
    }
    return failure(QStringLiteral("it is neither a PNG nor an SVG picture"));
}
