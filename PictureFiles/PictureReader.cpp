#include "PictureFiles/PictureReader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QXmlStreamReader>

namespace {

SettingsText::Parsed failure(const QString& why) {
    SettingsText::Parsed p;
    p.error = why.toStdString();
    return p;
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return failure(QStringLiteral("it cannot be read (%1)").arg(file.errorString()));
    }
    // Settings are a few hundred bytes; a picture of this program is far
    // below this bound, anything larger is not one of them.
    constexpr qint64 kLargest = 64 << 20;
    if (file.size() > kLargest) {
        return failure(QStringLiteral("it is too large to be a picture of Rolling Circle"));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return failure(QStringLiteral("it cannot be read (%1)").arg(file.errorString()));
    }
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        return fromPng(bytes);
    }
    const QByteArray head = bytes.left(512).trimmed();
    if (head.startsWith("<?xml") || head.startsWith("<svg") || head.startsWith("<!--")) {
        return fromSvg(bytes);
    }
    return failure(QStringLiteral("it is neither a PNG nor an SVG picture"));
}
