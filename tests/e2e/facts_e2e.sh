#!/usr/bin/env bash
# The "Curve facts" window on a private X server: F2 opens it, its text is
# read back through the clipboard (select all, copy, xclip) and compared with
# what --facts prints for the same fields; typing into the panel updates it,
# and F2 closes it again.
# Usage: facts_e2e.sh PATH/TO/rolling-circle
#
# Every check polls until it holds or its time runs out, so a loaded machine
# only makes the run slower. On a failure the screen is kept as a PNG.
# xdotool's mousemove --sync would wait for a motion that never comes when the
# pointer is already there; the X server keeps the order of moves and clicks
# anyway.
# shellcheck disable=SC2317
set -u

# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start "${1:?usage: facts_e2e.sh PATH/TO/rolling-circle}" facts

finish() {
    echo "facts e2e: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit $?
}

# The id of the window titled exactly $1 (visible or not, as $2 says).

is_visible() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Waits until the facts window is shown ($1 =) or hidden ($1 = no).
facts_shown() {
    local deadline=$((SECONDS + 10)) id
    while :; do
        id=$(xdotool search --name '^Curve facts$' 2>/dev/null | head -n1)
        if [ "$1" = yes ]; then
            [ -n "$id" ] && is_visible "$id" && return 0
        else
            { [ -z "$id" ] || ! is_visible "$id"; } && return 0
        fi
        [ "$SECONDS" -ge "$deadline" ] && { echo "facts window shown: want $1"; return 1; }
        sleep 0.05
    done
}

# The facts window's text, through the clipboard.
facts_text() {
    local id
    id=$(window_id 'Curve facts') || return 1
    read -r x y < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} END {print x, y}')
    xdotool mousemove $((x + 40)) $((y + 40)) click 1
    xdotool key ctrl+a ctrl+c
    xclip -o -selection clipboard 2>/dev/null
}

# expect_facts WORDS...: the window's text comes to contain every one of the
# given lines (each a fixed string), within a few seconds.
expect_facts() {
    local deadline=$((SECONDS + 10)) text missing
    while :; do
        text=$(facts_text)
        missing=""
        for want in "$@"; do
            grep -qF -- "$want" <<<"$text" || missing+="  [$want]"
        done
        [ -z "$missing" ] && return 0
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "missing:$missing"
            echo "text:"
            echo "$text"
            return 1
        fi
        sleep 0.2
    done
}

# The sentences the window must show for the JSON of --facts with $@.
sentences_of_json() {
    "$prog" --facts "$@" | "$python" -c '
import json, sys
f = json.load(sys.stdin)
print({0: "No lobes", 1: "1 lobe"}.get(f["lobes"], "%s lobes" % f["lobes"]))
print("closes after %s turn" % f["turnsToClose"])
print("\"Start\" makes %s step" % f["steps"])
print("One closed curve takes %s step" % f["stepsToClose"])
if f["name"]:
    print("Special curve: %s." % f["name"])
'
}

"$prog" -R 48 -r 18 >>"$work/program.log" 2>&1 &
app_pid=$!

# Without its windows nothing else can be checked: one failure, and the end.
panel=$(window_id 'Control panel') || { check "the panel shows" false; finish; }
window_id 'Rolling the Circle on the Circle' >/dev/null || { check "the plane shows" false; finish; }
read -r px py < <(xwininfo -id "$panel" | awk '/Absolute upper-left X/ {x=$NF}
    /Absolute upper-left Y/ {y=$NF} END {print x, y}')
# The "Scale" caption: a click there takes no focus and runs no handler.
xdotool mousemove $((px + 55)) $((py + 55)) click 1

check "F2 on the panel opens the facts window" eval 'xdotool key F2 && facts_shown yes'

mapfile -t want < <(sentences_of_json -R 48 -r 18)
check "the window shows the JSON's facts for -R 48 -r 18 (${want[*]})" expect_facts "${want[@]}"
check "-R 48 -r 18: 8 lobes closing after 3 turns" \
    expect_facts "8 lobes" "closes after 3 turns" "No of Turn = 1 falls short: it draws 1/3"

# Typing into the panel: R = 3, r = 1, inside, pen 1 gives the deltoid.
fill() {
    xdotool mousemove $((px + $1 + 10)) $((py + $2 + 10)) click 1
    xdotool key ctrl+a type -- "$3"
}
fill 39 156 3
fill 39 215 1
fill 39 267 1
xdotool mousemove $((px + 40)) $((py + 195)) click 1 # "Circle out"
mapfile -t want < <(sentences_of_json -R 3 -r 1 --pen 1 --inside)
check "typing and toggling update the window to the deltoid (${want[*]})" \
    expect_facts "${want[@]}" "Inside" "Special curve: deltoid."

# "Setting" is the reference: a field typed after it is marked.
xdotool mousemove $((px + 37)) $((py + 26)) click 1
fill 104 156 2
check "a change after \"Setting\" is marked" \
    expect_facts "* No of Turn = 2 draws the closed curve 2 times." \
    "Changed since the last \"Setting\": No of Turn."

# "Start" with the fields of the last "Setting" (one turn): the window
# follows the run to its end.
xdotool mousemove $((px + 107)) $((py + 26)) click 1
check "the window shows the step and turn a run has reached" \
    expect_facts "Run: step 60, turn 1.000 of 1 reached."

plane=$(window_id 'Rolling the Circle on the Circle')
read -r qx qy < <(xwininfo -id "$plane" | awk '/Absolute upper-left X/ {x=$NF}
    /Absolute upper-left Y/ {y=$NF} END {print x, y}')
check "F2 on the plane closes the facts window" \
    eval 'xdotool mousemove $((qx + 20)) $((qy + 20)) click 1 key F2 && facts_shown no'
check "the plane's right-click menu offers \"Curve facts\"" eval '
    xdotool mousemove $((qx + 20)) $((qy + 20)) click 3 &&
    sleep 0.5 && xdotool key Down Return && facts_shown yes'

finish
