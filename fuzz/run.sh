#!/usr/bin/env bash
# Builds the fuzz targets and runs each for the given number of seconds
# (30 by default). Any crash, sanitizer report or failed check fails the run;
# the input that caused it is left in build-fuzz/artifacts/.
#
#   fuzz/run.sh [seconds] [target...]
#
# Without targets, every one runs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(fuzz_fieldtext fuzz_format fuzz_real48 fuzz_settingstext fuzz_picture
             fuzz_commandline fuzz_exactfield fuzz_factsjson)
fi

fuzz/build.sh

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"

status=0
for target in "${targets[@]}"; do
    # New inputs go to a corpus of the build's own; the seeds stay as they are.
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus" build-fuzz/artifacts
    options=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1
             -artifact_prefix="build-fuzz/artifacts/$target-")
    case $target in
    fuzz_fieldtext)
        # Long enough for a mantissa of more digits than the extended range holds.
        options+=(-max_len=6000 -dict=fuzz/fieldtext.dict) ;;
    fuzz_exactfield)
        options+=(-max_len=6000 -dict=fuzz/fieldtext.dict) ;;
    fuzz_settingstext)
        options+=(-max_len=4096 -dict=fuzz/settingstext.dict) ;;
    fuzz_commandline)
        options+=(-max_len=4096 -dict=fuzz/commandline.dict) ;;
    fuzz_factsjson)
        options+=(-max_len=4096 -dict=fuzz/factsjson.dict) ;;
    fuzz_picture)
        # Room for the program's own pictures; and the reader's memory bounds
        # checked: no input may make it ask for more than this at once.
        options+=(-max_len=65536 -dict=fuzz/picture.dict -malloc_limit_mb=256) ;;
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
