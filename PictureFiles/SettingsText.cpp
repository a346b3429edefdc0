/*
 * Turns a panel's settings into key/value entries and back, and names a picture after its curve.
 * On the way out, entries encodes the field texts and asLines joins the entries into text; on the
 * way in, fromLines splits the text and parse looks up each key, decodes and checks its value.
 * Both directions walk the same fieldTable, so the field keys written are the ones looked for. The
 * code keeps no state between calls.
 */
#include "PictureFiles/SettingsText.h"

#include <utility>

#include "ControlPanel/FieldText.h"
#include "Settings/FieldTable.h"

namespace SettingsText {

namespace {

constexpr std::string_view kSide = "side";
constexpr std::string_view kDirection = "direction";
// Written only when on, so that a picture drawn without it has the entries
// it always had.
constexpr std::string_view kKeepLines = "keep-every-line";
constexpr std::string_view kProgramKey = "program";
constexpr std::string_view kVersionKey = "program-version";

// Shared by encodeValue and decodeValue: a byte that the one escapes, the other refuses when it
// stands bare. '%' has to be left out, or a typed "%41" would come back as "A".
bool plainByte(unsigned char c) {
    return c > 0x20 && c < 0x7f && c != '%' && c != '<' && c != '>' && c != '&' && c != '"' &&
           c != '\'';
}

// Gives -1 for anything but a hex digit. Lower case is read too, though encodeValue writes upper
// case only.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// The first entry wins when a key occurs twice. The pointer leads into the caller's vector and
// holds only while that is left unchanged; it is null when the key is absent.
const std::string* find(const std::vector<SettingsEntry>& entries, std::string_view key) {
    for (const SettingsEntry& e : entries) {
        if (e.key == key) {
            return &e.value;
        }
    }
    return nullptr;
}

// Dropping '\r' lets lines that end in "\r\n" read like those that end in "\n". Blanks inside the
// text stay, which the program's name needs.
std::string trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return std::string(s);
}

// Works byte by byte: "3/4" becomes "3_4", and a letter of two UTF-8 bytes becomes two
// underscores. An empty text gives "_", so the part never vanishes from the name.
std::string fileNamePart(std::string_view text) {
    std::string out;
    for (char c : text) {
        const bool keep = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                          (c >= 'A' && c <= 'Z') || c == '.' || c == '+' || c == '-';
        out += keep ? c : '_';
    }
    return out.empty() ? std::string("_") : out;
}

} // namespace

std::string encodeValue(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        // Unsigned, since a negative char shifted right would index before kHex. The byte 0xC3
        // gives 12 and 3, written "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if (plainByte(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::optional<std::string> decodeValue(std::string_view encoded) {
    std::string out;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const auto c = static_cast<unsigned char>(encoded[i]);
        if (c == '%') {
            // Two digits must follow the sign: in "a%4" it stands at 1, and 1 + 2 reaches the size
            // 3, so the text is refused.
            if (i + 2 >= encoded.size()) {
                return std::nullopt;
            }
            const int hi = hexDigit(encoded[i + 1]);
            const int lo = hexDigit(encoded[i + 2]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            out += static_cast<char>(hi * 16 + lo);
            // Skips the two digits; the loop's own step passes the sign.
            i += 2;
        } else if (plainByte(c)) {
            out += static_cast<char>(c);
        } else {
            return std::nullopt;
        }
    }
    return out;
}

std::vector<SettingsEntry> entries(const PanelSettings& settings, std::string_view version) {
    std::vector<SettingsEntry> out;
    for (const FieldRow& field : fieldTable()) {
        out.push_back({std::string(field.key), encodeValue(settings.*field.member)});
    }
    out.push_back({std::string(kSide), settings.inside ? "inside" : "outside"});
    out.push_back(
        {std::string(kDirection), settings.clockwise ? "clockwise" : "counter-clockwise"});
    if (settings.solid) {
        out.push_back({std::string(kKeepLines), "on"});
    }
    // The name as it reads, blank included; the first pictures had it
    // encoded ("Rolling%20Circle"), which is read too.
    out.push_back({std::string(kProgramKey), std::string(kProgram)});
    out.push_back({std::string(kVersionKey), encodeValue(version)});
    return out;
}

// Stops at the first problem and sets only the error; the settings are filled in at the very end,
// so a caller never gets a half-read set. The program's version is not looked at.
Parsed parse(const std::vector<SettingsEntry>& entries) {
    Parsed result;
    const std::string* program = find(entries, kProgramKey);
    // The plain comparison has to come first: decodeValue refuses a bare blank, so the name as
    // entries writes it would not pass by decoding alone.
    if (!program || (*program != kProgram && decodeValue(*program) != std::string(kProgram))) {
        result.error = "it holds no settings saved by Rolling Circle";
        return result;
    }
    PanelSettings settings;
    for (const FieldRow& field : fieldTable()) {
        const std::string* value = find(entries, field.key);
        if (!value) {
            // The earlier key counts only when the current one is absent; with both present the
            // current one wins, even if its value is damaged.
            value = find(entries, field.earlierKey);
        }
        if (!value) {
            result.error =
                "its settings are incomplete: \"" + std::string(field.key) + "\" is missing";
            return result;
        }
        std::optional<std::string> text = decodeValue(*value);
        if (!text) {
            result.error = "the setting \"" + std::string(field.key) + "\" is damaged";
            return result;
        }
        settings.*field.member = std::move(*text);
    }
    const std::string* side = find(entries, kSide);
    const std::string* direction = find(entries, kDirection);
    if (!side || !direction) {
        // With both missing, the side is the one named.
        result.error = std::string("its settings are incomplete: \"") +
                       std::string(side ? kDirection : kSide) + "\" is missing";
        return result;
    }
    if (*side != "inside" && *side != "outside") {
        result.error = "the setting \"side\" is neither inside nor outside";
        return result;
    }
    if (*direction != "clockwise" && *direction != "counter-clockwise") {
        result.error = "the setting \"direction\" is neither clockwise nor counter-clockwise";
        return result;
    }
    settings.inside = *side == "inside";
    settings.clockwise = *direction == "clockwise";
    // This key may be absent without error, as entries leaves it out when the setting is off;
    // settings.solid then keeps the value PanelSettings starts with.
    if (const std::string* keep = find(entries, kKeepLines)) {
        if (*keep != "on" && *keep != "off") {
            result.error = "the setting \"" + std::string(kKeepLines) + "\" is neither on nor off";
            return result;
        }
        settings.solid = *keep == "on";
    }
    result.settings = std::move(settings);
    return result;
}

std::string asLines(const std::vector<SettingsEntry>& entries) {
    std::string out;
    for (const SettingsEntry& e : entries) {
        out += e.key + ": " + e.value + "\n";
    }
    return out;
}

std::vector<SettingsEntry> fromLines(std::string_view text) {
    std::vector<SettingsEntry> out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a newline left, end is npos and substr takes all the rest, so the last line
        // needs no line end.
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Splitting at the first colon keeps later ones in the value: "a: b:c" gives "a" and
        // "b:c". An empty value is kept as an empty text.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        out.push_back({trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1))});
    }
    return out;
}

std::string curveKind(const PanelSettings& settings) {
    bool onRim = false;
    try {
        // Compares the number read, not the text typed, and exactly: a pen only close to 1 makes a
        // trochoid.
        onRim = readField(settings.pen) == 1.0;
    } catch (const FloatError&) {
        // A pen beyond every range is no cycloid.
    }
    std::string kind = settings.inside ? "hypo" : "epi";
    kind += onRim ? "cycloid" : "trochoid";
    return kind;
}

std::string suggestedFileName(const PanelSettings& settings, std::string_view extension) {
    // Only the three field texts go through fileNamePart; the extension is added as given, after
    // the dot written here.
    return curveKind(settings) + "-R" + fileNamePart(settings.bigR) + "-r" +
           fileNamePart(settings.smallR) + "-p" + fileNamePart(settings.pen) + "." +
           std::string(extension);
}

} // namespace SettingsText
