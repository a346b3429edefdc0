#!/usr/bin/env bash
# What a default run at the fastest pace costs on the screen, against a floor.
#
# Each round starts a fresh Xvfb, starts the program, and measures two runs
# (Setting, Start): the first after start on that fresh server, then a later
# one. Then, on another fresh Xvfb, the floor program (bench/floor_main.cpp, a
# minimal Qt program repainting 40 x 40 every 20 ms) for as long. Rounds
# alternate so that whatever else loads the machine shows in both. Printed,
# as medians over the rounds: CPU seconds per wall second of the program and
# of its X server, for each run, the bytes sent to the X server per step, the
# run's wall time against 320 x 20 ms, the floor's figures and the ratio of
# the program to the floor.
#
# Usage: bench/screen_cost.sh [ROUNDS]        (default 5)
# Environment: BUILD_DIR (default build-bench), as bench/run.sh; FACTS=1 opens
# the Curve facts window (F2) before the runs, so that they cost it too.
# SCREEN sets Xvfb's screen (default 1024x768x24). PRESENT=1 runs in present
# mode (F11: the picture drawn anew full screen) on a screen of 1280x1024x24
# unless SCREEN says otherwise: the panel is raised over the full screen to
# be clicked, and the probe is the set-up wheel's ring on the full screen.
# The windowed run to hold it against: SCREEN=1280x1024x24 without PRESENT.
# PROGRAM=path measures that build of the program instead (another version,
# alternating with this one); the floor is still built here.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
rounds=${1:-5}

if [ ! -f "$build/CMakeCache.txt" ]; then
    (cd "$root" && cmake --preset bench -B "$build" >/dev/null)
fi
if [ -n "${PROGRAM:-}" ]; then
    program=$(realpath "$PROGRAM")
    cmake --build "$build" -j2 --target rc_floor >/dev/null
else
    program=$build/rolling-circle
    cmake --build "$build" -j2 --target rolling-circle rc_floor >/dev/null
fi

work=$(mktemp -d /tmp/rc-screen.XXXXXX)
xvfb_pid=""
app_pid=""
floor_pid=""
# shellcheck source=SCRIPTDIR/../scripts/lib/windows.sh
source "$root/scripts/lib/windows.sh"
rc_at_exit rm -rf "$work"
# Run at exit, with the pids of then.
# shellcheck disable=SC2317
stop_programs() {
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null
    [ -z "$floor_pid" ] || kill "$floor_pid" 2>/dev/null
}
rc_at_exit stop_programs

present=${PRESENT:-0}
screen=${SCREEN:-}
if [ "$present" = 1 ]; then
    screen=${screen:-1280x1024x24}
fi
screen_width=${screen%%x*}
screen_rest=${screen#*x}
screen_height=${screen_rest%%x*}

# Every round on a fresh server: a first run is a first run for it too.
start_xvfb() {
    # shellcheck disable=SC2086
    rc_xvfb_start $screen || exit 1
    xvfb_pid=$RC_XVFB_PID
}
stop() { # PID-variable
    local pid=${!1}
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    printf -v "$1" '%s' ""
}
watch() { "$python" "$root/bench/screen_watch.py" "$@"; }

# One default run: Setting, then Start once the set-up wheel shows; prints the
# watcher's figures. The probe is a pixel of the set-up wheel's ring (see
# bench/run.sh): it leaves green when the run starts and turns (255, 85, 75)
# with the final wheel. The CPU is sampled over 6 of the run's 6.4 seconds.
# In present mode the same point of the world on the full screen: the world
# window's 60 units on the screen's centred square; the final wheel is drawn
# there in its own colour, not inverted.
probe() {
    if [ "$present" = 1 ]; then
        local side=$((screen_width < screen_height ? screen_width : screen_height))
        awk -v w="$screen_width" -v h="$screen_height" -v s="$side" 'BEGIN {
            printf "%d %d 0,0,180\n", (w - s) / 2 + 52.8 * s / 60, h / 2 - 2.8 * s / 60 }'
    else
        echo "$((qx + 528)) $((qy + 272)) 255,85,75"
    fi
}

one_run() {
    local px py end
    read -r px py end < <(probe)
    panel_click setting
    xpix wait 10 "$px" "$py" 0,170,0 >/dev/null
    sleep 0.3
    nice -n -10 "$python" "$root/bench/screen_watch.py" run "$app_pid" "$xvfb_pid" \
        "$px" "$py" "$end" 320 6.0 >"$work/clock" &
    local clock_pid=$!
    wait_for -i 0.01 10 grep -qs ready "$work/clock" || return 1
    panel_click start
    wait "$clock_pid" || { cat "$work/clock" >&2; return 1; }
    tail -n1 "$work/clock"
}

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "screen: ${screen:-1024x768x24}, present mode: $([ "$present" = 1 ] && echo on || echo off)"
: >"$work/results"
for i in $(seq "$rounds"); do
    start_xvfb
    t0=$(date +%s.%N)
    "$program" >>"$work/program.log" 2>&1 &
    app_pid=$!
    wait_for -i 0.01 30 both_windows || exit 1
    read -r qx qy < <(origin "$plane")
    if [ "${FACTS:-0}" = 1 ]; then
        # The "Scale" caption: the panel gets the keyboard, no handler runs.
        panel_click caption-scale
        xdotool key F2
        wait_for 5 visible_window "Curve facts" >/dev/null ||
            { echo "the Curve facts window did not open" >&2; exit 1; }
    fi
    if [ "$present" = 1 ]; then
        panel_click caption-scale
        xdotool key F11
        wait_for 5 visible_window "Rolling Circle: present" >/dev/null ||
            { echo "present mode did not start" >&2; exit 1; }
        # Over the full screen, where the runs click it.
        xdotool windowraise "$panel"
    fi
    # The timer's first period is 1 s from the panel's creation: a run
    # started sooner would include the rest of it.
    sleep "$(awk "BEGIN {d = $t0 + 1.3 - $(date +%s.%N); print (d > 0 ? d : 0)}")"
    first=$(one_run)
    later=$(one_run)
    panel_click exit
    wait "$app_pid" || true
    app_pid=""
    rc_xvfb_stop
    xvfb_pid=""

    start_xvfb
    "$build/bench/rc_floor" >>"$work/program.log" 2>&1 &
    floor_pid=$!
    wait_for -i 0.01 30 visible_window floor >/dev/null || exit 1
    sleep 0.5
    floor=$(watch idle "$floor_pid" "$xvfb_pid" 6.0)
    stop floor_pid
    rc_xvfb_stop
    xvfb_pid=""

    echo "round $i: first run $first"
    echo "         later run $later"
    echo "         floor     $floor"
    {
        echo "first $first"
        echo "later $later"
        echo "floor $floor"
    } >>"$work/results"
done

"$python" - "$work/results" <<'PYEOF'
import statistics, sys

rows = {}
for line in open(sys.argv[1]):
    kind, *fields = line.split()
    rows.setdefault(kind, []).append(dict(f.split("=") for f in fields))

def med(kind, key):
    return statistics.median(float(r[key]) for r in rows[kind])

floor_app, floor_x = med("floor", "app"), med("floor", "xserver")
print()
print("medians of %d rounds             program   X server  bytes/step  wall" % len(rows["first"]))
for kind, name in (("first", "first run on a fresh X server"), ("later", "later run")):
    wall = med(kind, "wall")
    print("%-32s %7.4f   %7.4f    %8d  %.3f s (%+.2f %%)" % (
        name, med(kind, "app"), med(kind, "xserver"), med(kind, "bytes_per_step"),
        wall, (wall / 6.4 - 1) * 100))
print("%-32s %7.4f   %7.4f    %8d" % ("floor (40 x 40 every 20 ms)", floor_app, floor_x,
                                       med("floor", "bytes_per_step")))
for kind, name in (("first", "first run"), ("later", "later run")):
    print("ratio to the floor, %-12s %7.2f   %7.2f" % (
        name, med(kind, "app") / floor_app, med(kind, "xserver") / floor_x))
print()
print("targets: program <= 0.022, X server <= 0.009, wall within 2 % of 6.4 s")
PYEOF
