#!/usr/bin/env bash
# Opens the "Curve facts" window under a private Xvfb for R = 48, r = 18, after
# "Setting" and with No of Turn then changed to 3, and saves it as
# docs/curve-facts.png.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/curve-facts.png}
bin=build/rolling-circle
[ -x "$bin" ] || { echo "build first: ./test.sh or cmake --build build" >&2; exit 1; }

# shellcheck source=SCRIPTDIR/xvfb.sh
source scripts/xvfb.sh
app=""
rc_at_exit '[ -n "$app" ] && kill "$app" 2>/dev/null'
rc_xvfb_start 1024x768x24

"$bin" -R 48 -r 18 >/dev/null 2>&1 &
app=$!
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Rolling the Circle on the Circle$' >/dev/null 2>&1 && break
    sleep 0.1
done
# The panel's client area is at 33,51: "Setting" at 37,26, EditN at 104,156.
xdotool mousemove --sync 70 77 click 1
xdotool key F2
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Curve facts$' >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool mousemove --sync 147 217 click 1 key ctrl+a type 3
sleep 0.5
import -window "$(xdotool search --onlyvisible --name '^Curve facts$' | head -1)" "$out"
echo "wrote $out"
