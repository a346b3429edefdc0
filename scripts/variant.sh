#!/usr/bin/env bash
# Builds everything as one of the build variants, in a folder of its own, and
# runs the headless tests there; the configure, build and test presets of the
# same name (CMakePresets.json) say how:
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
#
# The test presets leave out the tests of the real windows (label window:
# the end-to-end runs and the event storm) and of the page (label web: it
# runs the one site scripts/web.sh builds, whatever the variant); they drive
# the normal build, and so does the comparison with other processors, which
# already runs the software extended real and whose foreign builds are not
# sanitized. The sanitized run also leaves out the wall-clock upper bounds
# (label timing): the sanitizers slow everything down several times. Its leak
# checking stays on with nothing suppressed: the tests run on the offscreen
# platform and end through main, so every leak LeakSanitizer finds at exit is
# one to look at.
set -euo pipefail
cd "$(dirname "$0")/.."

variant=${1:-}
shift || true
case $variant in
sanitize | soft-extended) ;;
*)
    echo "usage: scripts/variant.sh sanitize|soft-extended [extra ctest arguments]" >&2
    exit 2
    ;;
esac

cmake --preset "$variant" >/dev/null
cmake --build --preset "$variant" -j"$(nproc)"
ctest --preset "$variant" -j"$(nproc)" "$@"
