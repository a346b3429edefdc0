#!/usr/bin/env bash
# Times the command line's render:
#   a) the whole program, start to exit, for the default picture
#      (rolling-circle --render OUT.png), RUNS times: median wall and CPU time;
#   b) in process (rc_bench_render): the default picture and a long one
#      (R = 16, r = 6.4, 100 turns: 32000 steps), per render and per step;
#      a poster of the default run at 8000 x 8000 pixels and a plotter's page
#      of the long curve, per render.
# Usage: bench/render.sh [RUNS]   (default 20)
# Environment: BUILD_DIR (default build-bench, configured like bench/run.sh).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
runs=${1:-20}
if [ ! -f "$build/CMakeCache.txt" ]; then
    (cd "$root" && cmake --preset bench -B "$build" >/dev/null)
fi
cmake --build "$build" -j2 --target rolling-circle rc_bench_render >/dev/null

work=$(mktemp -d /tmp/rc-render-bench.XXXXXX)
# shellcheck source=SCRIPTDIR/../scripts/lib/exit.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/exit.sh"
rc_at_exit rm -rf "$work"
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"

for _ in $(seq "$runs"); do
    t0=$(date +%s%N)
    /usr/bin/time -f "%U %S" -o "$work/cpu" "$build/rolling-circle" --render "$work/out.png"
    t1=$(date +%s%N)
    read -r user sys <"$work/cpu"
    echo "$(((t1 - t0) / 1000)) $user $sys" >>"$work/runs"
done
/usr/bin/python3 - "$work/runs" <<'PY'
import statistics, sys
runs = [[float(v) for v in line.split()] for line in open(sys.argv[1])]
wall = [r[0] / 1e6 for r in runs]
cpu = [r[1] + r[2] for r in runs]
print("a) default render, start to exit: median wall %.3f s (fastest %.3f s), median CPU %.2f s, %d runs"
      % (statistics.median(wall), min(wall), statistics.median(cpu), len(runs)))
PY

"$build/bench/rc_bench_render" --benchmark_out="$work/render.json" --benchmark_out_format=json \
    >/dev/null 2>&1
/usr/bin/python3 - "$work/render.json" <<'PY'
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    name = b["run_name"].split("/")[0]
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[b["time_unit"]]
    wall, cpu = b["real_time"] * scale, b["cpu_time"] * scale
    # A benchmark that counts no steps (the long GIF) has its times alone.
    steps = b.get("steps")
    if not steps:
        print("b) %-22s %12s wall %8.1f ms, CPU %8.1f ms" % (name, "", wall, cpu))
        continue
    print("b) %-22s %6d steps: wall %8.1f ms (%.0f us a step), CPU %8.1f ms (%.0f us a step)"
          % (name, steps, wall, wall * 1e3 / steps, cpu, cpu * 1e3 / steps))
PY
