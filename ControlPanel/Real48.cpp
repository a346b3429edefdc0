/*
 * Packs an extended value into six bytes and unpacks it again. Packing refuses what has no finite
 * value, rounds the significand to 40 bits, then checks the exponent range and stores the fraction
 * without its leading 1, which unpacking puts back.
 */
#include "ControlPanel/Real48.h"

namespace {

constexpr int kExponentBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionBits;
constexpr std::uint8_t kSignBit = 0x80;

} // namespace

Real48 Real48::fromExtended(Ext value) {
    // Only a NaN differs from itself; below, an infinity minus itself is a NaN and so not 0.
    if (value != value) {
        raiseFloatError(FloatError::Kind::InvalidOperation);
    }
    if (value - value != 0) {
        raiseFloatError(FloatError::Kind::Overflow);
    }
    Real48 r;
    if (value == 0) {
        return r;
    }
    const bool negative = value < 0;
    int exponent = 0;
    const Ext fraction = ext::frexp(negative ? -value : value, &exponent);
    // fraction is in [1/2, 1): scaled by 2^64 it is the 64-bit significand,
    // exactly, and |value| = significand x 2^(exponent - 64).
    const auto significand = static_cast<std::uint64_t>(ext::ldexp(fraction, 64));
    std::uint64_t kept = significand >> 24;
    if ((significand >> 23) & 1) {
        ++kept;
        // Forty one bits plus the rounding carry make 2^40, one bit too many: the significand
        // becomes 2^39 and the exponent grows by one.
        if (kept == kHiddenBit << 1) {
            kept = kHiddenBit;
            ++exponent;
        }
    }
    // The rounded magnitude lies in [2^(exponent-1), 2^exponent).
    const int biased = exponent - 1 + kExponentBias;
    // Tested after rounding, so a carry counts. For 1.0, frexp gives 1/2 and exponent 1, hence a
    // biased exponent of 129 and a zero fraction.
    if (biased < 1) {
        return r;
    }
    if (biased > 255) {
        raiseFloatError(FloatError::Kind::Overflow);
    }
    const std::uint64_t stored = kept - kHiddenBit;
    r.m_bytes[0] = static_cast<std::uint8_t>(biased);
    for (int i = 1; i <= 5; ++i) {
        r.m_bytes[i] = static_cast<std::uint8_t>(stored >> (8 * (i - 1)));
    }
    // The fraction has 39 bits, so byte 5 holds seven and its top bit is free.
    if (negative) {
        r.m_bytes[5] |= kSignBit;
    }
    return r;
}

Real48 Real48::fromBytes(const std::array<std::uint8_t, 6>& bytes) {
    Real48 r;
    r.m_bytes = bytes;
    return r;
}

Ext Real48::toExtended() const {
    // Zero whatever the other bytes hold, sign included.
    if (m_bytes[0] == 0) {
        return 0;
    }
    std::uint64_t stored = m_bytes[5] & ~kSignBit;
    for (int i = 4; i >= 1; --i) {
        stored = (stored << 8) | m_bytes[i];
    }
    // 40 significant bits, far inside the extended format: exact.
    const Ext magnitude = ext::ldexp(static_cast<Ext>(kHiddenBit | stored),
                                     m_bytes[0] - kExponentBias - kFractionBits);
    return (m_bytes[5] & kSignBit) ? -magnitude : magnitude;
}
