#include "CurveFacts/FactsGuess.h"

#include <gmpxx.h>

#include <algorithm>

namespace {

std::string trimmed(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

// A whole number as typed, leading zeros allowed; false for anything else.
bool wholeNumber(const std::string& text, mpz_class& value) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    value = mpz_class(text, 10);
    return true;
}

void tell(GuessCheck& check, const char* what, const std::string& typed, const std::string& truth,
          bool right, bool understood) {
    if (typed.empty()) {
        check.lines.push_back(std::string(what) + ": no guess; it is " + truth + ".");
        return;
    }
    ++check.guessed;
    if (!understood) {
        check.lines.push_back(std::string(what) + ": \"" + typed +
                              "\" is not a whole number; it is " + truth + ".");
        return;
    }
    if (right) {
        ++check.right;
        check.lines.push_back(std::string(what) + ": " + typed + ", right.");
    } else {
        check.lines.push_back(std::string(what) + ": " + typed + " guessed; it is " + truth + ".");
    }
}

} // namespace

GuessCheck checkGuess(const FactsGuess& guess, const CurveFacts& facts) {
    GuessCheck check;
    if (!facts.hasShape()) {
        check.lines.push_back("No curve to check the guess against: " + facts.shapeProblem);
        return check;
    }
    mpz_class value;
    const std::string lobes = trimmed(guess.lobes);
    const bool lobesRead = wholeNumber(lobes, value);
    tell(check, "Lobes", lobes, facts.lobes, lobesRead && value == mpz_class(facts.lobes, 10),
         lobesRead);

    const std::string turns = trimmed(guess.turnsToClose);
    const bool turnsRead = wholeNumber(turns, value);
    const std::string closes = facts.closes ? std::to_string(facts.turnsToClose)
                                            : std::string("more than 10^9 (it does not close)");
    tell(check, "Turns to close", turns, closes,
         turnsRead && facts.closes && value == mpz_class(std::to_string(facts.turnsToClose), 10),
         turnsRead);

    const char* lobeKind = lobeKindName(facts.kind);
    const std::string kind = lobeKind ? lobeKind : "none";
    tell(check, "Kind", guess.kind, kind, guess.kind == kind, true);
    return check;
}
