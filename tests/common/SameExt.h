#pragma once

// Shared by the test suites and the fuzz targets.

#include <cstring>

#include "Graph2d_2006/FloatCheck.h"

// Bitwise, so that -0 and +0 differ and nothing is compared with tolerance.
// Only the 80 bits that carry an extended value count; the padding after them
// is whatever the compiler left there.
inline bool sameExt(Ext a, Ext b) {
    return std::memcmp(&a, &b, 10) == 0;
}
