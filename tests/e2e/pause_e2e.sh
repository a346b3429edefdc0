#!/usr/bin/env bash
# Holding a run in the real windows on a private X server: F5 during a run
# holds the wheel (the plane stays as it is for a second while the timer goes
# on ticking), F6 rolls one step, F5 lets the run go on, and the run ends with
# the picture of a run never held, the same pixels as --render's.
# Usage: pause_e2e.sh PATH/TO/rolling-circle
#
# Every wait polls until it holds or its time runs out; the one fixed span is
# the second the held plane is watched for, which is what is being checked.
# shellcheck disable=SC2317
set -u

# shellcheck source=SCRIPTDIR/../../scripts/lib/windows.sh
source "$(dirname "$0")/../../scripts/lib/windows.sh"
e2e_start "${1:?usage: pause_e2e.sh PATH/TO/rolling-circle}" pause

finish() { e2e_finish "pause e2e"; }

# Three turns: 960 steps at 20 ms, long enough to catch the run under way on
# a loaded machine.
options=(--turns 3)
"$prog" "${options[@]}" --render "$work/unheld.png" 2>"$work/render.log" ||
    { check "--render writes the unheld run's picture" false; finish; }
unheld=$(png_digest "$work/unheld.png")

e2e_open "${options[@]}"

panel_click setting
setup=""
wait_for 10 settled && setup=$now
check "Setting draws the set-up picture" test -n "$setup"

panel_click start # the panel keeps the keyboard
changed_from() { now=$(plane_digest) && [ "$now" != "$1" ]; }
check "the run gets under way" wait_for 15 changed_from "$setup"
xdotool key F5

# Held: once the last repaint is in, the plane stays as it is.
held=""
wait_for 5 settled && held=$now
unchanged_for() {
    local end=$((SECONDS + $1)) got
    while [ "$SECONDS" -lt "$end" ]; do
        got=$(plane_digest) || return 1
        [ "$got" = "$2" ] || { echo "the plane changed while held"; return 1; }
        sleep 0.1
    done
}
check "F5 holds the wheel" test -n "$held"
check "the held run is not at its end" test "$held" != "$unheld"
check "the plane stays unchanged for a second while held" unchanged_for 2 "$held"

xdotool key F6
check "F6 rolls one step: the plane changes" wait_for 5 changed_from "$held"
stepped=""
wait_for 5 settled && stepped=$now
check "after the step the wheel is held again" unchanged_for 2 "$stepped"

xdotool key F5
check "F5 again: the run goes on" wait_for 5 changed_from "$stepped"
# The rest of the 960 steps at the timer's pace.
ends_unheld() { now=$(plane_digest) && [ "$now" = "$unheld" ]; }
if ! check "the run ends with the picture of an unheld run (--render's)" \
    wait_for -i 0.3 90 ends_unheld; then
    import -window root -crop "600x600+$qx+$qy" +repage "$work/end.png" 2>/dev/null
    echo "    differs from --render in $(compare -metric AE "$work/end.png" "$work/unheld.png" null: 2>&1) pixels"
fi

xpix close "$plane" >/dev/null
ended() { ended_with 0 10 || { cat "$work/program.log"; return 1; }; }
check "closing the plane ends the program with status 0" ended
finish
