#!/bin/bash
# What --facts says the picture will not show, against the picture itself:
# each row renders a run, counts the trace's pixels (RGB 0, 50, 50, drawn by
# inverting) and compares them with the same curve drawn exactly once, scaled
# by the part the facts say stays.
#
# Usage: facts_vs_render.sh PATH/TO/rolling-circle SOURCE_DIR
set -u
prog=${1:?usage: facts_vs_render.sh PATH/TO/rolling-circle SOURCE_DIR}
src=${2:?usage: facts_vs_render.sh PATH/TO/rolling-circle SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
declare -A once_pixels

trace_pixels() {
    "$prog" "$@" --render "$work/x.png" || return 1
    python3 "$src/tests/support/png_colour_count.py" 0,50,50 "$work/x.png"
}

# once: the turns of one closed curve; turns: the run; erased: --facts'
# "erased" ("null" for nothing); kept: the part of the curve that stays, in
# percent (for "broken", a loose range is all there is to say).
check() {
    local once=$1 turns=$2 erased=$3 kept=$4
    shift 4
    local got whole count
    got=$("$prog" --facts "$@" --turns "$turns" |
        python3 -c 'import json, sys; print(json.dumps(json.load(sys.stdin)["erased"]).strip("\""))')
    local key="$* --turns $once"
    [ -n "${once_pixels[$key]:-}" ] || once_pixels[$key]=$(trace_pixels "$@" --turns "$once")
    whole=${once_pixels[$key]}
    count=$(trace_pixels "$@" --turns "$turns")
    local low=$((whole * kept / 100 - whole / 50)) high=$((whole * kept / 100 + whole / 50 + 3))
    if [ "$erased" = broken ]; then
        low=$((whole / 5))
        high=$((whole * 4 / 5))
    fi
    if [ "$got" != "$erased" ] || [ "$count" -lt "$low" ] || [ "$count" -gt "$high" ]; then
        echo "FAIL: $* --turns $turns: erased $got (want $erased), $count trace pixels" \
            "(want $low..$high of $whole)"
        failures=$((failures + 1))
    else
        echo "ok: $* --turns $turns: erased $got, $count of $whole trace pixels"
    fi
}

check 2 4 all 0 -R 16 -r 6.4
check 2 5 part 50 -R 16 -r 6.4
check 2 6 null 100 -R 16 -r 6.4
check 1 1.25 part 75 -R 16 -r 4
check 1 2 all 0 -R 15 -r 5 --inside
check 1 2 all 0 -R 16 -r 4 --pen 0
check 2 4 all 0 -R 14 -r 4 --speed 0.7
check 2 4 broken 0 -R 16 -r 6.4 --speed 3

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
