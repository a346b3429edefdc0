#!/usr/bin/env bash
# Under a Wayland compositor the program cannot place its windows; the panel
# must still never cover the plane. The program runs on a private headless
# weston; its screen, read back with weston-screenshooter, must show the
# plane's whole 600 x 600 picture (white at start, and nothing else on the
# screen is white) with the panel beside it on the left, as on X11.
# Skipped (status 77) only when weston cannot start here.
# Usage: wayland_e2e.sh PATH/TO/rolling-circle
# The condition waited for is a function run through wait_for, which
# the linter cannot follow.
# shellcheck disable=SC2317
set -u

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../../scripts/lib/weston.sh
source "$here/../../scripts/lib/weston.sh"
prog=$(realpath "${1:?usage: wayland_e2e.sh PATH/TO/rolling-circle}") || exit 1
python=/usr/bin/python3
[ -x "$python" ] || python=python3

if ! rc_weston_start 1920 1080 2>"/tmp/rc-weston-skip.$$"; then
    echo "SKIP weston cannot start here:"
    sed 's/^/    /' "/tmp/rc-weston-skip.$$"
    rm -f "/tmp/rc-weston-skip.$$"
    exit 77
fi
rm -f "/tmp/rc-weston-skip.$$"
work=$RC_WESTON_DIR
failed=0

"$prog" >"$work/program.log" 2>&1 &
app_pid=$!
stop_app() {
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
}
rc_at_exit stop_app

keep() {
    local kept
    kept=$(mktemp -d /tmp/rc-wayland-failure.XXXXXX)
    cp "$work"/*.png "$work/program.log" "$kept/" 2>/dev/null
    echo "kept for inspection (the last screen, the program's output): $kept"
}

# The plane: the first 600 x 600 white area on the screen, polled for until
# the windows have come up and been drawn (or the program has ended).
plane=""
plane_found() {
    if rc_weston_shot "$work/screen.png"; then
        plane=$("$python" "$here/find_area.py" "$work/screen.png" 600 600 255,255,255) && return 0
    fi
    ! kill -0 "$app_pid" 2>/dev/null
}
wait_for -i 0.3 20 plane_found 2>/dev/null
if [ -n "$plane" ]; then
    echo "PASS the whole 600 x 600 plane shows, at $plane"
else
    echo "FAIL no 600 x 600 area of the screen shows the plane's white: the panel covers it," \
        "or the plane did not show"
    failed=1
fi

# The panel's 259 x 302 client area, left of the plane at the distance X11
# keeps: mostly the window colour, the rest its white fields.
if [ -n "$plane" ]; then
    read -r x y <<<"$plane"
    if [ "$x" -ge 267 ]; then
        share=$(convert "$work/screen.png" -alpha off -crop "259x302+$((x - 267))+$y" +repage \
            -fill white -opaque 'rgb(239,239,239)' -fill black +opaque white \
            -format '%[fx:mean]' info:)
    else
        share=0
    fi
    if "$python" -c 'import sys; sys.exit(float(sys.argv[1]) < 0.75)' "$share"; then
        echo "PASS the panel shows on the plane's left ($share of its area in its colours)"
    else
        echo "FAIL the panel is not on the plane's left ($share of the area in its colours)"
        failed=1
    fi
fi

kill -0 "$app_pid" 2>/dev/null || { echo "FAIL the program ended by itself"; failed=1; }
[ "$failed" -eq 0 ] || keep
exit "$failed"
