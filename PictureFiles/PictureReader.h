#pragma once

#include <QString>

#include "PictureFiles/SettingsText.h"

// Reads back the settings a picture saved by this program holds, from its
// content whatever its name: PNG text chunks or the SVG's description.
class PictureReader {
public:
    // The settings, or in `error` what is wrong with the file, in words for
    // the user ("it is damaged: ...").
    static SettingsText::Parsed readSettings(const QString& path);
};
