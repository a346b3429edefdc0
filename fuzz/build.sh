#!/usr/bin/env bash
# Builds the libFuzzer targets into build-fuzz/. Kept apart from the CMake
# build so that the normal build needs no clang.
set -euo pipefail
cd "$(dirname "$0")/.."

CXX=${FUZZ_CXX:-clang++}
out=build-fuzz
mkdir -p "$out"

flags=(-std=c++20 -g -O1 -Wall -Wextra -ffp-contract=off -fno-omit-frame-pointer
       -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I.)
core=(Extended/Float80.cpp ControlPanel/FieldText.cpp ControlPanel/Real48.cpp Graph2d_2006/FloatCheck.cpp)

build() {
    local target=$1
    "$CXX" "${flags[@]}" "fuzz/$target.cpp" "${core[@]}" -o "$out/$target"
}

for target in fuzz_fieldtext fuzz_format fuzz_real48; do
    build "$target" &
done
status=0
for job in $(jobs -p); do
    wait "$job" || status=1
done
exit $status
