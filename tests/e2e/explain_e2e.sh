#!/usr/bin/env bash
# The explaining layer in the real windows on a private X server: F4 during a
# run lays it over the plane (the contact point and the counter show), F5
# holds the run and the layer with it, F6 moves both one step, F4 takes the
# layer off again (the plane's own picture comes back), and with the layer on
# again the run ends with the picture --explain --render draws.
# Usage: explain_e2e.sh PATH/TO/rolling-circle
#
# Every wait polls until it holds or its time runs out; the one fixed span is
# the second the held plane is watched for, which is what is being checked.
# shellcheck disable=SC2317
set -u

# shellcheck source=SCRIPTDIR/../../scripts/lib/windows.sh
source "$(dirname "$0")/../../scripts/lib/windows.sh"
e2e_start "${1:?usage: explain_e2e.sh PATH/TO/rolling-circle}" explain

finish() { e2e_finish "explain e2e"; }

# Two turns: 640 steps at 20 ms, long enough to catch the run under way on a
# loaded machine.
options=(--turns 2)
"$prog" "${options[@]}" --explain --render "$work/explained.png" 2>"$work/render.log" ||
    { check "--explain --render writes the run's picture" false; finish; }
explained=$(png_digest "$work/explained.png")

e2e_open "${options[@]}"
# The layer's own colours on the screen: the contact point's crimson and the
# counter's black text at the top left; the plane draws neither.
layer_pixels() {
    import -window root -crop "600x600+$qx+$qy" +repage "$work/shot.png" 2>/dev/null &&
        convert "$work/shot.png" -depth 8 txt:- | grep -c -i -e '#C8005A' -e '#000000'
}
layer_shows() { [ "$(layer_pixels)" -gt 50 ]; }
layer_gone() { [ "$(layer_pixels)" -eq 0 ]; }
changed_from() { now=$(plane_digest) && [ "$now" != "$1" ]; }
unchanged_for() {
    local end=$((SECONDS + $1)) got
    while [ "$SECONDS" -lt "$end" ]; do
        got=$(plane_digest) || return 1
        [ "$got" = "$2" ] || { echo "the plane changed while held"; return 1; }
        sleep 0.1
    done
}

panel_click setting
setup=""
wait_for 10 settled && setup=$now
check "Setting draws the set-up picture" test -n "$setup"
check "no layer before F4" layer_gone

panel_click start # the panel keeps the keyboard
check "the run gets under way" wait_for 15 changed_from "$setup"
xdotool key F4
check "F4 lays the layer over the plane during the run" wait_for 5 layer_shows

xdotool key F5
held=""
wait_for 5 settled && held=$now
check "F5 holds the wheel" test -n "$held"
check "the held plane stays unchanged, layer and all" unchanged_for 2 "$held"
check "the layer stays while held" layer_shows

xdotool key F6
check "F6 rolls one step: the plane changes" wait_for 5 changed_from "$held"
stepped=""
wait_for 5 settled && stepped=$now
check "the layer stays after the step" layer_shows

xdotool key F4
check "F4 again takes the layer off" wait_for 5 layer_gone

xdotool key F4 F5
check "F4 and F5: the layer back, the run going on" wait_for 5 changed_from "$stepped"
ends_explained() { now=$(plane_digest) && [ "$now" = "$explained" ]; }
if ! check "the run ends with the picture of --explain --render" \
    wait_for -i 0.3 90 ends_explained; then
    import -window root -crop "600x600+$qx+$qy" +repage "$work/end.png" 2>/dev/null
    echo "    differs from --explain --render in $(compare -metric AE "$work/end.png" "$work/explained.png" null: 2>&1) pixels"
fi

xpix close "$plane" >/dev/null
ended() { ended_with 0 10 || { cat "$work/program.log"; return 1; }; }
check "closing the plane ends the program with status 0" ended
finish
