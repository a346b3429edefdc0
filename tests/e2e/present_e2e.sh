#!/usr/bin/env bash
# Present mode in the real windows on a private X server of 1280 x 1024:
# during a run F11 shows the plane's picture full screen, drawn at the
# screen's size (the fixed circle where the screen's square puts it), it
# follows the run, Escape leaves it, and the run ends with the plane's own
# picture unchanged (--render's). --present starts with it, and F11 leaves.
# Usage: present_e2e.sh PATH/TO/rolling-circle
# shellcheck disable=SC2317
set -u

# shellcheck source=SCRIPTDIR/../../scripts/lib/windows.sh
source "$(dirname "$0")/../../scripts/lib/windows.sh"
e2e_start "${1:?usage: present_e2e.sh PATH/TO/rolling-circle}" present 1280x1024x24

finish() { e2e_finish "present e2e"; }

present_title='Rolling Circle: present'
plane_title='Rolling the Circle on the Circle'

# Two turns: 640 steps at 20 ms, long enough to catch the run under way.
options=(--turns 2)
"$prog" "${options[@]}" --render "$work/plain.png" 2>"$work/render.log" ||
    { check "--render writes the run's picture" false; finish; }
plain=$(png_digest "$work/plain.png")

e2e_open "${options[@]}"
screen_digest() { xpix digest 0 0 1280 1024; }
changed_from() { now=$($2) && [ "$now" != "$1" ]; }

panel_click setting
check "Setting draws the fixed circle" xpix wait 10 "$((qx + 140))" "$((qy + 300))" 0,170,0
setup=$(plane_digest)
panel_click start # the panel keeps the keyboard
check "the run gets under way" wait_for 15 changed_from "$setup" plane_digest
xdotool key F11

full_screen() {
    local id x y w h
    id=$(visible_window "$present_title") || return 1
    read -r x y w h < <(geometry "$id")
    [ "$x $y $w $h" = "0 0 1280 1024" ] || { echo "at $x $y, $w x $h"; return 1; }
}
check "F11 shows the picture full screen (1280 x 1024 at 0, 0)" wait_for 10 full_screen
# The default window, -30 to 30, on the screen's square of 1024 from x = 128:
# the fixed circle (radius 16) crosses the middle row at x = 640 - 273 and
# 640 + 273, with rings about 3.4 pixels wide. The plane's 600 pixels would
# put it at 140 and 460 of the plane.
check "the fixed circle is drawn at the screen's scale" \
    xpix wait 10 366 512 0,170,0 367 512 0,170,0 640 512 255,255,255
first=$(screen_digest)
check "the full-screen picture follows the run" wait_for 10 changed_from "$first" screen_digest

xdotool key Escape
check "Escape leaves present mode" wait_for 10 no_window "$present_title"
check "the plane shows again" visible_window "$plane_title"
ends_plain() { now=$(plane_digest) && [ "$now" = "$plain" ]; }
if ! check "the run ends with --render's picture: the plane's own is unchanged" \
    wait_for -i 0.3 90 ends_plain; then
    import -window root -crop "600x600+$qx+$qy" +repage "$work/end.png" 2>/dev/null
    echo "    differs from --render in $(compare -metric AE "$work/end.png" "$work/plain.png" null: 2>&1) pixels"
fi
xpix close "$plane" >/dev/null
check "closing the plane ends the program with status 0" ended_with 0 10

# --present: full screen from the start; F11 leaves it too.
"$prog" --present >>"$work/program.log" 2>&1 &
app_pid=$!
check "--present starts full screen" wait_for 15 full_screen
xdotool key F11
check "F11 leaves present mode" wait_for 10 no_window "$present_title"
plane=$(window_id "$plane_title") && xpix close "$plane" >/dev/null
check "the program ends with status 0" ended_with 0 10
finish
