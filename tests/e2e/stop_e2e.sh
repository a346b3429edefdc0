#!/usr/bin/env bash
# Ending runs in the real windows on a private X server: Escape during a run
# stops it (the plane then stays as it is while the timer goes on ticking),
# Ctrl+Return does Setting and Start from there, F7 finishes that run at once
# with the picture of a run waited out, the same pixels as --render's, and the
# program still ends with status 0 when the plane is closed. A long course
# being finished shows its progress and stops at Escape.
# Usage: stop_e2e.sh PATH/TO/rolling-circle
#
# Every wait polls until it holds or its time runs out; the one fixed span is
# the two seconds the stopped plane is watched for, which is what is being
# checked.
# shellcheck disable=SC2317
set -u

# shellcheck source=SCRIPTDIR/../../scripts/lib/windows.sh
source "$(dirname "$0")/../../scripts/lib/windows.sh"
e2e_start "${1:?usage: stop_e2e.sh PATH/TO/rolling-circle}" stop

finish() { e2e_finish "stop e2e"; }

# Three turns: 960 steps at 20 ms, nearly 20 s waited out; F7 must end it
# far sooner.
options=(--turns 3)
"$prog" "${options[@]}" --render "$work/waited.png" 2>"$work/render.log" ||
    { check "--render writes the waited run's picture" false; finish; }
waited=$(png_digest "$work/waited.png")

e2e_open "${options[@]}"

unchanged_for() {
    local end=$((SECONDS + $1)) got
    while [ "$SECONDS" -lt "$end" ]; do
        got=$(plane_digest) || return 1
        [ "$got" = "$2" ] || { echo "the plane changed after the stop"; return 1; }
        sleep 0.1
    done
}
changed_from() { now=$(plane_digest) && [ "$now" != "$1" ]; }

panel_click setting
setup=""
wait_for 10 settled && setup=$now
check "Setting draws the set-up picture" test -n "$setup"

panel_click start # the panel keeps the keyboard
check "the run gets under way" wait_for 15 changed_from "$setup"
xdotool key Escape
stopped=""
wait_for 5 settled && stopped=$now
check "Escape stops the run" test -n "$stopped"
check "the stopped run is not at its end" test "$stopped" != "$waited"
check "the plane stays unchanged for two seconds after the stop" unchanged_for 2 "$stopped"

xdotool key ctrl+Return
check "Ctrl+Return does Setting and Start: the plane changes" wait_for 5 changed_from "$stopped"
started_at=$SECONDS
xdotool key F7
ends_waited() { now=$(plane_digest) && [ "$now" = "$waited" ]; }
if ! check "F7 finishes the run with the picture of one waited out (--render's)" \
    wait_for -i 0.2 15 ends_waited; then
    import -window root -crop "600x600+$qx+$qy" +repage "$work/end.png" 2>/dev/null
    echo "    differs from --render in $(compare -metric AE "$work/end.png" "$work/waited.png" null: 2>&1) pixels"
fi
check "F7 ends the run well before the 20 s it would take" test $((SECONDS - started_at)) -lt 12

# A long course finished: the plane shows the run coming along meanwhile,
# and Escape stops the finishing run too. 3000 turns take Finish some ten
# seconds, at the render's speed.
panel_fill turns 3000
xdotool key ctrl+Return
check "Ctrl+Return starts the long course" wait_for 5 changed_from "$waited"
xdotool key F7
first=$(plane_digest)
check "the plane shows the finishing run coming along" wait_for -i 0.1 5 changed_from "$first"
second=$now
check "and again" wait_for -i 0.1 5 changed_from "$second"
xdotool key Escape
stopped=""
wait_for 5 settled && stopped=$now
check "Escape stops the finishing run" test -n "$stopped"
check "the plane stays unchanged for two seconds after that stop" unchanged_for 2 "$stopped"

xpix close "$plane" >/dev/null
ended() { ended_with 0 10 || { cat "$work/program.log"; return 1; }; }
check "closing the plane ends the program with status 0" ended
finish
