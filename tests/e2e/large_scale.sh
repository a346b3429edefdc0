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

# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start "${1:?usage: large_scale.sh PATH/TO/rolling-circle}" scale 1920x1080x24
export QT_SCALE_FACTOR=2

finish() {
    echo "large scale: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit $?
}

# The lower bound -20 puts the fixed circle's bottom at the picture's row
# 560 of 600: below what 540 logical pixels of screen can show at once.
fields=(--y1 -20)
"$prog" "${fields[@]}" --render "$work/setup.png" --setup-only || { check "--render" false; finish; }
convert "$work/setup.png" -scale 200% -depth 8 "rgb:$work/setup.rgb"

"$prog" "${fields[@]}" >>"$work/program.log" 2>&1 &
app_pid=$!
panel=$(window_id 'Control panel') || { check "the panel shows" false; finish; }
plane=$(window_id 'Rolling the Circle on the Circle') || { check "the plane shows" false; finish; }

# geometry WINDOW: "X Y WIDTH HEIGHT" on the screen, in its pixels.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
inside() {
    local x y w h
    read -r x y w h < <(geometry "$1")
    echo "${x},${y} ${w}x${h}"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1920 ] && [ $((y + h)) -le 1080 ]
}
check "the panel is inside the 1920 x 1080 screen" inside "$panel"
check "the plane is inside the 1920 x 1080 screen" inside "$plane"

read -r px py < <(origin "$panel")
read -r qx qy _ qh < <(geometry "$plane")
xdotool mousemove $((px + 2 * 37)) $((py + 2 * 26)) click 1 # Setting

# The plane's rows as the picture's: the area's left 1120 pixels (560
# logical, clear of a vertical scroll bar), its whole height (the rows of a
# horizontal bar, if any, end the count) as far as it is on the screen.
shown() { xpix locate "$qx" "$qy" 1120 $((qh < 1080 - qy ? qh : 1080 - qy)) "$work/setup.rgb" 1200; }
# wait_rows TEST: polls until TEST holds for the located "ROW COUNT".
wait_rows() {
    local deadline=$((SECONDS + 10)) row count
    while :; do
        read -r row count < <(shown)
        eval "$1" && return 0
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "the plane's top row shows the picture's row $row, and $count rows from there"
            return 1
        fi
        sleep 0.2
    done
}
check "after Setting the plane shows the picture from its top" \
    wait_rows '[ "$row" = 0 ]'
xdotool mousemove $((qx + 600)) $((qy + 400))
for _ in $(seq 30); do xdotool click 5; done
check "scrolled down, the plane shows the picture down to its last row" \
    wait_rows '[ "$row" != none ] && [ $((row + count)) = 1200 ]'

finish
