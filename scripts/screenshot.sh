#!/usr/bin/env bash
# Draws the default curve with the program under a private Xvfb and saves the
# drawing plane, after a finished run, as docs/default-curve.png.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/default-curve.png}
bin=build/rolling-circle
[ -x "$bin" ] || { echo "build first: ./test.sh or cmake --build build" >&2; exit 1; }

# shellcheck source=SCRIPTDIR/xvfb.sh
source scripts/xvfb.sh
app=""
stop_app() {
    if [ -n "$app" ]; then
        kill "$app" 2>/dev/null
        wait "$app" 2>/dev/null
    fi
}
rc_at_exit stop_app
rc_xvfb_start 1024x768x24

"$bin" >/dev/null 2>&1 &
app=$!
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Rolling the Circle on the Circle$' >/dev/null 2>&1 && break
    sleep 0.1
done
# "Setting" at (7,13)+(30,13), "Start" at (78,13)+(30,13) in the panel at 33,51.
xdotool mousemove 70 77 click 1
sleep 0.3
xdotool mousemove 141 77 click 1
# The run takes 320 ticks of 20 ms after the first one-second tick; the final
# wheel turns the set-up wheel's spoke at plane pixel (520,300) to (255,85,75).
for _ in $(seq 200); do
    pixel=$(import -window root -crop 1x1+820+350 -depth 8 txt:- 2>/dev/null | tail -1)
    case "$pixel" in *"(255,85,75)"*) break ;; esac
    sleep 0.1
done
plane=$(xdotool search --onlyvisible --name '^Rolling the Circle on the Circle$' | head -1)
import -window "$plane" "$out"
echo "wrote $out"
