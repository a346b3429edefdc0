#!/usr/bin/env bash
# Opens the "Curve facts" window under a private Xvfb for R = 48, r = 18, after
# "Setting" and with No of Turn then changed to 3, and saves it as
# docs/curve-facts.png. Fails, saving nothing, when a window does not show or
# the facts do not follow the field in time.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/curve-facts.png}

# shellcheck source=SCRIPTDIR/lib/windows.sh
source scripts/lib/windows.sh
e2e_start build/rolling-circle facts-shot

"$prog" -R 48 -r 18 >"$work/program.log" 2>&1 &
app_pid=$!
panel=$(window_id 'Control panel' 20) || give_up "the panel did not show"
panel_click setting
xdotool key F2
facts=$(window_id 'Curve facts' 10) || give_up "the facts window did not open"
read -r -a area < <(geometry "$facts")

# Painted: some text on the background, not one colour.
painted() { read -r ratio _ < <(xpix contrast "${area[@]}") && [ "$ratio" != 1.00 ]; }
# Settled: the same pixels as at the last look (the window follows the
# fields within a tenth of a second).
shown=""
settled() {
    local now
    now=$(xpix digest "${area[@]}")
    [ "$now" = "$shown" ] && return 0
    shown=$now
    return 1
}
changed() { [ "$(xpix digest "${area[@]}")" != "$shown" ]; }

wait_for 10 painted || give_up "the facts window shows no text"
wait_for -i 0.3 10 settled || give_up "the facts window does not settle"
panel_fill turns 3
wait_for 10 changed || give_up "the facts window did not follow No of Turn"
wait_for -i 0.3 10 settled || give_up "the facts window does not settle"
import -window "$facts" "$out"
echo "wrote $out"
