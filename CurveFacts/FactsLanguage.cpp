/*
 * Words the facts' texts either in English or through one installed translator. A text is first
 * translated as a pattern, and only then are its numbered places filled, so a translation may
 * reorder them. Phrase keeps pattern and parts unworded, and worded walks that tree when english()
 * or translated() is called.
 */
#include "CurveFacts/FactsLanguage.h"

#include <atomic>
#include <utility>
#include <vector>

namespace FactsLanguage {

namespace {

// Set once at start, read from any thread that words facts.
std::atomic<Translator> g_translator{nullptr};

} // namespace

void setTranslator(Translator translator) {
    g_translator.store(translator);
}

// The pointer is loaded once, so the null test and the call see the same translator even if
// another thread replaces it in between.
std::string translate(const char* context, const char* text, int count) {
    const Translator t = g_translator.load();
    return t != nullptr ? t(context, text, count) : std::string(text);
}

int countOf(std::uint64_t n) {
    // 1000: many in every language the catalogues cover, unlike 1 to 4.
    return n <= 1000000000u ? static_cast<int>(n) : 1000;
}

int countOf(const std::string& digits) {
    // Nine digits at most reach stoi: 999999999 fits a 32-bit int, so it cannot throw for range.
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return 1000;
    }
    return std::stoi(digits);
}

namespace {

// fill() over a vector of already worded parts.
std::string fillParts(const std::string& pattern, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A place without a value stays as written: with two values "%3" is copied through.
            // Only one digit is read, so "%12" is the first value followed by "2".
            if (k < values.size()) {
                out += values[k];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

// Works from the outside in: this phrase's pattern is translated with its own count, then each
// part is worded by the same rule and filled in. A null context skips the translator but not the
// parts.
std::string worded(const Phrase& phrase, bool inLanguage) {
    const std::string pattern = inLanguage && phrase.context != nullptr
                                    ? translate(phrase.context, phrase.text.c_str(), phrase.count)
                                    : phrase.text;
    if (phrase.parts.empty()) {
        return pattern;
    }
    std::vector<std::string> values;
    values.reserve(phrase.parts.size());
    for (const Phrase& p : phrase.parts) {
        values.push_back(worded(p, inLanguage));
    }
    return fillParts(pattern, values);
}

} // namespace

std::string fill(const std::string& pattern, std::initializer_list<std::string> args) {
    return fillParts(pattern, std::vector<std::string>(args));
}

Phrase Phrase::literal(std::string text) {
    Phrase p;
    p.text = std::move(text);
    return p;
}

Phrase Phrase::joined(std::string pattern, std::vector<Phrase> parts) {
    Phrase p;
    p.text = std::move(pattern);
    p.parts = std::move(parts);
    return p;
}

// The context is kept as a bare pointer and must outlive the phrase, as a string literal does; the
// text is copied.
Phrase Phrase::marked(const char* context, const char* text, std::vector<Phrase> parts, int count) {
    Phrase p;
    p.context = context;
    p.text = text;
    p.parts = std::move(parts);
    p.count = count;
    return p;
}

std::string Phrase::english() const {
    return worded(*this, false);
}

std::string Phrase::translated() const {
    return worded(*this, true);
}

} // namespace FactsLanguage
