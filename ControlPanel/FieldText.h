#pragma once

// The panel's own text formats, independent of the locale: how a field's
// text is read as a number and how the upper y bound is written back.

#include <string>
#include <string_view>

#include "Graph2d_2006/FloatCheck.h"

struct FieldValue {
    Ext value = 0;
    // Index of the first character that breaks the format, or npos when the
    // whole text is well-formed. Nobody reports it to the user.
    std::size_t badChar = std::string_view::npos;
};

// Reads a field text at extended precision. Throws FloatError (overflow)
// when the result lies beyond the extended range.
FieldValue parseFieldText(std::string_view text);

// parseFieldText rounded to a 64-bit real; overflow throws and the caller's
// variable is left as it was.
double readField(std::string_view text);

// The upper y bound as EditY2 shows it: two decimals, or the ten-character
// exponent form from 2^120 upward.
std::string formatTwoDecimals(double value);
