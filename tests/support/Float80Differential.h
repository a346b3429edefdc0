#pragma once

// Runs the software Float80 against the processor's 80-bit long double on the
// same operands and reports every result whose bits differ. Only meaningful
// where long double is the x87 extended format.

#include <cstdint>
#include <string>
#include <vector>

class Float80Differential {
public:
    struct Report {
        std::uint64_t operations = 0;
        std::uint64_t differences = 0;
        // Results flipped on purpose (flipEvery).
        std::uint64_t flipped = 0;
        // The first differences, one line each: operation, operands, both results.
        std::vector<std::string> samples;
    };

    // Every edge operand against every other, then random pairs drawn from
    // the seed until at least minOperations results have been compared.
    // With flipEvery = n, the lowest significand bit of every n-th software
    // result of an extended operation is flipped before the comparison, so
    // that a test can see the comparison catch a one-bit error.
    static Report run(std::uint64_t seed, std::uint64_t minOperations, std::uint64_t flipEvery = 0);
};
