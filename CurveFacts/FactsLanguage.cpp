#include "CurveFacts/FactsLanguage.h"

#include <atomic>
#include <vector>

namespace FactsLanguage {

namespace {

// Set once at start, read from any thread that words facts.
std::atomic<Translator> g_translator{nullptr};

} // namespace

void setTranslator(Translator translator) {
    g_translator.store(translator);
}

std::string translate(const char* context, const char* text, int count) {
    const Translator t = g_translator.load();
    return t != nullptr ? t(context, text, count) : std::string(text);
}

int countOf(std::uint64_t n) {
    // 1000: many in every language the catalogues cover, unlike 1 to 4.
    return n <= 1000000000u ? static_cast<int>(n) : 1000;
}

int countOf(const std::string& digits) {
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return 1000;
    }
    return std::stoi(digits);
}

std::string fill(const std::string& pattern, std::initializer_list<std::string> args) {
    const std::vector<std::string> values(args);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(pattern[i + 1] - '1');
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

} // namespace FactsLanguage
