// The long differential run: the software extended real against the
// processor's long double on at least ten million operations (more with an
// argument), edge operands first. Prints the count and every difference.
//
// Usage: float80_compare [OPERATIONS [SEED]]

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/support/Float80Differential.h"

int main(int argc, char** argv) {
    const unsigned long long operations =
        argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10'000'000;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const auto start = std::chrono::steady_clock::now();
    const Float80Differential::Report r = Float80Differential::run(seed, operations);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& s : r.samples) {
        std::printf("DIFFERENCE %s\n", s.c_str());
    }
    std::printf("compared %llu operations (seed %llu) in %.2f s: %llu differences\n",
                static_cast<unsigned long long>(r.operations), seed, seconds,
                static_cast<unsigned long long>(r.differences));
    return r.differences == 0 ? 0 : 1;
}
