#!/usr/bin/env bash
# The page's figures on this machine, against their targets:
#   a) a step's arithmetic in the page (the program's run on a plane that
#      keeps no pixels, 32 000 steps timed with performance.now in headless
#      chromium), against the desktop's BM_RollStepArithmetic
#                                                    target <= 2x the desktop
#   b) the site's size, each file compressed with gzip -9
#                                                    target <= 1.5 MB
#   c) the default Setting drawn on the plane, from the start of the page's
#      load (performance.now in the page, served from this machine)
#                                                    target <= 1 s
#
# Usage: bench/web_step.sh [ROUNDS]   (default 5; the best round of a) and the
# median of c) are reported)
# Environment: BUILD_DIR, the desktop's bench build (default build-bench, the
# preset "bench").
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
rounds=${1:-5}

"$root/scripts/web.sh" >/dev/null
site=$root/build-web/site

if [ ! -f "$build/CMakeCache.txt" ]; then
    (cd "$root" && cmake --preset bench -B "$build" >/dev/null)
fi
cmake --build "$build" -j"$(nproc)" --target rc_bench >/dev/null
desktop_ns=$(QT_QPA_PLATFORM=offscreen "$build/bench/rc_bench" \
    --benchmark_filter='^BM_RollStepArithmetic$' --benchmark_repetitions="$rounds" \
    --benchmark_format=json 2>/dev/null |
    python3 -c 'import json, sys
runs = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("run_type") == "iteration"]
print(min(b["real_time"] for b in runs))')

read -r page_ns setting_ms < <(/usr/bin/python3 "$root/bench/web_measure.py" "$site" "$rounds")

gzip_bytes=0
for f in "$site"/*; do
    gzip_bytes=$((gzip_bytes + $(gzip -9 -c "$f" | wc -c)))
done

awk -v d="$desktop_ns" -v p="$page_ns" -v g="$gzip_bytes" -v s="$setting_ms" 'BEGIN {
    printf "%-44s %12s %12s\n", "figure", "measured", "target"
    printf "%-44s %9.1f ns %12s\n", "a) step arithmetic, desktop", d, ""
    printf "%-44s %9.1f ns %12s\n", "   step arithmetic, page", p, ""
    printf "%-44s %11.2fx %12s\n", "   page / desktop", p / d, "<= 2x"
    printf "%-44s %9.3f MB %12s\n", "b) site, gzip -9", g / 1e6, "<= 1.5 MB"
    printf "%-44s %9.0f ms %12s\n", "c) default Setting drawn after load", s, "<= 1000 ms"
}'
