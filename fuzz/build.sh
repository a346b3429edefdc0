#!/usr/bin/env bash
# Builds the libFuzzer targets into build-fuzz/fuzz/: a build folder of its
# own, configured with clang and RC_FUZZ, so that the normal build needs no
# clang and the library the targets link is instrumented like them.
set -euo pipefail
cd "$(dirname "$0")/.."

out=build-fuzz
if [ ! -f "$out/CMakeCache.txt" ]; then
    CC=${FUZZ_CC:-clang} CXX=${FUZZ_CXX:-clang++} \
        cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRC_FUZZ=ON \
        -DBUILD_TESTING=OFF -DRC_BENCH=OFF -Wno-dev >/dev/null
fi
if ! cmake --build "$out" -j"$(( $(nproc) < 2 ? $(nproc) : 2 ))" --target fuzz_fieldtext fuzz_format fuzz_real48 \
    fuzz_settingstext fuzz_picture fuzz_commandline fuzz_exactfield fuzz_factsjson \
    >"$out/build.log" 2>&1; then
    cat "$out/build.log" >&2
    exit 1
fi
