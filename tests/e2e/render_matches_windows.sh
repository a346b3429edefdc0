#!/usr/bin/env bash
# The picture "--render" writes must be the plane's pixels after the same
# run in the real windows. For each case the program runs on a private Xvfb,
# the fields are typed and the toggles clicked through xdotool, "Setting" and
# "Start" are clicked, and the plane on the screen is compared with the PNG
# that "rolling-circle --render" wrote for the same settings.
# Usage: render_matches_windows.sh PATH/TO/rolling-circle
set -u

# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start "${1:?usage: render_matches_windows.sh PATH/TO/rolling-circle}" render

# The plane's 600 x 600 pixels as xpix.py digests them: SHA-1 of R, G, B
# of every pixel, row by row.
png_digest() { convert "$1" -depth 8 rgb:- | sha1sum | cut -d' ' -f1; }

# run_case NAME "RENDER OPTIONS" ACTIONS...: ACTIONS are words: inside,
# clockwise, field:X,Y:TEXT (the edit field whose top-left is X,Y).
run_case() {
    local name=$1 options=$2 expected shot
    shift 2
    # shellcheck disable=SC2086
    if ! "$prog" $options --render "$work/$name.png" 2>"$work/$name.render.log"; then
        echo "FAIL $name: --render failed"; sed 's/^/    /' "$work/$name.render.log"
        failed=$((failed + 1)); return
    fi
    expected=$(png_digest "$work/$name.png")

    "$prog" >>"$work/program.log" 2>&1 &
    app_pid=$!
    local panel plane
    if ! panel=$(window_id "Control panel") ||
        ! plane=$(window_id "Rolling the Circle on the Circle"); then
        echo "FAIL $name: the windows did not appear"; failed=$((failed + 1)); return
    fi
    read -r px py < <(origin "$panel")
    read -r qx qy < <(origin "$plane")
    click() { xdotool mousemove --sync $((px + $1)) $((py + $2)) click 1; }
    local action
    for action in "$@"; do
        case $action in
        inside) click 36 197 ;;
        clockwise) click 174 223 ;;
        field:*)
            IFS=: read -r _ at text <<<"$action"
            click $((${at%,*} + 10)) $((${at#*,} + 10))
            xdotool key ctrl+a type -- "$text"
            ;;
        esac
    done
    click 37 26  # Setting
    click 107 26 # Start
    # The run takes its steps at the timer's pace; poll the plane until it
    # shows the rendered picture, or give up after a minute.
    local got deadline=$((SECONDS + 60))
    while got=$(xpix digest "$qx" "$qy" 600 600); [ "$got" != "$expected" ]; do
        [ "$SECONDS" -ge "$deadline" ] && break
        sleep 0.3
    done
    if [ "$got" = "$expected" ]; then
        echo "PASS $name: the plane equals the render, pixel for pixel"
        passed=$((passed + 1))
    else
        shot="$work/$name.screen.png"
        import -window root -crop "600x600+$qx+$qy" +repage "$shot" 2>/dev/null
        echo "FAIL $name: the plane differs from the render in" \
            "$(compare -metric AE "$shot" "$work/$name.png" null: 2>&1) pixels"
        failed=$((failed + 1))
    fi
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=""
}

run_case defaults ""
run_case inside "--inside" inside
run_case clockwise "--clockwise" clockwise
run_case decimal-speed "--speed 2.5" field:104,215:2.5
run_case two-turns "--turns 2" field:104,156:2

echo "render against windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
