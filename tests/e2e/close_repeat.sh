#!/usr/bin/env bash
# A user's close request must end the program every time. On fresh starts,
# again and again: give the panel the focus, click both switches and tab
# through the fields, close the panel (it only hides), then close the plane
# with a real WM_DELETE_WINDOW request; the program must end with status 0.
# Usage: close_repeat.sh PATH/TO/rolling-circle [STARTS]
set -u
# shellcheck source=SCRIPTDIR/../../scripts/lib/windows.sh
source "$(dirname "$0")/../../scripts/lib/windows.sh"
e2e_start "${1:?usage: close_repeat.sh PATH/TO/rolling-circle [STARTS]}" close
starts=${2:-30}

passed=0
failed=0
for i in $(seq "$starts"); do
    "$prog" >"$work/out" 2>&1 &
    app_pid=$!
    why=""
    if ! wait_for -i 0.02 20 both_windows 2>/dev/null; then
        why="the windows did not appear"
    else
        xdotool windowfocus --sync "$panel"
        # The two switches, then the fields in Tab order; odd starts go
        # straight to the close, as a user right after start-up would.
        if [ $((i % 2)) -eq 0 ]; then
            panel_click inside
            panel_click clockwise
            xdotool key Tab Tab Tab Tab Tab
        fi
        xpix close "$panel" >/dev/null
        wait_for -i 0.02 10 no_window 'Control panel' 2>/dev/null || why="the panel did not hide"
        xpix close "$plane" >/dev/null
        if [ -z "$why" ] && ! ended_with 0 10 >"$work/ended"; then
            why=$(cat "$work/ended")
        fi
    fi
    if [ -n "$why" ]; then
        kill "$app_pid" 2>/dev/null
        wait "$app_pid" 2>/dev/null
    fi
    app_pid=""
    if [ -z "$why" ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "start $i: $why"
        cat "$work/out"
    fi
done
echo "close after the panel, $starts fresh starts"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
