#pragma once

// Real arithmetic as the program defines it: expressions are evaluated in
// 80-bit extended precision (Ext, see Extended/Ext.h) and rounded to a 64-bit
// real where a value is stored. Division by zero, invalid operations and
// overflow are failures, never infinities or not-a-numbers; each raises
// FloatError, which the user-interface boundary turns into the error box.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Extended/Ext.h"

class FloatError : public std::runtime_error {
public:
    enum class Kind { DivisionByZero, InvalidOperation, Overflow };

    explicit FloatError(Kind kind);
    Kind kind() const { return m_kind; }

    static const char* messageFor(Kind kind);

private:
    Kind m_kind;
};

[[noreturn]] void raiseFloatError(FloatError::Kind kind);

// a / b, failing as the floating-point unit does: x/0 is a division by zero,
// 0/0 an invalid operation, a quotient beyond the extended range an overflow.
inline Ext checkedDiv(Ext a, Ext b) {
    if (b == 0) {
        raiseFloatError(a == 0 ? FloatError::Kind::InvalidOperation
                               : FloatError::Kind::DivisionByZero);
    }
    Ext q = a / b;
    if (q - q != 0) {
        raiseFloatError(FloatError::Kind::Overflow);
    }
    return q;
}

// a * b at extended precision; only products near the extended range fail.
inline Ext checkedMul(Ext a, Ext b) {
    Ext p = a * b;
    if (p - p != 0) {
        raiseFloatError(FloatError::Kind::Overflow);
    }
    return p;
}

// Rounds an extended value to a 64-bit real, as storing it does.
inline double store(Ext x) {
    double d = static_cast<double>(x);
    if (d - d != 0) {
        raiseFloatError(x != x ? FloatError::Kind::InvalidOperation : FloatError::Kind::Overflow);
    }
    return d;
}

// The nearest 32-bit integer, halves to even; out of range is invalid.
std::int32_t roundToPixel(Ext x);
