#!/usr/bin/env bash
# Started where no display can be opened, the program says so in one line,
# suggests a virtual display, and ends with status 1 (not a core dump).
# Usage: no_display.sh PATH/TO/rolling-circle
set -u
prog=${1:?usage: no_display.sh PATH/TO/rolling-circle}
failed=0

expect_one_line() {
    local what=$1
    shift
    local out status lines
    out=$(env "$@" "$prog" 2>&1 </dev/null)
    status=$?
    lines=$(printf '%s\n' "$out" | grep -c .)
    if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] &&
        printf '%s' "$out" | grep -q 'needs a graphical display' &&
        printf '%s' "$out" | grep -q 'xvfb-run -a'; then
        echo "PASS $what"
    else
        echo "FAIL $what: status $status, $lines line(s):"
        printf '%s\n' "$out"
        failed=$((failed + 1))
    fi
}

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
base=(-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime")
expect_one_line "no DISPLAY at all" -u DISPLAY "${base[@]}"
# A display named but not there, as over a remote shell whose forwarding died.
expect_one_line "a DISPLAY that does not answer" "${base[@]}" DISPLAY=:4711
expect_one_line "the X11 platform asked for by name" -u DISPLAY "${base[@]}" QT_QPA_PLATFORM=xcb

if [ "$failed" -eq 0 ]; then
    echo "3 passed, 0 failed"
else
    echo "$((3 - failed)) passed, $failed failed"
    exit 1
fi
