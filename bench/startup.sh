#!/usr/bin/env bash
# Start-up against its floor: the program and a minimal Qt program showing the
# same two windows (bench/two_windows_main.cpp: a panel-sized window and a
# 600 x 600 plane, under the same titles), bare and with the panel's kinds of
# controls in it, made the plainest way ("floor+controls": buttons, fields,
# captions, a slider; the target is read against it), started in
# turn on one private Xvfb, the order rotating from round to round so that
# the machine's drift falls on all three. For each start:
#   - the wall time from the launch until both windows are mapped (xdotool's
#     own start, a few ms a call, bounds the resolution), and the CPU time
#     the process had used by then (all threads; on a busy machine the wall
#     time grows with the other work, the CPU time much less);
#   - resident memory (VmRSS) and its peak (VmHWM) half a second later, once
#     the windows have painted;
#   - the shared libraries mapped then.
# Medians of each, the program's ratios to both floors against the targets,
# then --version and --help alone (wall time and peak memory), and the
# libraries the program maps at start that the bare floor does not.
#
# Usage: bench/startup.sh [ROUNDS]   (default 8)
# Environment: BUILD_DIR (default build-bench, configured Release-like with
# the tests off, as bench/run.sh does); PROGRAM, another build of the program
# to measure against the same floors (an older one, say).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
rounds=${1:-8}
# shellcheck source=SCRIPTDIR/../scripts/lib/windows.sh
source "$root/scripts/lib/windows.sh"

if [ ! -f "$build/CMakeCache.txt" ]; then
    (cd "$root" && cmake --preset bench -B "$build" >/dev/null)
fi
cmake --build "$build" -j2 --target rolling-circle rc_two_windows >/dev/null

e2e_start "${PROGRAM:-$build/rolling-circle}" startup
floor=$build/bench/rc_two_windows

# CPU seconds the process has used, all its threads.
cpu_of() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END {print ns / 1e9}'; }

# One start: prints "wall_s cpu_s rss_kib hwm_kib libraries" and leaves the
# list of the libraries in $work/NAME.libs.
start_once() {
    local name=$1 t0 t1 cpu rss hwm
    shift
    t0=$EPOCHREALTIME
    "$@" >>"$work/program.log" 2>&1 &
    app_pid=$!
    wait_for -i 0.005 30 both_windows || return 1
    t1=$EPOCHREALTIME
    cpu=$(cpu_of "$app_pid")
    sleep 0.5
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$app_pid/status")
    hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$app_pid/status")
    awk '$6 ~ /\.so/ {print $6}' "/proc/$app_pid/maps" | sort -u >"$work/$name.libs"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    # Gone from the screen before the next start looks for its windows.
    wait_for 10 no_window 'Control panel' || return 1
    wait_for 10 no_window 'Rolling the Circle on the Circle' || return 1
    echo "$(awk "BEGIN {print $t1 - $t0}") $cpu $rss $hwm $(wc -l <"$work/$name.libs")"
}

start_named() {
    case $1 in
    program) start_once program "$prog" ;;
    floor) start_once floor "$floor" ;;
    floor+controls) start_once floor+controls "$floor" --controls ;;
    esac
}

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
names=(program floor floor+controls)
for name in "${names[@]}"; do : >"$work/$name.runs"; done
for i in $(seq "$rounds"); do
    line="round $i:"
    for k in 0 1 2; do
        name=${names[$(((i + k) % 3))]}
        start_named "$name" >>"$work/$name.runs"
        read -r w c r _ l < <(tail -n1 "$work/$name.runs")
        line+=$(printf ' %s %.3f s (CPU %.3f), %d KiB, %d libs;' "$name" "$w" "$c" "$r" "$l")
    done
    echo "${line%;}"
done

# The command line alone: wall time and peak memory, no window.
for option in version help; do
    : >"$work/--$option.runs"
    for _ in $(seq "$rounds"); do
        t0=$EPOCHREALTIME
        /usr/bin/time -f %M -o "$work/hwm" "$prog" --$option >/dev/null
        t1=$EPOCHREALTIME
        echo "$(awk "BEGIN {print $t1 - $t0}") $(cat "$work/hwm")" >>"$work/--$option.runs"
    done
done

"$python" - "$work" <<'PYEOF'
import statistics, sys

work = sys.argv[1]
def medians(name):
    rows = [[float(v) for v in line.split()] for line in open(f"{work}/{name}.runs") if line.strip()]
    return [statistics.median(col) for col in zip(*rows)], len(rows)

p, n = medians("program")
f, _ = medians("floor")
w, _ = medians("floor+controls")
rows = [
    ("launch to both windows mapped", "%.3f s", 0, 1, 1.2),
    ("CPU time by then", "%.3f s", 1, 1, None),
    ("resident memory (VmRSS)", "%.1f MiB", 2, 1024, 1.3),
    ("peak resident memory (VmHWM)", "%.1f MiB", 3, 1024, None),
    ("shared libraries mapped", "%d", 4, 1, None),
]
print()
print("%-30s %-9s %-9s %-15s %-16s %s" % ("median of %d rounds" % n, "program", "floor", "floor+controls",
                                         "ratio to each", "target"))
for name, fmt, i, scale, target in rows:
    a, b, c = p[i] / scale, f[i] / scale, w[i] / scale
    r1, r2 = a / b, a / c
    verdict = ""
    if target is not None:
        verdict = "<= %.1f: %s / %s" % (target, "ok" if r1 <= target else "MISSED",
                                       "ok" if r2 <= target else "MISSED")
    print("%-30s %-9s %-9s %-15s %-16s %s" % (name, fmt % a, fmt % b, fmt % c,
                                             "%.2f / %.2f" % (r1, r2), verdict))
for option in ("--version", "--help"):
    m, _ = medians(option)
    print("%-30s %.3f s, peak %.1f MiB" % ("rolling-circle " + option, m[0], m[1] / 1024))
PYEOF

echo
echo "mapped by the program at start and not by the bare floor:"
comm -23 "$work/program.libs" "$work/floor.libs" | sed 's/^/  /'
