// A picture's settings text as any file may hold it: "key: value" lines read
// the way an SVG's description is, then the entries read as settings. Whatever
// is accepted must survive being written back, both as the entries a PNG gets
// and as the lines an SVG gets, and read as the same settings; and any text at
// all must come back from its encoded form unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "PictureFiles/SettingsText.h"

namespace {

bool printableEncoded(const std::string& s) {
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7f || c == '<' || c == '>' || c == '&' || c == '"' || c == '\'') {
            return false;
        }
    }
    return true;
}

void checkAccepted(const PanelSettings& settings) {
    const std::vector<SettingsEntry> written = SettingsText::entries(settings, "1.0");
    const SettingsText::Parsed again = SettingsText::parse(written);
    FUZZ_CHECK(again.settings && *again.settings == settings,
               "accepted settings do not read back from their entries: %s", again.error.c_str());
    for (const SettingsEntry& e : written) {
        // The program's name alone is written as it reads, blank included.
        FUZZ_CHECK(e.key == "program" || printableEncoded(e.value), "entry %s written as '%s'",
                   e.key.c_str(), e.value.c_str());
    }
    const SettingsText::Parsed fromLines =
        SettingsText::parse(SettingsText::fromLines(SettingsText::asLines(written)));
    FUZZ_CHECK(fromLines.settings && *fromLines.settings == settings,
               "accepted settings do not read back from their lines: %s", fromLines.error.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const SettingsText::Parsed parsed = SettingsText::parse(SettingsText::fromLines(text));
    FUZZ_CHECK(parsed.settings.has_value() != !parsed.error.empty(),
               "a reading must give settings or a reason, not both or neither ('%s')",
               parsed.error.c_str());
    if (parsed.settings) {
        checkAccepted(*parsed.settings);
    }

    // Any bytes at all, a field's text as a line edit may hold it.
    const std::string encoded = SettingsText::encodeValue(text);
    FUZZ_CHECK(printableEncoded(encoded), "%zu bytes encoded with a forbidden byte", size);
    const std::optional<std::string> decoded = SettingsText::decodeValue(encoded);
    FUZZ_CHECK(decoded && *decoded == text, "%zu bytes do not come back from '%.80s'", size,
               encoded.c_str());

    // The suggested name is a file name whatever the fields hold.
    if (parsed.settings) {
        const std::string name = SettingsText::suggestedFileName(*parsed.settings, "png");
        FUZZ_CHECK(name.find('/') == std::string::npos && name.find('\0') == std::string::npos,
                   "suggested name '%s' is no plain file name", name.c_str());
    }
    return 0;
}
