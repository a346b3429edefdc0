#!/usr/bin/env bash
# Draws the default curve with the program under a private Xvfb and saves the
# drawing plane, after a finished run, as docs/default-curve.png. Fails,
# saving nothing, when a window, the set-up or the run's end does not show in
# time.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/default-curve.png}

# shellcheck source=SCRIPTDIR/lib/windows.sh
source scripts/lib/windows.sh
e2e_start build/rolling-circle screenshot

"$prog" >"$work/program.log" 2>&1 &
app_pid=$!
wait_for 20 both_windows || give_up "the windows did not show"
read -r qx qy < <(origin "$plane")
# The set-up wheel's long spoke crosses plane pixel (520,300); after the
# run's 320 ticks the final wheel lies on it and turns it to (255,85,75).
panel_click setting
xpix wait 10 $((qx + 520)) $((qy + 300)) 0,170,0 || give_up "Setting drew no wheel"
panel_click start
xpix wait 60 $((qx + 520)) $((qy + 300)) 255,85,75 || give_up "the run did not end"
import -window "$plane" "$out"
echo "wrote $out"
