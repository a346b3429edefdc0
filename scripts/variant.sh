#!/usr/bin/env bash
# Builds everything as one of the build variants, in a folder of its own, and
# runs the headless tests there:
#
#   sanitize        AddressSanitizer and UndefinedBehaviorSanitizer
#                   (RC_SANITIZE=ON) in build-asan/. Any sanitizer report
#                   fails the run: the process aborts at the first one.
#   soft-extended   the software extended real (RC_SOFT_EXTENDED=ON) in
#                   build-soft/: the numeric suites must pass unchanged with
#                   the type every processor without an 80-bit long double
#                   uses.
#
#   scripts/variant.sh sanitize|soft-extended [extra ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

variant=${1:-}
shift || true
# The tests that need an X server or a compositor (labels xvfb and wayland:
# the end-to-end runs and the event storm) are left out of every variant;
# they drive the normal build, and so does the comparison with other
# processors, which already runs the software extended real and whose
# foreign builds are not sanitized.
skip_labels='xvfb|wayland'
case $variant in
sanitize)
    build="build-asan"
    option=-DRC_SANITIZE=ON
    # So are the wall-clock upper bounds (label timing): the sanitizers slow
    # everything down several times.
    skip_labels='xvfb|wayland|timing'
    # Leak checking stays on with nothing suppressed: the tests run on the
    # offscreen platform and end through main, so every leak LeakSanitizer
    # finds at exit is one to look at.
    export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
    export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
    ;;
soft-extended)
    build="build-soft"
    option=-DRC_SOFT_EXTENDED=ON
    ;;
*)
    echo "usage: scripts/variant.sh sanitize|soft-extended [extra ctest arguments]" >&2
    exit 2
    ;;
esac

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$option" -DRC_BENCH=OFF -Wno-dev >/dev/null
cmake --build "$build" -j"$(nproc)"

cd "$build"
ctest --output-on-failure --timeout 900 -j"$(nproc)" -LE "$skip_labels" -E '(e2e|storm|processors_same_numbers)' "$@"
