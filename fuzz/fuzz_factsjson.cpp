// The facts as one line of JSON, from settings holding any bytes: the line
// must be JSON by the grammar's own rules, UTF-8 without a fault, and one
// object with the documented keys in their order. The first byte sets the
// two switches; the rest are the field texts, one a line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/FactsJson.h"
#include "FuzzCheck.h"

namespace {

// A strict reader of one JSON text (RFC 8259): it only says whether the text
// is one, and collects the top object's keys.
class JsonCheck {
public:
    // Keeps a view, not a copy, so the text must outlive the checker. The position m_at is never
    // set back, which makes one checker good for one text.
    explicit JsonCheck(std::string_view text) : m_text(text) {}

    // True only if the whole text is a single object. The top object's keys are appended to the
    // vector in the order they stand, duplicates included, and those read before a fault stay in
    // it when the answer is false.
    bool wholeObject(std::vector<std::string>& keys) {
        if (peek() != '{') {
            return false;
        }
        // Must be set before value(0), which stores keys through this pointer without testing it.
        m_topKeys = &keys;
        // Blanks may follow the closing brace, but any other byte leaves m_at short of the end, so
        // "{} x" is refused.
        return value(0) && (skipBlanks(), m_at == m_text.size());
    }

private:
    // Moves m_at past blanks and leaves it on the byte returned, so a caller consumes that byte
    // with a plain ++m_at. The cast to unsigned char keeps a byte 0xFF at 255, apart from the -1
    // that means the end.
    int peek() {
        skipBlanks();
        return m_at < m_text.size() ? static_cast<unsigned char>(m_text[m_at]) : -1;
    }
    void skipBlanks() {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t' ||
                                        m_text[m_at] == '\n' || m_text[m_at] == '\r')) {
            ++m_at;
        }
    }
    bool literal(std::string_view word) {
        // substr stops at the end of the text, so a cut-off "tru" compares unequal instead of
        // being read past.
        if (m_text.substr(m_at, word.size()) != word) {
            return false;
        }
        m_at += word.size();
        return true;
    }
    bool digits() {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') {
            ++m_at;
        }
        return m_at > start;
    }
    // Reads m_text[m_at] without a bounds test: value() comes here only after peek() has found a
    // byte.
    bool number() {
        if (m_text[m_at] == '-') {
            ++m_at;
        }
        // A leading zero stands alone. Of "012" only the 0 is taken, and the caller then finds a 1
        // where it needs a comma, a closing bracket or the end.
        if (m_at < m_text.size() && m_text[m_at] == '0') {
            ++m_at;
        } else if (!digits()) {
            return false;
        }
        if (m_at < m_text.size() && m_text[m_at] == '.') {
            ++m_at;
            // A point needs a digit after it, so "1." is refused; likewise "1e+" fails at the
            // exponent's digits.
            if (!digits()) {
                return false;
            }
        }
        if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
            ++m_at;
            if (m_at < m_text.size() && (m_text[m_at] == '+' || m_text[m_at] == '-')) {
                ++m_at;
            }
            return digits();
        }
        return true;
    }
    // A string, its escapes resolved only as far as needed to keep keys.
    bool string(std::string* out) {
        ++m_at; // the opening quote
        while (m_at < m_text.size()) {
            const auto c = static_cast<unsigned char>(m_text[m_at]);
            if (c == '"') {
                ++m_at;
                return true;
            }
            // Control bytes must be escaped inside a string, so a raw line break fails here. Bytes
            // from 0x80 up pass, as validUtf8 judges them.
            if (c < 0x20) {
                return false;
            }
            if (c == '\\') {
                ++m_at;
                if (m_at >= m_text.size()) {
                    return false;
                }
                const char e = m_text[m_at++];
                if (e == 'u') {
                    // m_at moves along with k, so after four hex digits it stands just past the
                    // escape.
                    for (int k = 0; k < 4; ++k, ++m_at) {
                        if (m_at >= m_text.size() || !std::isxdigit(uchar(m_text[m_at]))) {
                            return false;
                        }
                    }
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return false;
                }
                // An escape adds nothing to the collected key: "a\nb", written with a backslash
                // and an n, is kept as "ab".
                continue;
            }
            if (out) {
                *out += char(c);
            }
            ++m_at;
        }
        return false;
    }
    static unsigned char uchar(char c) { return static_cast<unsigned char>(c); }
    // Reads one value by recursion and, on success, leaves m_at just past it. The depth grows by
    // one in arrays as well as objects, so only the outermost object has depth 0 and has its keys
    // collected.
    bool value(int depth) {
        switch (peek()) {
        case '{': {
            ++m_at;
            if (peek() == '}') {
                ++m_at;
                return true;
            }
            // After a comma the loop asks for another key, so {"a":1,} is refused at the brace.
            for (;;) {
                if (peek() != '"') {
                    return false;
                }
                std::string key;
                if (!string(&key)) {
                    return false;
                }
                if (depth == 0) {
                    m_topKeys->push_back(key);
                }
                if (peek() != ':') {
                    return false;
                }
                ++m_at;
                if (!value(depth + 1)) {
                    return false;
                }
                const int next = peek();
                // Steps on before looking at what was found. At the end of the text m_at then lies
                // one past the size, but next is -1, so false is returned with nothing more read.
                ++m_at;
                if (next == '}') {
                    return true;
                }
                if (next != ',') {
                    return false;
                }
            }
        }
        case '[': {
            ++m_at;
            if (peek() == ']') {
                ++m_at;
                return true;
            }
            for (;;) {
                // In "[1,]" the closing bracket lands here as a value, falls through to number()
                // and is refused for having no digit.
                if (!value(depth + 1)) {
                    return false;
                }
                const int next = peek();
                ++m_at;
                if (next == ']') {
                    return true;
                }
                if (next != ',') {
                    return false;
                }
            }
        }
        case '"':
            return string(nullptr);
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        case -1:
            return false;
        default:
            // Any other byte is tried as a number, which refuses whatever does not begin with a
            // minus or a digit.
            return number();
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    std::vector<std::string>* m_topKeys = nullptr;
};

// Well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing beyond U+10FFFF, no sequence cut short.
bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        std::uint32_t cp = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            n = 2, cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            n = 3, cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            n = 4, cp = b & 0x07;
        } else {
            // A continuation byte (0x80 to 0xBF) in the leading place, or a byte from 0xF8 up.
            return false;
        }
        if (i + n > s.size()) {
            return false;
        }
        for (std::size_t k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) {
                return false;
            }
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = cp << 6 | (c & 0x3F);
        }
        // The smallest code point that needs n bytes, indexed by n; entries 0 and 1 only fill the
        // places. C1 BF gives 0x7F, below 0x80, and is refused as overlong.
        static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += n;
    }
    return true;
}

// Compared as a whole vector, so a key added, dropped, repeated or moved in the JSON needs the
// same change here.
const std::vector<std::string> kKeys = {"lobes",
                                        "turnsToClose",
                                        "kind",
                                        "name",
                                        "steps",
                                        "stepsToClose",
                                        "ratio",
                                        "coverage",
                                        "timesDrawn",
                                        "neverEnds",
                                        "problem",
                                        "runProblem",
                                        "notes",
                                        "exactStepsToClose",
                                        "stepsPerLobe",
                                        "erased",
                                        "lobesText",
                                        "stepsText",
                                        "stepsToCloseText",
                                        "exactStepsToCloseText",
                                        "erasedWhere",
                                        "drawing",
                                        "wheelTurns",
                                        "equation",
                                        "teeth"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PanelSettings settings;
    // An empty input has no switch byte and runs with the default settings.
    if (size != 0) {
        settings.inside = (data[0] & 1) != 0;
        settings.clockwise = (data[0] & 2) != 0;
        std::string* fields[] = {&settings.x1,  &settings.x2,    &settings.y1,
                                 &settings.y2,  &settings.bigR,  &settings.smallR,
                                 &settings.pen, &settings.turns, &settings.speed};
        std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
        for (std::string* field : fields) {
            // Fields the input does not reach keep their defaults, whereas an empty line sets its
            // field to an empty text. After "5\n" x1 is "5" and x2 is untouched; text after the
            // ninth line is ignored.
            if (rest.empty()) {
                break;
            }
            const std::size_t end = rest.find('\n');
            *field = std::string(rest.substr(0, end));
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }

    // No exception is caught here, so one thrown for odd field texts ends the run just as a failed
    // check does.
    const std::string json = curveFactsJson(computeCurveFacts(settings));
    FUZZ_CHECK(validUtf8(json), "the line is not UTF-8: %.300s", json.c_str());
    // Needs its own check, since JsonCheck takes a line break between tokens as a blank.
    FUZZ_CHECK(json.find('\n') == std::string::npos, "the line holds a line break");
    std::vector<std::string> keys;
    FUZZ_CHECK(JsonCheck(json).wholeObject(keys), "not one JSON object: %.2000s", json.c_str());
    FUZZ_CHECK(keys == kKeys, "the keys differ from the documented ones: %.2000s", json.c_str());
    return 0;
}
