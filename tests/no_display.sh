#!/usr/bin/env bash
# Started where no display can be opened, or on a screen with too few bits
# per pixel to draw on, the program says so in one line, suggests a virtual
# display it can use, and ends with status 1 (not a core dump, not a crash
# at the first text field).
# Usage: no_display.sh PATH/TO/rolling-circle
set -u
prog=$(realpath "${1:?usage: no_display.sh PATH/TO/rolling-circle}")
here=$(cd "$(dirname "$0")" && pwd)
failed=0

# expect_one_line WHAT SAYS HINT ENV...: the program, run with that
# environment, must end within 10 s with status 1 and print one line
# containing SAYS and the suggested command HINT.
expect_one_line() {
    local what=$1 says=$2 hint=$3
    shift 3
    local out status lines
    out=$(env "$@" timeout 10 "$prog" 2>&1 </dev/null)
    status=$?
    lines=$(printf '%s\n' "$out" | grep -c .)
    if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] &&
        printf '%s' "$out" | grep -qF "$says" &&
        printf '%s' "$out" | grep -qF "$hint"; then
        echo "PASS $what"
    else
        echo "FAIL $what: status $status, $lines line(s):"
        printf '%s\n' "$out"
        failed=$((failed + 1))
    fi
}

# shellcheck source=SCRIPTDIR/../scripts/xvfb.sh
source "$here/../scripts/xvfb.sh"
runtime=$(mktemp -d)
rc_at_exit 'rm -rf "$runtime"'
chmod 700 "$runtime"
base=(-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime")
none='needs a graphical display'
hint='xvfb-run -a rolling-circle'
expect_one_line "no DISPLAY at all" "$none" "$hint" -u DISPLAY "${base[@]}"
# A display named but not there, as over a remote shell whose forwarding died.
expect_one_line "a DISPLAY that does not answer" "$none" "$hint" "${base[@]}" DISPLAY=:4711
expect_one_line "the X11 platform asked for by name" "$none" "$hint" -u DISPLAY "${base[@]}" QT_QPA_PLATFORM=xcb

# An 8-bit palette screen, which the toolkit cannot paint on.
if rc_xvfb_start 640x480x8; then
    expect_one_line "a screen of 8 bits per pixel" \
        "needs a display of at least 15 bits per pixel, this one has 8" \
        'xvfb-run -a -s "-screen 0 1024x768x24" rolling-circle' "DISPLAY=$DISPLAY"
else
    echo "FAIL a screen of 8 bits per pixel: Xvfb did not start"
    failed=$((failed + 1))
fi

if [ "$failed" -eq 0 ]; then
    echo "4 passed, 0 failed"
else
    echo "$((4 - failed)) passed, $failed failed"
    exit 1
fi
