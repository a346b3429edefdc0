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
# shellcheck source=SCRIPTDIR/../scripts/lib/exit.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/exit.sh"
rc_at_exit rm -rf "$work"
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

# What drawing the run finds beyond the passes, against renders of the same
# settings as they are and with every line kept: the trace's pixels the
# facts count are the kept render's, those they keep the other's (give or
# take a crossing), and the fixed circle is hidden in the render where they
# say so. erased as above; where: --facts' "erasedWhere" joined by commas;
# the fixed circle's centre and radius in pixels follow from the window
# -half..half and R. The window is given in every row.
check_drawing() {
    local erased=$1 where=$2 half=$3 bigR=$4
    shift 4
    local facts got
    facts=$("$prog" --facts "$@") || { echo "FAIL: --facts $*"; failures=$((failures + 1)); return; }
    got=$(python3 -c 'import json, sys
o = json.loads(sys.argv[1]); d = o["drawing"] or {}
print(json.dumps(o["erased"]).strip("\""), ",".join(o["erasedWhere"]) or "-",
      d.get("tracePixels", -1), d.get("lostPixels", -1))' "$facts")
    read -r got_erased got_where trace lost <<<"$got"
    local inverted kept hidden
    inverted=$(trace_pixels "$@")
    kept=$(trace_pixels "$@" --solid)
    "$prog" "$@" --render "$work/c.png"
    hidden=$(python3 "$src/tests/support/png_circle_hidden.py" 300 300 \
        "$(python3 -c "print(300 * $bigR / $half)")" "$work/c.png")
    local hidden_ok=1
    if [[ ",$where," == *,fixedCircle,* ]]; then
        python3 -c "import sys; sys.exit($hidden > 0.5)" && hidden_ok=0
    else
        python3 -c "import sys; sys.exit($hidden < 0.02)" && hidden_ok=0
    fi
    if [ "$got_erased" != "$erased" ] || [ "$got_where" != "$where" ] || [ "$trace" != "$kept" ] ||
        [ "$inverted" -lt $((trace - lost)) ] || [ "$inverted" -gt $((trace - lost + 3)) ] ||
        [ "$hidden_ok" -ne 1 ]; then
        echo "FAIL: $*: erased $got_erased at $got_where (want $erased at $where)," \
            "facts $trace trace pixels, $lost lost; renders $kept kept, $inverted inverted;" \
            "fixed circle hidden $hidden"
        failures=$((failures + 1))
    else
        echo "ok: $*: erased $got_erased at $got_where, $inverted of $kept trace pixels," \
            "fixed circle hidden $hidden"
    fi
}

w22=(--x1 -22 --x2 22 --y1 -22)
w20=(--x1 -20 --x2 20 --y1 -20)
check_drawing all wholeCurve 22 20 -R 20 -r 10 --pen 1 --inside "${w22[@]}"
check_drawing part cusps 20 18 --example deltoid
check_drawing part cusps 22 20 --example astroid
check_drawing part cusps 22 20 --example star-5
check_drawing null - 20 18 --example deltoid --solid
check_drawing null - 20 6 --example cardioid
check_drawing part fixedCircle 5 2 -R 2 -r 3 --inside --x1 -5 --x2 5 --y1 -5
check_drawing part stretches 30 16 -R 16 -r 6.4 --turns 5
check_drawing all wholeCurve 20 18 -R 18 -r 6 --inside "${w20[@]}" --turns 2

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
