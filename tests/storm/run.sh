#!/usr/bin/env bash
# Runs the event storm (storm.py, with the arguments given here) against the
# program on a private Xvfb, which is gone again when this script ends.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../../scripts/lib/xvfb.sh
source "$here/../../scripts/lib/xvfb.sh"
# Wide enough to park the help and the facts windows beside the plane.
rc_xvfb_start 1920x1080x24

# In the background and waited for, so that a signal to this script is handled
# at once: the storm ends (it cleans up its program) before the server does.
storm_pid=""
# Run by the exit trap.
# shellcheck disable=SC2317
stop_storm() {
    if [ -n "$storm_pid" ]; then
        kill "$storm_pid" 2>/dev/null
        wait "$storm_pid" 2>/dev/null
    fi
}
rc_at_exit stop_storm
# -B: the storm's modules leave no compiled copies in the source tree.
python3 -B "$here/storm.py" --display "$DISPLAY" "$@" &
storm_pid=$!
status=0
wait "$storm_pid" || status=$?
storm_pid=""
exit "$status"
