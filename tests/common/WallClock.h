#pragma once

#include <QtGlobal>

// An upper bound on wall-clock time holds only on a quiet machine. Such bounds
// are checked in a test's separate run with the ctest label "timing" (which
// sets RC_CHECK_TIMING), so that "ctest -LE timing" and the sanitizer run
// leave them out while every other check of the same test still runs.
inline bool wallClockBoundsChecked() {
    return qEnvironmentVariableIsSet("RC_CHECK_TIMING");
}
