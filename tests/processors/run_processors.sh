#!/usr/bin/env bash
# Builds the numeric driver for other processors and compares what it prints
# for the corpus with the native build's output, byte for byte:
#  - 64-bit ARM (long double is a 128-bit format there), cross-compiled with
#    Debian's aarch64 g++ and run under qemu's user-mode emulation;
#  - x86-64 with a 64-bit long double (-mlong-double-64), a third format.
# Both must pick the software extended real and print the same numbers.
# The native driver itself also runs under qemu's emulation of two older
# x86-64 processors, one with AVX but without FMA and one without either: the
# C library picks its code by such features at run time, and the numbers must
# not depend on them.
#
# Usage: run_processors.sh NATIVE_DRIVER SOURCE_DIR WORK_DIR SOURCE...
# (SOURCE: the numeric library's sources, relative to SOURCE_DIR)
set -uo pipefail

native=$1
src=$2
work=$3
shift 3
sources=()
for s in "$@"; do
    # Only the library's own sources: the build adds generated files.
    case $s in
    /* | *_autogen*) ;;
    *.cpp) sources+=("$src/$s") ;;
    esac
done
corpus=$src/tests/processors/corpus.txt
flags=(-std=c++20 -O2 -ffp-contract=off -Wall -Wextra -I"$src")
# The sines and cosines come from MPFR (on GMP), for each processor its own.
libs=(-lmpfr -lgmp)
mkdir -p "$work"

"$native" "$corpus" >"$work/native.txt" || { echo "native driver failed"; exit 1; }
echo "native: $(wc -l <"$work/native.txt") lines"

# Compares one build's output with the native one; prints the first lines
# that differ.
compare() {
    local name=$1 out=$2
    if cmp -s "$work/native.txt" "$out"; then
        echo "$name: same output as native, byte for byte"
        return 0
    fi
    echo "$name: OUTPUT DIFFERS from native:"
    diff "$work/native.txt" "$out" | head -20
    return 1
}

# Runs a driver and checks that it chose the software extended real.
run_driver() {
    local name=$1 out=$2
    shift 2
    if ! "$@" "$corpus" >"$out" 2>"$out.err"; then
        echo "$name: driver failed"; cat "$out.err"; return 1
    fi
    if ! grep -q "extended real: software" "$out.err"; then
        echo "$name: the driver did not pick the software extended real"; return 1
    fi
}

# Runs the native driver on an emulated x86-64 model and checks that the
# model lacks what it should (the driver reports the processor's features).
run_emulated() {
    local name=$1 cpu=$2 features=$3 out=$work/x86-$2.txt
    if ! qemu-x86_64 -cpu "$cpu" "$native" "$corpus" >"$out" 2>"$out.err"; then
        echo "$name: driver failed"; cat "$out.err"; return 1
    fi
    if ! grep -qx "processor: $features" "$out.err"; then
        echo "$name: the emulated processor is not the one meant ($(grep processor: "$out.err"))"
        return 1
    fi
    compare "$name" "$out"
}

status=0
skipped=()
have_arm=1
if ! command -v aarch64-linux-gnu-g++ >/dev/null || ! command -v qemu-aarch64 >/dev/null ||
    [ ! -d /usr/aarch64-linux-gnu/lib ]; then
    have_arm=0
    skipped+=("the 64-bit ARM run needs g++-aarch64-linux-gnu and qemu-user")
elif [ ! -e /usr/lib/aarch64-linux-gnu/libmpfr.so ]; then
    have_arm=0
    skipped+=("the 64-bit ARM run needs Debian's arm64 MPFR (libmpfr-dev:arm64)")
fi
have_x86_emulation=1
if [ "$(uname -m)" != x86_64 ] || ! command -v qemu-x86_64 >/dev/null; then
    have_x86_emulation=0
    skipped+=("the older x86-64 runs need an x86-64 machine and qemu-user")
fi

# The two builds side by side: each is one compiler run over a few files.
g++ "${flags[@]}" -mlong-double-64 "$src/tests/processors/numeric_driver.cpp" "${sources[@]}" \
    "${libs[@]}" -o "$work/driver-ld64" &
ld64_build=$!
if [ $have_arm -eq 1 ]; then
    aarch64-linux-gnu-g++ "${flags[@]}" "$src/tests/processors/numeric_driver.cpp" \
        "${sources[@]}" "${libs[@]}" -o "$work/driver-aarch64" &
    arm_build=$!
fi

wait $ld64_build || { echo "long double 64 build failed"; exit 1; }
run_driver "x86-64, 64-bit long double" "$work/ld64.txt" "$work/driver-ld64" &&
    compare "x86-64, 64-bit long double" "$work/ld64.txt" || status=1

if [ $have_x86_emulation -eq 1 ]; then
    run_emulated "x86-64 with AVX, without FMA (qemu -cpu SandyBridge)" SandyBridge \
        "fma=no avx=yes" || status=1
    run_emulated "x86-64 without AVX or FMA (qemu -cpu Nehalem)" Nehalem \
        "fma=no avx=no" || status=1
fi

if [ $have_arm -eq 1 ]; then
    wait "$arm_build" || { echo "aarch64 build failed"; exit 1; }
    run_driver "aarch64 under qemu" "$work/aarch64.txt" \
        qemu-aarch64 -L /usr/aarch64-linux-gnu "$work/driver-aarch64" &&
        compare "aarch64 under qemu" "$work/aarch64.txt" || status=1
fi

if [ ${#skipped[@]} -gt 0 ]; then
    printf 'SKIPPED: %s (scripts/setup.sh installs them)\n' "${skipped[@]}"
    [ $status -eq 0 ] && exit 77
fi
exit $status
