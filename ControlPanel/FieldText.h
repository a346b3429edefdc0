#pragma once

// The panel's own text formats, independent of the locale: how a field's
// text is read as a number and how the upper y bound is written back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Graph2d_2006/FloatCheck.h"

struct FieldValue {
    Ext value = 0;
    // Index of the first character that breaks the format, or npos when the
    // whole text is well-formed. Nobody reports it to the user.
    std::size_t badChar = std::string_view::npos;
};

// The decimal number a field text stands for, before any rounding: the value
// is (negative ? -1 : 1) x digits x 10^scale. A malformed text stands for the
// integer of the mantissa digits read before the fault, with neither sign nor
// scale (negative false, scale 0). Both the panel's reading and the exact
// curve facts start from this, so they cannot disagree about a text.
struct FieldDecimal {
    bool negative = false;
    // The mantissa digits as typed, fraction digits included, leading zeros
    // kept; empty when the text has none.
    std::string digits;
    // The exponent less the number of fraction digits. An exponent beyond
    // any that can matter is clamped (to 10^15) before the subtraction.
    std::int64_t scale = 0;
    // As in FieldValue.
    std::size_t badChar = std::string_view::npos;

    bool wellFormed() const { return badChar == std::string_view::npos; }
};

// What the rule makes of a text it reads only in part: the integer of the
// mantissa digits before the fault, as decimal digits without leading zeros
// ("30" for "-30 "), and the index of the character the reading stops at
// (the size of the text when it ends too soon, as "1e" does). The value is
// exact: the panel stores it rounded like any other.
struct PartReading {
    std::string readAs;
    std::size_t stopsAt = 0;
};

// Splits a field text into its decimal pieces; never fails.
FieldDecimal scanFieldText(std::string_view text);

// How a malformed text is read; none for a text read whole.
std::optional<PartReading> partReading(std::string_view text);

// Reads a field text at extended precision. Throws FloatError (overflow)
// when the result lies beyond the extended range.
FieldValue parseFieldText(std::string_view text);

// parseFieldText rounded to a 64-bit real; overflow throws and the caller's
// variable is left as it was.
double readField(std::string_view text);

// The upper y bound as EditY2 shows it: two decimals, or the ten-character
// exponent form from 2^120 upward.
std::string formatTwoDecimals(double value);
