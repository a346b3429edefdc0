#!/usr/bin/env bash
# Started where no display can be opened, or on a screen with too few bits
# per pixel to draw on, the program says so in one line with the toolkit's
# own reason, suggests a virtual display it can use (or, for a platform that
# does not exist, names those that do), and ends with status 1 (not a core
# dump, not a crash at the first text field).
# Usage: no_display.sh PATH/TO/rolling-circle
set -u
prog=$(realpath "${1:?usage: no_display.sh PATH/TO/rolling-circle}")
here=$(cd "$(dirname "$0")" && pwd)
failed=0

# expect_one_line WHAT SAYS HINT ENV...: the program, run with that
# environment, must end within 10 s with status 1 and print one line
# containing SAYS and then HINT (the suggested command, or the platforms).
# Set "not" to a text the line must not hold.
expect_one_line() {
    local what=$1 says=$2 hint=$3
    shift 3
    local out status lines
    out=$(env "$@" timeout 10 "$prog" 2>&1 </dev/null)
    status=$?
    lines=$(printf '%s\n' "$out" | grep -c .)
    if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] &&
        printf '%s' "$out" | grep -qF "$says" &&
        printf '%s' "${out#*"$says"}" | grep -qF "$hint" &&
        { [ -z "${not:-}" ] || ! printf '%s' "$out" | grep -qF "$not"; }; then
        echo "PASS $what"
    else
        echo "FAIL $what: status $status, $lines line(s):"
        printf '%s\n' "$out"
        failed=$((failed + 1))
    fi
}

# shellcheck source=SCRIPTDIR/../scripts/lib/xvfb.sh
source "$here/../scripts/lib/xvfb.sh"
runtime=$(mktemp -d)
rc_at_exit rm -rf "$runtime"
chmod 700 "$runtime"
base=(-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime")
open='rolling-circle: could not open the display: '
hint='; to run without a screen, try: xvfb-run -a rolling-circle'
# What was missing or wrong | Qt's reason, after the program's words | the
# rest of the line | the environment.
not=''
cases=0
case_of() { cases=$((cases + 1)); expect_one_line "$@"; }
case_of "no DISPLAY at all" "${open}could not connect to display" "$hint" -u DISPLAY "${base[@]}"
# A display named but not there, as over a remote shell whose forwarding died.
case_of "a DISPLAY that does not answer" "${open}could not connect to display :4711" "$hint" \
    "${base[@]}" DISPLAY=:4711
case_of "the X11 platform asked for by name" "${open}could not connect to display" "$hint" \
    -u DISPLAY "${base[@]}" QT_QPA_PLATFORM=xcb
case_of "Wayland asked for, no compositor running" \
    "${open}Failed to create wl_display (No such file or directory)" "$hint" \
    -u DISPLAY "${base[@]}" QT_QPA_PLATFORM=wayland
case_of "Wayland, then X11, neither there" \
    "${open}Failed to create wl_display (No such file or directory); could not connect to display :4711" \
    "$hint" "${base[@]}" DISPLAY=:4711 "QT_QPA_PLATFORM=wayland;xcb"
# A virtual display would not help: the line names the platforms there are.
not='xvfb-run'
case_of "a platform that does not exist" \
    "${open}Could not find the Qt platform plugin \"nosuch\"" "; available platforms: " \
    "${base[@]}" DISPLAY=:4711 QT_QPA_PLATFORM=nosuch
case_of "the platforms named are Qt's" "available platforms: " "xcb" \
    "${base[@]}" DISPLAY=:4711 QT_QPA_PLATFORM=nosuch
not=''

# An 8-bit palette screen, which the toolkit cannot paint on.
if rc_xvfb_start 640x480x8; then
    case_of "a screen of 8 bits per pixel" \
        "needs a display of at least 15 bits per pixel, this one has 8" \
        'xvfb-run -a -s "-screen 0 1024x768x24" rolling-circle' "DISPLAY=$DISPLAY"
else
    cases=$((cases + 1))
    echo "FAIL a screen of 8 bits per pixel: Xvfb did not start"
    failed=$((failed + 1))
fi

echo "$((cases - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
