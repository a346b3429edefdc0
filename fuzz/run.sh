#!/usr/bin/env bash
# Builds the fuzz targets and runs each for the given number of seconds
# (30 by default). Any crash, sanitizer report or failed check fails the run;
# the input that caused it is left in build-fuzz/artifacts/.
#
#   fuzz/run.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

fuzz/build.sh

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"

status=0
for target in fuzz_fieldtext fuzz_format fuzz_real48; do
    # New inputs go to a corpus of the build's own; the seeds stay as they are.
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus" build-fuzz/artifacts
    options=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1
             -artifact_prefix="build-fuzz/artifacts/$target-")
    case $target in
    fuzz_fieldtext)
        # Long enough for a mantissa of more digits than the extended range holds.
        options+=(-max_len=6000 -dict=fuzz/fieldtext.dict) ;;
    esac
    echo "== $target, ${seconds}s"
    if ! "build-fuzz/fuzz/$target" "${options[@]}" "$corpus" "fuzz/corpus/$target" \
        > "build-fuzz/$target.log" 2>&1; then
        echo "$target FAILED; its log:" >&2
        tail -n 60 "build-fuzz/$target.log" >&2
        status=1
    else
        grep -E '^(stat::number_of_executed_units|Done)' "build-fuzz/$target.log" || true
    fi
done
exit $status
