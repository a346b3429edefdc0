#!/usr/bin/env bash
# The pictures of the user's guide's "Stop and Finish" and "What a field is
# read as", made by the program under a private Xvfb: the plane of a long run
# stopped by Escape after about two seconds (docs/stopped-run.png), and the
# panel with x left typed as "-30 " and its tooltip shown
# (docs/field-read-as.png). Fails, saving nothing, when a window or the
# stopped plane does not show in time.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/lib/windows.sh
source scripts/lib/windows.sh
e2e_start build/rolling-circle stop-screenshot
"$prog" --turns 1000 >"$work/program.log" 2>&1 &
app_pid=$!
wait_for 20 both_windows || give_up "the windows did not show"
read -r qx qy < <(origin "$plane")
panel_click setting
wait_for 10 settled || give_up "Setting drew nothing"
panel_click start
sleep 2
xdotool key Escape
wait_for 5 settled || give_up "the run did not stop"
import -window "$plane" docs/stopped-run.png
echo "wrote docs/stopped-run.png"

panel_fill x1 "-30 "
read -r x y < <(panel_point x1)
xdotool key End
# A tooltip shows when the pointer rests on the field after moving onto it.
read -r px py _ ph < <(geometry "$panel")
xdotool mousemove $((px + x + 30)) $((py + y + 30)) sleep 0.3 mousemove $((px + x)) $((py + y))
sleep 2
import -window root -crop "760x$((ph + 20))+$px+$py" +repage docs/field-read-as.png
echo "wrote docs/field-read-as.png"
