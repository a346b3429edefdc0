#pragma once

// The facts' sentences in the reader's language. The core writes them in
// English and passes each through one translator, which a face with
// catalogues installs; without one the English stays as written, so the
// command line's facts, the page and every English window read as before.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Marks a text for the catalogue tools, which read these two as Qt's
// QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP (the build passes them as
// aliases); the text itself is left as it is.
#define RC_TRANSLATE_NOOP(context, text) text
#define RC_TRANSLATE_N_NOOP(context, text) text

namespace FactsLanguage {

// Returns the text in the reader's language. count, where not negative,
// chooses the grammatical number of a text marked with
// RC_TRANSLATE_N_NOOP; the number itself goes in through fill().
using Translator = std::string (*)(const char* context, const char* text, int count);

// Installs the translator; null restores the English.
void setTranslator(Translator translator);

std::string translate(const char* context, const char* text, int count = -1);

// A count for choosing the grammatical number: the value where an int holds
// it, else one that every language reads as many.
int countOf(std::uint64_t n);
int countOf(const std::string& digits);

// Replaces %1, %2, ... in the pattern with the arguments, in one pass, so
// that an argument holding "%2" stays as it is.
std::string fill(const std::string& pattern, std::initializer_list<std::string> args);

// A sentence the core words while it works out the facts, long before anyone
// reads it, kept in its parts: the English text, marked, with %1, %2, ...
// where its parts go, and the count that chooses its grammatical number. The
// facts keep the English for --facts and the page; the facts window words
// the same parts in the reader's language.
struct Phrase {
    // Null for a literal (a number, a typed text), which no language changes;
    // a literal's text may still hold %1, %2, ... that its parts fill.
    const char* context = nullptr;
    std::string text;
    std::vector<Phrase> parts;
    int count = -1;

    static Phrase literal(std::string text);
    // The parts filled in with a joining pattern that no language changes.
    static Phrase joined(std::string pattern, std::vector<Phrase> parts);
    static Phrase marked(const char* context, const char* text, std::vector<Phrase> parts = {},
                         int count = -1);

    bool empty() const { return text.empty(); }
    // As written, whatever translator is installed.
    std::string english() const;
    // Through the installed translator, parts and all.
    std::string translated() const;
};

} // namespace FactsLanguage
