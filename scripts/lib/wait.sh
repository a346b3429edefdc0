# shellcheck shell=bash
# The one way our scripts wait for something: never a fixed time, never
# without an end. Sourced by xvfb.sh and weston.sh, and through them by
# windows.sh and everything that sources it.
#
#   wait_for [-i INTERVAL] SECONDS COMMAND...
#        runs COMMAND in this shell (so a function it calls may set variables
#        for the caller) until it succeeds, every INTERVAL seconds (0.05
#        unless given); returns 1, with a line on standard error, when it has
#        not succeeded SECONDS seconds after the first try. SECONDS and
#        INTERVAL may have a fraction.

wait_for() {
    local interval=0.05
    if [ "$1" = -i ]; then
        interval=$2
        shift 2
    fi
    local seconds=$1 whole frac=0 deadline
    shift
    whole=${seconds%.*}
    [ "$whole" = "$seconds" ] || frac=${seconds#*.}000000
    # Microseconds; the clock's decimal mark follows the locale.
    deadline=$((${EPOCHREALTIME//[!0-9]/} + ${whole:-0} * 1000000 + 10#${frac:0:6}))
    until "$@"; do
        if [ "${EPOCHREALTIME//[!0-9]/}" -ge "$deadline" ]; then
            echo "wait_for: gave up after $seconds s: $*" >&2
            return 1
        fi
        sleep "$interval"
    done
}
