#!/usr/bin/env bash
# Builds the libFuzzer targets into build-fuzz/fuzz/: a build folder of its
# own, configured with clang and RC_FUZZ, so that the normal build needs no
# clang and the library the targets link is instrumented like them.
set -euo pipefail
cd "$(dirname "$0")/.."

out=build-fuzz
if [ ! -f "$out/CMakeCache.txt" ]; then
    # The preset "fuzz" (CMakePresets.json); FUZZ_CC and FUZZ_CXX name other
    # clang compilers.
    compilers=()
    [ -z "${FUZZ_CC:-}" ] || compilers+=(-DCMAKE_C_COMPILER="$FUZZ_CC")
    [ -z "${FUZZ_CXX:-}" ] || compilers+=(-DCMAKE_CXX_COMPILER="$FUZZ_CXX")
    cmake --preset fuzz "${compilers[@]}" >/dev/null
fi
if ! cmake --build --preset fuzz -j"$(( $(nproc) < 2 ? $(nproc) : 2 ))" >"$out/build.log" 2>&1; then
    cat "$out/build.log" >&2
    exit 1
fi
