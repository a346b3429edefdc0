# shellcheck shell=bash
# What the real-window tests share. Source it once `work` names a folder of
# the test's own (check output, screens of failures) and the X server runs.
#
#   window_id TITLE [SECONDS]  prints the id of the visible window with that
#                              exact title, waiting up to SECONDS (15)
#   check NAME COMMAND...      runs the command in this shell; one PASS or
#                              FAIL line, the command's output under a FAIL,
#                              and the screen kept as failure-N.png in $work
#   snapshot                   keeps the screen as the next failure-N.png

passed=0
failed=0
shots=0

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
