// Any file offered to Open, as the bytes it holds: the reader behind Open and
// --settings must answer with settings or a reason, within its memory bounds
// (run.sh gives the fuzzer a limit), and the settings it accepts must read back
// the same once written. A PNG whose chunks a mutation changed fails its
// checksums before its text is read, so such an input is tried a second time
// with every checksum put right.

#include <cstddef>
#include <cstdint>
#include <string>

#include <QByteArray>

#include <sys/resource.h>
#include <zlib.h>

#include "FuzzCheck.h"
#include "PictureFiles/qt/PictureReader.h"

namespace {

std::uint32_t bigEndian(const QByteArray& b, qsizetype at) {
    return std::uint32_t(uchar(b[at])) << 24 | std::uint32_t(uchar(b[at + 1])) << 16 |
           std::uint32_t(uchar(b[at + 2])) << 8 | std::uint32_t(uchar(b[at + 3]));
}

// The same bytes with each whole chunk's CRC recomputed; true when any changed.
bool fixChecksums(QByteArray& png) {
    bool changed = false;
    qsizetype at = 8;
    while (at + 12 <= png.size()) {
        const std::uint32_t length = bigEndian(png, at);
        if (length > std::uint32_t(png.size() - at - 12)) {
            break;
        }
        const qsizetype crcAt = at + 8 + qsizetype(length);
        const auto* typeAndData = reinterpret_cast<const Bytef*>(png.constData() + at + 4);
        const std::uint32_t crc = std::uint32_t(crc32(0, typeAndData, uInt(4 + length)));
        if (bigEndian(png, crcAt) != crc) {
            for (int k = 0; k < 4; ++k) {
                png[crcAt + k] = char((crc >> (24 - 8 * k)) & 0xff);
            }
            changed = true;
        }
        at = crcAt + 4;
    }
    return changed;
}

// The most resident memory the process has had, in KiB.
long peakKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What one reading may add to the most memory the program has ever held: a
// picture costs a few megabytes to read whatever it holds.
constexpr long kMostGrowthKib = 100 << 10;

void check(const QByteArray& bytes) {
    const long peakBefore = peakKib();
    const SettingsText::Parsed parsed = PictureReader::readSettingsFromBytes(bytes);
    FUZZ_CHECK(peakKib() - peakBefore <= kMostGrowthKib,
               "reading %lld bytes raised the peak memory by %ld MiB", qlonglong(bytes.size()),
               (peakKib() - peakBefore) >> 10);
    FUZZ_CHECK(parsed.settings.has_value() != !parsed.error.empty(),
               "a reading must give settings or a reason, not both or neither ('%s')",
               parsed.error.c_str());
    if (!parsed.settings) {
        return;
    }
    const PanelSettings& settings = *parsed.settings;
    const SettingsText::Parsed again = SettingsText::parse(SettingsText::entries(settings, "1.0"));
    FUZZ_CHECK(again.settings && *again.settings == settings,
               "settings read from a picture do not read back from their entries: %s",
               again.error.c_str());
    // The same file read twice reads the same.
    const SettingsText::Parsed second = PictureReader::readSettingsFromBytes(bytes);
    FUZZ_CHECK(second.settings && *second.settings == settings, "a second reading differs");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    check(bytes);
    if (bytes.startsWith("\x89PNG\r\n\x1a\n") && fixChecksums(bytes)) {
        check(bytes);
    }
    return 0;
}
