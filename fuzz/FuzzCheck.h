#pragma once

// What the fuzz targets share: a failed check prints what was expected and
// aborts, which libFuzzer records as a crash together with the input.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Graph2d_2006/FloatCheck.h"
#include "tests/common/SameExt.h"

#define FUZZ_CHECK(cond, ...)                                                                      \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "%s:%d: check failed: %s\n  ", __FILE__, __LINE__, #cond);        \
            std::fprintf(stderr, __VA_ARGS__);                                                     \
            std::fprintf(stderr, "\n");                                                            \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace fuzz {

inline bool isOverflowError(const FloatError& e) {
    return e.kind() == FloatError::Kind::Overflow &&
           std::strcmp(e.what(), "Floating point overflow") == 0;
}

} // namespace fuzz
