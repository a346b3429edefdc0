#!/usr/bin/env bash
# The soak: CYCLES (500 unless given) of Setting and a short Start (No of Turn
# 0.05: 16 steps at the fastest pace) with the "Curve facts" window open, on a
# private X server. Resident memory may grow by at most 1 MiB after the first
# 50 cycles, and the number of open files must stay the same (soak.py).
# Usage: soak.sh PATH/TO/rolling-circle [CYCLES]
set -u

# shellcheck source=SCRIPTDIR/../../scripts/lib/windows.sh
source "$(dirname "$0")/../../scripts/lib/windows.sh"
e2e_start "${1:?usage: soak.sh PATH/TO/rolling-circle [CYCLES]}" soak 1400x800x24
cycles=${2:-500}
fields=(--turns 0.05)

# Points of the plane that are white after Setting and show the final wheel
# once a run has ended, from the command line's pictures of both.
"$prog" "${fields[@]}" --render "$work/end.png" || give_up "the render failed"
"$prog" "${fields[@]}" --setup-only --render "$work/setup.png" || give_up "the render failed"
mapfile -t probes < <(
    paste -d' ' <(convert "$work/end.png" -depth 8 txt:- | tail -n +2) \
        <(convert "$work/setup.png" -depth 8 txt:- | tail -n +2) |
        awk '$3 == "#0000B4" && $7 == "#FFFFFF" { sub(":", "", $1); print $1 }' |
        awk 'NR % 7 == 1' | head -n 4)
[ ${#probes[@]} -ge 2 ] || give_up "no points tell the end of a run from its start"

"$prog" "${fields[@]}" >"$work/program.out" 2>&1 &
app_pid=$!
wait_for 15 both_windows || give_up "the windows did not show"
panel_click caption-scale && xdotool key F2
facts=$(window_id 'Curve facts') || give_up "F2 did not open the facts window"
# Beside the plane, so that it covers none of it.
xdotool windowmove "$facts" 930 50
read -r px py < <(origin "$plane")
read -r cx cy < <(origin "$panel")
white="" blue=""
for p in "${probes[@]}"; do
    x=$((px + ${p%,*})) y=$((py + ${p#*,}))
    blue+="$x,$y;"
    white+="$x,$y;"
done

check "soak: $cycles cycles of Setting and Start with the facts window open" \
    "$python" "$(dirname "$0")/soak.py" "$app_pid" "$cx" "$cy" "$white" "$blue" "$cycles" 50
grep -F 'soak:' "$work/check.out" 2>/dev/null
echo "soak: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
