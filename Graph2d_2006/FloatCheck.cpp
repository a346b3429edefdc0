/*
 * Throws each arithmetic failure with the fixed message for its kind, and rounds extended values
 * to pixels under the same rule.
 */
#include "Graph2d_2006/FloatCheck.h"

FloatError::FloatError(Kind kind) : std::runtime_error(messageFor(kind)), m_kind(kind) {}

const char* FloatError::messageFor(Kind kind) {
    switch (kind) {
    case Kind::DivisionByZero:
        return "Floating point division by zero";
    case Kind::InvalidOperation:
        return "Invalid floating point operation";
    case Kind::Overflow:
        return "Floating point overflow";
    }
    return "Invalid floating point operation";
}

void raiseFloatError(FloatError::Kind kind) {
    throw FloatError(kind);
}

// Halves go to even, so the bounds differ: 2147483647.5 would become 2147483648, which does not
// fit, while -2147483648.5 becomes -2147483648, which does.
std::int32_t roundToPixel(Ext x) {
    // The comparison also rejects not-a-numbers.
    if (!(x < Ext(2147483647.5) && x >= Ext(-2147483648.5))) {
        raiseFloatError(FloatError::Kind::InvalidOperation);
    }
    return static_cast<std::int32_t>(ext::nearbyint(x));
}
