#pragma once

#include <QImage>
#include <QString>

class QPainter;

#include <functional>
#include <vector>

#include "PictureFiles/PictureGeometry.h"
#include "PictureFiles/SettingsText.h"

// Writes a picture whole or not at all: into a temporary file beside the
// target, renamed over it only once everything is written. Each function
// returns the reason of a failure, or an empty string.
class PictureWriter {
public:
    // The plane's pixels as they are, the settings as PNG text chunks.
    static QString writePng(const QString& path, const QImage& image,
                            const std::vector<SettingsEntry>& settings);
    // The drawing as geometry in world coordinates (y upward, the world
    // window as the view box), the settings in the description.
    // over, when given, draws last, on top, in the plane's pixels.
    using Over = std::function<void(QPainter&)>;
    static QString writeSvg(const QString& path, const PictureGeometry& geometry,
                            const std::vector<SettingsEntry>& settings, const Over& over = {});
    // Bytes made elsewhere (an animation built in memory), as they are.
    static QString writeBytes(const QString& path, const QByteArray& bytes);
    // By the name's suffix: .svg as geometry, anything else as PNG.
    static bool isSvgName(const QString& path);
};
