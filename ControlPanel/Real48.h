#pragma once

// The 6-byte real the speed is kept in: byte 0 the exponent (bias 129, 0 for
// the value zero), bytes 1..5 the 39 fraction bits least significant first,
// the sign in the top bit of byte 5.

#include <array>
#include <cstdint>

#include "Graph2d_2006/FloatCheck.h"

class Real48 {
public:
    Real48() = default;

    // Rounds the significand to 40 bits, a first dropped bit of 1 rounding
    // the magnitude up. Throws FloatError (overflow) from 2^127 upward;
    // magnitudes below 2^-128 become zero.
    static Real48 fromExtended(Ext value);
    static Real48 fromBytes(const std::array<std::uint8_t, 6>& bytes);

    // Exact.
    Ext toExtended() const;
    const std::array<std::uint8_t, 6>& bytes() const { return m_bytes; }

    friend bool operator==(const Real48&, const Real48&) = default;

private:
    std::array<std::uint8_t, 6> m_bytes{};
};
