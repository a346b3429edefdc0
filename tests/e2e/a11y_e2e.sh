#!/usr/bin/env bash
# The program as a screen reader meets it: a private Xvfb, a private session
# bus with the accessibility bus on it, and tests/e2e/a11y_e2e.py reading and
# operating every control through AT-SPI.
# Usage: a11y_e2e.sh PATH/TO/rolling-circle
set -u
prog=$(realpath "${1:?usage: a11y_e2e.sh PATH/TO/rolling-circle}")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/rc-a11y.XXXXXX)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1024x768x24 \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "FAIL Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Qt speaks AT-SPI only when told that something listens.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
# pyatspi is a Debian package of the system interpreter.
dbus-run-session -- /usr/bin/python3 "$here/a11y_e2e.py" "$prog"
