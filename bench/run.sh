#!/usr/bin/env bash
# Measures the program on this machine and prints a table of figures against
# their targets:
#   a) CPU seconds per wall second of the program during a default run at the
#      fastest pace                                           target <= 0.03
#   b) wall time of that run against the timer's floor of 320 x 20 ms = 6.4 s
#                                                              target within 2 %
#   c) one step of the program's own run (rc_bench: Roll with each tick
#      delivered at once, divided by the steps made), against the 20 ms tick
#                                                              target < 200 us
#   d) start-up until both windows are mapped, and peak resident memory
#
# Usage: bench/run.sh [RUNS]   (RUNS default runs, each in a fresh program)
# Environment: BUILD_DIR (default build-bench, configured Release-like with
# the tests off, so that it never waits for the test sources).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
runs=${1:-3}
out=$root/bench/out
mkdir -p "$out"
# shellcheck source=SCRIPTDIR/../scripts/lib/windows.sh
source "$root/scripts/lib/windows.sh"

if [ ! -f "$build/CMakeCache.txt" ]; then
    (cd "$root" && cmake --preset bench -B "$build" >/dev/null)
fi
cmake --build "$build" -j"$(nproc)" --target rolling-circle rc_bench >/dev/null

e2e_start "$build/rolling-circle" bench

now() { date +%s.%N; }

# One program: start-up, a default run, peak memory. Prints
# "startup wall cpu hwm_kib".
measure_once() {
    local t0 t1 hwm result
    t0=$(now)
    "$prog" >>"$work/program.log" 2>&1 &
    app_pid=$!
    # Start-up: from the launch until both windows are mapped. xdotool's own
    # start (a few ms a call) bounds the resolution.
    wait_for -i 0.005 30 both_windows || return 1
    t1=$(now)
    read -r qx qy < <(origin "$plane")
    panel_click setting
    # The timer's first period is 1 s from the panel's creation; only its
    # first tick sets the 20 ms pace. A run started sooner would include the
    # rest of that second, so wait it out (from the launch, with a margin).
    sleep "$(awk "BEGIN {d = $t0 + 1.3 - $(now); print (d > 0 ? d : 0)}")"
    # The set-up wheel's ring at plane pixel (528,272) is the probe (see
    # scripts/lib/xpix.py runclock): it leaves green when the run's first step erases
    # the wheel, before the first wait for the timer, and shows the final
    # wheel's colour once the last step is done. So the span covers 319 full
    # timer periods plus the part of one left when Start was clicked, and
    # the run's own drawing; 6.38..6.40 s is what a perfect timer gives.
    # The probe reads one pixel per millisecond through XGetImage instead of
    # screenshots, which would load the X server and the 2 cores far more.
    xpix wait 10 $((qx + 528)) $((qy + 272)) 0,170,0 >/dev/null
    # The watcher runs at a higher priority than the program, so that on a
    # busy machine it sees both ends of the run when they reach the screen.
    nice -n -10 "$python" "$rc_lib/xpix.py" runclock "$app_pid" \
        $((qx + 528)) $((qy + 272)) 255,85,75 30 >"$work/clock" &
    local clock_pid=$!
    wait_for -i 0.01 10 grep -qs ready "$work/clock" || return 1
    panel_click start
    wait "$clock_pid" || { cat "$work/clock" >&2; return 1; }
    result=$(tail -n1 "$work/clock")
    hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$app_pid/status")
    panel_click exit
    wait "$app_pid" || true
    app_pid=""
    echo "$(awk "BEGIN {print $t1 - $t0}") ${result#wall=} $hwm" | sed "s/ cpu=/ /"
}

# Busy share of all cores from /proc/stat: the figures below are only as
# good as the machine was quiet while they were taken.
cpu_busy() { awk '/^cpu / {print $2 + $3 + $4 + $7 + $8, $5 + $6}' /proc/stat; }

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
: >"$work/runs"
read -r busy0 idle0 < <(cpu_busy)
for i in $(seq "$runs"); do
    measure_once >>"$work/runs"
    read -r s w c h < <(tail -n1 "$work/runs")
    printf 'run %d: start-up %.3f s, run %.3f s, CPU %.3f s, VmHWM %d KiB\n' "$i" "$s" "$w" "$c" "$h"
done
read -r busy1 idle1 < <(cpu_busy)
awk -v b=$((busy1 - busy0)) -v i=$((idle1 - idle0)) \
    'BEGIN {printf "all cores were %.0f %% busy during the runs (this program, its X server,\n", 100 * b / (b + i + 1e-9); print "the watcher and whatever else ran)"}'

"$build/bench/rc_bench" --benchmark_filter='BM_Roll|BM_Setting|BM_ClearPlane|BM_ReadField' \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/rc_bench.json" --benchmark_out_format=json >"$out/rc_bench.txt" 2>&1

"$python" - "$work/runs" "$out/rc_bench.json" <<'EOF'
import json, statistics, sys

runs = [tuple(float(v) for v in line.split()) for line in open(sys.argv[1]) if line.strip()]
startup = statistics.median(r[0] for r in runs)
wall = statistics.median(r[1] for r in runs)
cpu_rate = statistics.median(r[2] / r[1] for r in runs)
hwm = max(r[3] for r in runs) / 1024

# Medians in microseconds, by name without the measuring options: real
# (wall) time, and CPU time of the whole process where the benchmark asks
# for it (the step's fills run partly on Qt's worker threads). The runs are
# timed per course and divided by its steps.
bench, bench_cpu = {}, {}
for b in json.load(open(sys.argv[2]))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
        name = b["run_name"].replace("/process_time", "").replace("/real_time", "")
        steps = b.get("steps_per_run", 1)
        bench[name] = b["real_time"] * scale / steps
        bench_cpu[name] = b["cpu_time"] * scale / steps

floor = 320 * 0.020
step = bench["BM_Roll"]
step_paint = bench["BM_RollWithRepaint"]
fields = [v for k, v in bench.items() if k.startswith("BM_ReadField")]

rows = [
    ("a) CPU s per wall s during a run", "%.4f" % cpu_rate, "<= 0.03", cpu_rate <= 0.03),
    ("b) run wall time (floor 6.4 s)", "%.3f s (%+.2f %%)" % (wall, (wall / floor - 1) * 100),
     "within 2 %", abs(wall / floor - 1) <= 0.02),
    ("c) one step of Roll, no repaint", "%.1f us (%.2f %% of 20 ms)" % (step, step / 200),
     "< 200 us", step < 200),
    ("   its CPU, all threads", "%.1f us" % bench_cpu["BM_Roll"], "", None),
    ("   one step with its repaint", "%.1f us (%.2f %% of 20 ms)" % (step_paint, step_paint / 200),
     "< 200 us", step_paint < 200),
    ("   its CPU, all threads", "%.1f us" % bench_cpu["BM_RollWithRepaint"], "", None),
    ("   Setting, once before a run", "%.1f us" % bench["BM_Setting"], "", None),
    ("   ClearPlane(255,255,255)", "%.1f us" % bench["BM_ClearPlane"], "", None),
    ("   readField, typical texts", "%.1f..%.1f ns" % (min(fields) * 1e3, max(fields) * 1e3), "", None),
    ("d) start-up until both windows mapped", "%.3f s" % startup, "", None),
    ("   peak resident memory (VmHWM)", "%.1f MiB" % hwm, "", None),
]
print()
print("%-40s %-30s %-12s %s" % ("figure (median of %d runs)" % len(runs), "measured", "target", ""))
for name, value, target, ok in rows:
    verdict = "" if ok is None else ("ok" if ok else "MISSED")
    print("%-40s %-30s %-12s %s" % (name, value, target, verdict))
EOF
echo
echo "benchmark details: $out/rc_bench.txt"

# The program and its X server apart, first and later runs, bytes per step,
# against the floor program, on fresh X servers of their own.
echo
BUILD_DIR=$build "$root/bench/screen_cost.sh" "${SCREEN_ROUNDS:-5}"
