#!/usr/bin/env bash
# Builds everything with the software extended real (RC_SOFT_EXTENDED=ON)
# into build-soft/ and runs the headless tests there: the numeric suites must
# pass unchanged with the type every processor without an 80-bit long double
# uses.
#
#   scripts/soft_extended.sh [extra ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-soft -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRC_SOFT_EXTENDED=ON -DRC_BENCH=OFF \
    -Wno-dev >/dev/null
cmake --build build-soft -j"$(nproc)"

cd build-soft
# The X server tests drive the normal build; the run on other processors
# already compares against it there.
ctest --output-on-failure --timeout 900 -LE 'xvfb|wayland' -E '(e2e|storm|processors_same_numbers)' "$@"
