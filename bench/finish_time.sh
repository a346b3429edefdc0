#!/usr/bin/env bash
# How long Finish (F7) takes on a long course in the real windows, against
# --render's time for the same picture. A fresh private X server; the program
# with No of Turn = TURNS, Setting, Start, F7 a second later, then the plane
# watched until it shows --render's picture. Printed: both times in seconds,
# wall and CPU (user and system, all threads: the program's and the X
# server's from F7 until the picture shows, --render's from start to exit),
# and how long the program's threads were ready to run but waited for a core;
# on a loaded machine the CPU times are the ones to compare.
#
# Usage: bench/finish_time.sh PATH/TO/rolling-circle [TURNS]   (default 1000)
set -u

# shellcheck source=SCRIPTDIR/../scripts/lib/windows.sh
source "$(dirname "$0")/../scripts/lib/windows.sh"
e2e_start "${1:?usage: finish_time.sh PATH/TO/rolling-circle [TURNS]}" finish
turns=${2:-1000}

# CPU seconds of a running process so far, all its threads; with "wait", the
# seconds its threads were ready to run but waited for a core instead.
cpu_of() {
    cat /proc/"$1"/task/*/schedstat |
        awk -v f=$(($# > 1 ? 2 : 1)) '{ns += $f} END {printf "%.3f", ns / 1e9}'
}

t0=$(date +%s.%N)
/usr/bin/time -f '%U %S' -o "$work/render.time" \
    "$prog" --turns "$turns" --render "$work/waited.png" 2>/dev/null || give_up "--render failed"
render=$(echo "$(date +%s.%N) - $t0" | bc)
render_cpu=$(awk '{printf "%.3f", $1 + $2}' "$work/render.time")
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
c0=$(cpu_of "$app_pid")
w0=$(cpu_of "$app_pid" wait)
x0=$(cpu_of "$RC_XVFB_PID")
t0=$(date +%s.%N)
xdotool key F7
# The end shows first at one pixel of the set-up wheel's ring, which only the
# final wheel turns (255, 85, 75) (bench/screen_cost.sh's probe), watched
# with a 1 x 1 read every 50 ms. A digest of the whole plane, in Python, takes
# the better part of a second of CPU: polled during the run, it competed with
# the program for the machine's two cores and saw the end late. It is taken
# once the pixel has changed, and polled only if the picture is not whole then.
xpix wait 600 $((qx + 528)) $((qy + 272)) 255,85,75 >/dev/null ||
    give_up "the final wheel never showed"
finish=$(echo "$(date +%s.%N) - $t0" | bc)
finish_cpu=$(echo "$(cpu_of "$app_pid") - $c0" | bc)
finish_wait=$(echo "$(cpu_of "$app_pid" wait) - $w0" | bc)
xserver_cpu=$(echo "$(cpu_of "$RC_XVFB_PID") - $x0" | bc)
at_end() { [ "$(xpix digest "$qx" "$qy" 600 600)" = "$waited" ]; }
if ! at_end; then
    wait_for -i 0.1 600 at_end || give_up "the plane never showed --render's picture"
    finish=$(echo "$(date +%s.%N) - $t0" | bc)
    finish_cpu=$(echo "$(cpu_of "$app_pid") - $c0" | bc)
    finish_wait=$(echo "$(cpu_of "$app_pid" wait) - $w0" | bc)
    xserver_cpu=$(echo "$(cpu_of "$RC_XVFB_PID") - $x0" | bc)
fi
xpix close "$plane" >/dev/null
echo "turns $turns: F7 to the final picture ${finish} s (CPU ${finish_cpu} s," \
    "waiting for a core ${finish_wait} s, X server ${xserver_cpu} s)," \
    "--render ${render} s (CPU ${render_cpu} s), load $(cut -d' ' -f1 /proc/loadavg)"
