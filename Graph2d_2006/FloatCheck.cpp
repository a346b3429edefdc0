#include "Graph2d_2006/FloatCheck.h"

#include <cfenv>
#include <cmath>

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

std::int32_t roundToPixel(Ext x) {
    // The comparison also rejects not-a-numbers.
    if (!(x < 2147483647.5L && x >= -2147483648.5L)) {
        raiseFloatError(FloatError::Kind::InvalidOperation);
    }
    // nearbyint follows the current rounding mode, which is never changed
    // from round-to-nearest-even in this program.
    return static_cast<std::int32_t>(std::nearbyintl(x));
}
