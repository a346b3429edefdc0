# shellcheck shell=bash
# What the real-window tests share. Source it, then start with e2e_start.
#
#   e2e_start PROGRAM TAG [SCREEN]
#                              sets prog (the program's absolute path), python,
#                              work (a private folder /tmp/rc-TAG.*, removed at
#                              exit unless a check failed) and app_pid (the
#                              program's pid while one runs: it is stopped at
#                              exit), and starts the private X server (with
#                              Xvfb's SCREEN, 1024x768x24 unless given)
#   xpix ARGS...               the screen and window helper, xpix.py
#   origin WINDOW              "X Y" of the window's client area on the screen
#   window_id TITLE [SECONDS]  prints the id of the visible window with that
#                              exact title, waiting up to SECONDS (15)
#   check NAME COMMAND...      runs the command in this shell; one PASS or
#                              FAIL line, the command's output under a FAIL,
#                              and the screen kept as failure-N.png in $work
#   snapshot                   keeps the screen as the next failure-N.png

passed=0
failed=0
shots=0
e2e_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# shellcheck source=SCRIPTDIR/../../scripts/xvfb.sh
source "$e2e_here/../../scripts/xvfb.sh"

e2e_start() {
    prog=$(realpath "$1") || exit 1
    # The pyenv shim, if any, costs a few tenths of a second per call; the
    # system interpreter has the standard library, which is all xpix needs.
    python=/usr/bin/python3
    [ -x "$python" ] || python=python3
    work=$(mktemp -d "/tmp/rc-$2.XXXXXX")
    app_pid=""
    rc_at_exit e2e_cleanup
    rc_xvfb_start "${3:-1024x768x24}" || { echo "FAIL Xvfb did not start"; exit 1; }
}

e2e_cleanup() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null
        wait "$app_pid" 2>/dev/null
    fi
    if [ "$failed" -eq 0 ] && [ "$shots" -eq 0 ]; then
        rm -rf "$work"
    else
        echo "kept for inspection (screens of the failures, the program's output): $work"
    fi
}

xpix() { "$python" "$e2e_here/xpix.py" "$@"; }

origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        END {print x, y}'
}

window_id() {
    local deadline=$((SECONDS + ${2:-15})) id
    while :; do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

snapshot() {
    shots=$((shots + 1))
    import -window root "$work/failure-$shots.png" 2>/dev/null
}

check() {
    local name=$1
    shift
    if "$@" >"$work/check.out" 2>&1; then
        echo "PASS $name"
        passed=$((passed + 1))
    else
        echo "FAIL $name"
        sed 's/^/    /' "$work/check.out"
        failed=$((failed + 1))
        snapshot
    fi
}
