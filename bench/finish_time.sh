#!/usr/bin/env bash
# How long Finish (F7) takes on a long course in the real windows, against
# --render's time for the same picture. A fresh private X server; the program
# with No of Turn = TURNS, Setting, Start, F7 a second later, then the plane
# watched until it shows --render's picture. Printed: both times in seconds.
#
# Usage: bench/finish_time.sh PATH/TO/rolling-circle [TURNS]   (default 1000)
set -u

# shellcheck source=SCRIPTDIR/../scripts/lib/windows.sh
source "$(dirname "$0")/../scripts/lib/windows.sh"
e2e_start "${1:?usage: finish_time.sh PATH/TO/rolling-circle [TURNS]}" finish
turns=${2:-1000}

t0=$(date +%s.%N)
"$prog" --turns "$turns" --render "$work/waited.png" 2>/dev/null || give_up "--render failed"
render=$(echo "$(date +%s.%N) - $t0" | bc)
waited=$(png_digest "$work/waited.png")

"$prog" --turns "$turns" >/dev/null 2>&1 &
app_pid=$!
panel=$(window_id 'Control panel') || give_up "no panel"
plane=$(window_id 'Rolling the Circle on the Circle') || give_up "no plane"
read -r qx qy < <(origin "$plane")
panel_click setting
sleep 1
panel_click start
sleep 1
t0=$(date +%s.%N)
xdotool key F7
at_end() { [ "$(xpix digest "$qx" "$qy" 600 600)" = "$waited" ]; }
wait_for -i 0.1 600 at_end || give_up "the plane never showed --render's picture"
finish=$(echo "$(date +%s.%N) - $t0" | bc)
xpix close "$plane" >/dev/null
echo "turns $turns: F7 to the final picture ${finish} s, --render ${render} s"
