#pragma once

// A field's value as the exact decimal the user typed, where the panel itself
// only ever sees it rounded to a 64-bit real. The panel's text rule decides
// what the text means (FieldText's scanFieldText), so a malformed text counts
// here exactly as it counts there.

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

struct ExactField {
    // Empty when the text reads; otherwise the failure the panel would show
    // when "Setting" reads it ("Floating point overflow").
    std::string failure;
    mpq_class value;
    // The text stands for a number too close to zero for a 64-bit real: the
    // panel reads it as 0, and so does everything here.
    bool underflow = false;
    // The text breaks the rule and is worth only its leading digits.
    bool malformed = false;

    bool reads() const { return failure.empty(); }
};

ExactField readExactField(std::string_view text);

// A 64-bit count as a GMP integer. Where unsigned long is 32 bits
// (WebAssembly), GMP has no conversion from it and takes its digits.
inline mpz_class exactCount(std::uint64_t n) {
    if constexpr (sizeof(unsigned long) >= sizeof(std::uint64_t)) {
        return mpz_class(static_cast<unsigned long>(n));
    } else {
        return mpz_class(std::to_string(n));
    }
}
