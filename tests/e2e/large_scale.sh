#!/usr/bin/env bash
# At 200 % on a 1920 x 1080 screen (960 x 540 logical pixels) no window may
# run off the screen, and the plane's whole picture must stay reachable: the
# plane, too tall for the screen, scrolls. The picture after "Setting" is
# compared row for row with what --render --setup-only writes for the same
# fields, scaled to the screen's pixels: at first its top shows, and after
# scrolling down with the mouse wheel its bottom.
# Usage: large_scale.sh PATH/TO/rolling-circle
# The checks run their functions through `check`, and their conditions through
# eval, late: shellcheck sees neither.
# shellcheck disable=SC2317,SC2016
set -u

# shellcheck source=SCRIPTDIR/../../scripts/lib/windows.sh
source "$(dirname "$0")/../../scripts/lib/windows.sh"
e2e_start "${1:?usage: large_scale.sh PATH/TO/rolling-circle}" scale 1920x1080x24
export QT_SCALE_FACTOR=2

finish() { e2e_finish "large scale"; }

# The lower bound -20 puts the fixed circle's bottom at the picture's row
# 560 of 600: below what 540 logical pixels of screen can show at once.
fields=(--y1 -20)
"$prog" "${fields[@]}" --render "$work/setup.png" --setup-only || { check "--render" false; finish; }
convert "$work/setup.png" -scale 200% -depth 8 "rgb:$work/setup.rgb"

"$prog" "${fields[@]}" >>"$work/program.log" 2>&1 &
app_pid=$!
panel=$(window_id 'Control panel') || { check "the panel shows" false; finish; }
plane=$(window_id 'Rolling the Circle on the Circle') || { check "the plane shows" false; finish; }

inside() {
    local x y w h
    read -r x y w h < <(geometry "$1")
    echo "${x},${y} ${w}x${h}"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1920 ] && [ $((y + h)) -le 1080 ]
}
check "the panel is inside the 1920 x 1080 screen" inside "$panel"
check "the plane is inside the 1920 x 1080 screen" inside "$plane"

read -r qx qy _ qh < <(geometry "$plane")
read -r x y < <(panel_point setting)
click_in "$panel" $((2 * x)) $((2 * y)) # at 200 %

# The plane's rows as the picture's: the area's left 1120 pixels (560
# logical, clear of a vertical scroll bar), its whole height (the rows of a
# horizontal bar, if any, end the count) as far as it is on the screen.
shown() { xpix locate "$qx" "$qy" 1120 $((qh < 1080 - qy ? qh : 1080 - qy)) "$work/setup.rgb" 1200; }
# rows_hold TEST: TEST holds for the located "ROW COUNT", left in row and count.
rows_hold() { read -r row count < <(shown) && eval "$1"; }
# wait_rows TEST: rows_hold, within a few seconds.
wait_rows() {
    local row count
    wait_for -i 0.2 10 rows_hold "$1" ||
        { echo "the plane's top row shows the picture's row $row, and $count rows from there"; return 1; }
}
check "after Setting the plane shows the picture from its top" \
    wait_rows '[ "$row" = 0 ]'
click_in "$plane" 600 400 --repeat 30 5 # the wheel, down
check "scrolled down, the plane shows the picture down to its last row" \
    wait_rows '[ "$row" != none ] && [ $((row + count)) = 1200 ]'

finish
