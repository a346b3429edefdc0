#!/usr/bin/env bash
# The picture "--render" writes must be the plane's pixels after the same
# run in the real windows. For each case the program runs on a private Xvfb,
# the fields are typed and the toggles clicked through xdotool, "Setting" and
# "Start" are clicked, and the plane on the screen is compared with the PNG
# that "rolling-circle --render" wrote for the same settings.
# Usage: render_matches_windows.sh PATH/TO/rolling-circle
set -u

# shellcheck source=SCRIPTDIR/../../scripts/lib/windows.sh
source "$(dirname "$0")/../../scripts/lib/windows.sh"
e2e_start "${1:?usage: render_matches_windows.sh PATH/TO/rolling-circle}" render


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
    read -r qx qy < <(origin "$plane")
    local action
    for action in "$@"; do
        case $action in
        inside | clockwise) panel_click "$action" ;;
        field:*)
            IFS=: read -r _ field text <<<"$action"
            panel_fill "$field" "$text"
            ;;
        esac
    done
    panel_click setting
    panel_click start
    # The run takes its steps at the timer's pace; poll the plane until it
    # shows the rendered picture, or give up after a minute.
    if wait_for -i 0.3 60 area_is "$qx" "$qy" 600 600 "$expected" 2>/dev/null; then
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
run_case decimal-speed "--speed 2.5" field:speed:2.5
run_case two-turns "--turns 2" field:turns:2

echo "render against windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
