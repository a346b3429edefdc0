#!/usr/bin/env bash
# Present mode under a private Xvfb of 1280 x 1024: the default curve after
# its run, full screen (F11), saved as docs/present-mode.png. Fails, saving
# nothing, when a window does not show or the run does not end in time.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/present-mode.png}

# shellcheck source=SCRIPTDIR/lib/windows.sh
source scripts/lib/windows.sh
e2e_start build/rolling-circle present-shot 1280x1024x24

"$prog" >"$work/program.log" 2>&1 &
app_pid=$!
panel=$(window_id 'Control panel' 20) || give_up "the panel did not show"
plane=$(window_id 'Rolling the Circle on the Circle' 20) || give_up "the plane did not show"
read -r qx qy < <(origin "$plane")
panel_click setting
panel_click start
# The final wheel inverts the set-up wheel's ring at plane pixel (528, 272).
xpix wait 30 $((qx + 528)) $((qy + 272)) 255,85,75 >/dev/null || give_up "the run did not end"
xdotool key F11
shown=$(window_id 'Rolling Circle: present' 10) || give_up "present mode did not start"
# The final wheel, dark blue, on the full screen (see bench/screen_cost.sh).
xpix wait 10 1029 464 0,0,180 >/dev/null || give_up "the full screen shows no final wheel"
import -window "$shown" "$out"
echo "wrote $out"
