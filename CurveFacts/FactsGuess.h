#pragma once

// "Ask first": a student's guess at the shape, set against the facts once the
// curve has been drawn.

#include <string>
#include <vector>

#include "CurveFacts/CurveFacts.h"

struct FactsGuess {
    // As typed; blank for no guess.
    std::string lobes;
    std::string turnsToClose;
    // "loops", "cusps", "waves" or "none" (a circle or a point); empty for no
    // guess.
    std::string kind;
};

struct GuessCheck {
    // One sentence a guess, in the order lobes, turns to close, kind.
    std::vector<std::string> lines;
    int right = 0;
    int guessed = 0;
};

// The guess against the facts (which must have a shape to be told).
GuessCheck checkGuess(const FactsGuess& guess, const CurveFacts& facts);

// The facts' own kind in the guess's words: "loops", "cusps", "waves",
// "none".
std::string kindWord(const CurveFacts& facts);
