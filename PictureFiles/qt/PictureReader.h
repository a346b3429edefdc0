#pragma once

#include <QByteArray>
#include <QString>

#include "PictureFiles/SettingsText.h"

// Reads back the settings a picture saved by this program holds, from its
// content whatever its name: PNG text chunks or the SVG's description.
class PictureReader {
public:
    // The settings, or in `error` what is wrong with the file, in words for
    // the user ("it is damaged: ...").
    static SettingsText::Parsed readSettings(const QString& path);
    // The same from a file's content, once it has been read: what is checked
    // of the bytes themselves, whatever their source.
    static SettingsText::Parsed readSettingsFromBytes(const QByteArray& bytes);
};
