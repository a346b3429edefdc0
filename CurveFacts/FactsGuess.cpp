/*
 * Sets a typed guess against the computed facts and words the outcome, one sentence for each of
 * the three questions. checkGuess trims and parses the typed numbers, decides whether they match,
 * and hands the verdict to tell, which picks the sentence and keeps the counts in the shared
 * GuessCheck. Numbers are compared as GMP integers, so the number of lobes may have any length.
 * Texts go through FactsLanguage under the context "FactsGuess", while comparisons use the
 * untranslated values.
 */
#include "CurveFacts/FactsGuess.h"

#include <gmpxx.h>

#include <algorithm>
#include <iterator>

#include "CurveFacts/FactsLanguage.h"

namespace {

std::string trimmed(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    // base() turns the reverse iterator into one just past the last non-blank. For a text of
    // blanks alone first is the end and last the beginning, so the test below yields an empty
    // string.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

// A whole number as typed, leading zeros allowed; false for anything else.
bool wholeNumber(const std::string& text, mpz_class& value) {
    // all_of holds for an empty text, which mpz_class would refuse with an exception, so emptiness
    // is tested first.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    // The explicit base 10 keeps "012" at 12; GMP's default base would read the leading zero as
    // octal.
    value = mpz_class(text, 10);
    return true;
}

std::string translated(const char* text) {
    return FactsLanguage::translate("FactsGuess", text);
}

void tell(GuessCheck& check, const char* what, const std::string& typed, const std::string& truth,
          bool right, bool understood) {
    const std::string name = translated(what);
    if (typed.empty()) {
        check.lines.push_back(FactsLanguage::fill(
            translated(RC_TRANSLATE_NOOP("FactsGuess", "%1: no guess; it is %2.")), {name, truth}));
        return;
    }
    // A blank guess has already returned, so it counts neither as guessed nor as right; an
    // unreadable one counts as guessed.
    ++check.guessed;
    if (!understood) {
        check.lines.push_back(
            FactsLanguage::fill(translated(RC_TRANSLATE_NOOP(
                                    "FactsGuess", "%1: \"%2\" is not a whole number; it is %3.")),
                                {name, typed, truth}));
        return;
    }
    if (right) {
        ++check.right;
        check.lines.push_back(FactsLanguage::fill(
            translated(RC_TRANSLATE_NOOP("FactsGuess", "%1: %2, right.")), {name, typed}));
    } else {
        check.lines.push_back(FactsLanguage::fill(
            translated(RC_TRANSLATE_NOOP("FactsGuess", "%1: %2 guessed; it is %3.")),
            {name, typed, truth}));
    }
}

} // namespace

GuessCheck checkGuess(const FactsGuess& guess, const CurveFacts& facts) {
    GuessCheck check;
    if (!facts.hasShape()) {
        check.lines.push_back(FactsLanguage::fill(
            translated(RC_TRANSLATE_NOOP("FactsGuess", "No curve to check the guess against: %1")),
            {facts.shapeProblemPhrase.empty() ? facts.shapeProblem
                                              : facts.shapeProblemPhrase.translated()}));
        return check;
    }
    // Shared by both numbers and left unchanged when a text does not parse, so each comparison
    // below first checks that its own text was read.
    mpz_class value;
    const std::string lobes = trimmed(guess.lobes);
    const bool lobesRead = wholeNumber(lobes, value);
    tell(check, RC_TRANSLATE_NOOP("FactsGuess", "Lobes"), lobes, facts.lobes,
         lobesRead && value == mpz_class(facts.lobes, 10), lobesRead);

    const std::string turns = trimmed(guess.turnsToClose);
    const bool turnsRead = wholeNumber(turns, value);
    const std::string closes =
        facts.closes
            ? std::to_string(facts.turnsToClose)
            : translated(RC_TRANSLATE_NOOP("FactsGuess", "more than 10^9 (it does not close)"));
    tell(check, RC_TRANSLATE_NOOP("FactsGuess", "Turns to close"), turns, closes,
         turnsRead && facts.closes && value == mpz_class(std::to_string(facts.turnsToClose), 10),
         turnsRead);

    // Null when the curve has no kind of lobe, which the guess calls "none".
    const char* lobeKind = lobeKindName(facts.kind);
    const std::string kind = lobeKind ? lobeKind : "none";
    // The kind is compared by its name and shown in the reader's language.
    static const char* const kKinds[] = {
        RC_TRANSLATE_NOOP("FactsGuess", "loops"), RC_TRANSLATE_NOOP("FactsGuess", "cusps"),
        RC_TRANSLATE_NOOP("FactsGuess", "waves"), RC_TRANSLATE_NOOP("FactsGuess", "none")};
    const auto known = [](const std::string& k) {
        return std::any_of(std::begin(kKinds), std::end(kKinds),
                           [&k](const char* n) { return k == n; });
    };
    // An unknown kind is shown as it came, and an empty one stays empty, which tell takes as no
    // guess.
    const auto shown = [&known](const std::string& k) {
        return known(k) ? translated(k.c_str()) : k;
    };
    tell(check, RC_TRANSLATE_NOOP("FactsGuess", "Kind"), shown(guess.kind), shown(kind),
         guess.kind == kind, true);
    return check;
}
