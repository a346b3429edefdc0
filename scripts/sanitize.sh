#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs the headless tests there. Any sanitizer report fails
# the run: the process aborts at the first one.
#
#   scripts/sanitize.sh [extra ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRC_SANITIZE=ON -DRC_BENCH=OFF \
    -Wno-dev >/dev/null
cmake --build build-asan -j"$(nproc)"

# Leak checking stays on with nothing suppressed: the tests run on the
# offscreen platform and end through main, so every leak LeakSanitizer finds
# at exit is one to look at.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"

cd build-asan
# The tests that need an X server or a compositor (labels xvfb and wayland:
# the end-to-end runs and the event storm) are left out; they drive the
# normal build, and so does the comparison with other processors, whose
# foreign builds are not sanitized. So are the wall-clock upper bounds (label
# timing): the sanitizers slow everything down several times.
ctest --output-on-failure --timeout 900 -LE 'xvfb|wayland|timing' -E '(e2e|storm|processors_same_numbers)' "$@"
