#!/usr/bin/env bash
# A user's close request must end the program every time. On fresh starts,
# again and again: give the panel the focus, click both switches and tab
# through the fields, close the panel (it only hides), then close the plane
# with a real WM_DELETE_WINDOW request; the program must end with status 0.
# Usage: close_repeat.sh PATH/TO/rolling-circle [STARTS]
set -u
# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start "${1:?usage: close_repeat.sh PATH/TO/rolling-circle [STARTS]}" close
starts=${2:-30}

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }

# until SECONDS COMMAND...: polls the command until it succeeds.
until_ok() {
    local end=$((SECONDS + $1))
    shift
    while ! "$@"; do
        [ "$SECONDS" -ge "$end" ] && return 1
        sleep 0.02
    done
}
gone() { ! kill -0 "$app_pid" 2>/dev/null; }
panel_hidden() { [ -z "$(visible '^Control panel$')" ]; }
both_shown() {
    panel=$(visible '^Control panel$')
    plane=$(visible '^Rolling the Circle on the Circle$')
    [ -n "$panel" ] && [ -n "$plane" ]
}

passed=0
failed=0
for i in $(seq "$starts"); do
    "$prog" >"$work/out" 2>&1 &
    app_pid=$!
    why=""
    if ! until_ok 20 both_shown; then
        why="the windows did not appear"
    else
        xdotool windowfocus --sync "$panel"
        # The two switches, then the fields in Tab order; odd starts go
        # straight to the close, as a user right after start-up would.
        if [ $((i % 2)) -eq 0 ]; then
            xdotool mousemove --window "$panel" 50 199 click 1 \
                mousemove --window "$panel" 175 226 click 1 \
                key Tab Tab Tab Tab Tab
        fi
        xpix close "$panel" >/dev/null
        until_ok 10 panel_hidden || why="the panel did not hide"
        xpix close "$plane" >/dev/null
        until_ok 10 gone || why="${why:-the program kept running after the plane was closed}"
    fi
    if [ -z "$why" ]; then
        wait "$app_pid"
        status=$?
        [ "$status" -eq 0 ] || why="exit status $status"
    else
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
