#pragma once

// A picture's settings as key/value text, the form they take inside a saved
// PNG (text chunks) or SVG (its description), and the name a picture is
// offered under.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Settings/PanelSettings.h"

struct SettingsEntry {
    std::string key;
    std::string value;
};

namespace SettingsText {

inline constexpr std::string_view kProgram = "Rolling Circle";

// Every field under its own key, the side, the direction, "keep-every-line"
// when it is on, the program and its version. Values are encoded
// (encodeValue).
std::vector<SettingsEntry> entries(const PanelSettings& settings, std::string_view version);

// The settings a file's entries hold, or the reason they are unusable: not
// written by this program, a key missing, a value that cannot be decoded.
struct Parsed {
    std::optional<PanelSettings> settings;
    std::string error;
};
Parsed parse(const std::vector<SettingsEntry>& entries);

// A field text may hold anything a line edit takes. Encoded, it is printable
// ASCII without blanks or XML's special characters, so that it survives a
// PNG text chunk, an XML element and a "key: value" line unchanged: every
// other byte of its UTF-8 form is written %XX.
std::string encodeValue(std::string_view text);
std::optional<std::string> decodeValue(std::string_view encoded);

// One "key: value" line per entry, and back; lines that are not of that form
// are skipped.
std::string asLines(const std::vector<SettingsEntry>& entries);
std::vector<SettingsEntry> fromLines(std::string_view text);

// "epitrochoid", "hypotrochoid", or "epicycloid", "hypocycloid" when the pen
// is on the rim.
std::string curveKind(const PanelSettings& settings);

// "epitrochoid-R16-r4-p1.5" and the like, with the extension appended
// ("png", "svg"): the curve's kind and the radii and pen as typed, with the
// characters a file name should not hold replaced.
std::string suggestedFileName(const PanelSettings& settings, std::string_view extension);

} // namespace SettingsText
