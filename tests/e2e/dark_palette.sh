#!/usr/bin/env bash
# Every caption of the panel, the two switches among them, must stay readable
# under a dark desktop palette. The palette comes the way a desktop gives it:
# GTK's dark Adwaita through Qt's GTK platform theme (qt6-gtk-platformtheme).
# Each caption's area is read from the screen and its text's contrast with its
# background computed as WCAG does; 4.5 is WCAG's minimum for normal text.
# Usage: dark_palette.sh PATH/TO/rolling-circle
# The conditions waited for are functions run through wait_for, which
# the linter cannot follow.
# shellcheck disable=SC2317
set -u

# shellcheck source=SCRIPTDIR/../../scripts/lib/windows.sh
source "$(dirname "$0")/../../scripts/lib/windows.sh"
e2e_start "${1:?usage: dark_palette.sh PATH/TO/rolling-circle}" dark

finish() { e2e_finish "dark palette"; }

QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark "$prog" >>"$work/program.log" 2>&1 &
app_pid=$!
panel=$(window_id 'Control panel') || { check "the panel shows" false; finish; }
read -r px py < <(origin "$panel")

# ratio_at X Y W H: "RATIO BACKGROUND TEXT" of the panel's area at X,Y
# (client coordinates), as xpix contrast prints it.
ratio_at() { xpix contrast $((px + $1)) $((py + $2)) "$3" "$4"; }
# ratio_of NAME: the same for the area of the panel's control NAME (panel.layout).
ratio_of() {
    local x y w h
    read -r x y w h < <(panel_rect "$1") && ratio_at "$x" "$y" "$w" "$h"
}

# The panel is painted once its last caption, "min", shows some text on the
# background: until then the area is of one colour (the screen's black).
painted() { read -r ratio _ < <(ratio_of caption-min) && [ "$ratio" != 1.00 ]; }
check "the panel is painted" wait_for -i 0.1 15 painted

# Without a dark palette the test would prove nothing.
read -r _ background _ < <(ratio_of caption-scale)
check "the desktop's palette is dark (the panel's background is $background)" \
    "$python" -c 'import sys; sys.exit(sum(int(c) for c in sys.argv[1].split(",")) >= 3 * 100)' \
    "$background"

# Each caption's and switch's area in the panel's layout: within its text.
for name in $(panel_controls switch caption); do
    read -r ratio bg fg < <(ratio_of "$name")
    check "\"$(panel_text "$name")\" ($name) reads with contrast $ratio (text $fg on $bg)" \
        "$python" -c 'import sys; sys.exit(float(sys.argv[1]) < 4.5)' "$ratio"
done

# The "+" switch, clicked, becomes "-": still readable.
read -r x y w h < <(panel_rect clockwise)
sign=($((px + x)) $((py + y)) "$w" "$h")
plus=$(xpix digest "${sign[@]}")
panel_click clockwise
turned() { [ "$(xpix digest "${sign[@]}")" != "$plus" ]; }
check "a click on \"+\" changes its caption" wait_for 5 turned
read -r ratio bg fg < <(ratio_of clockwise)
check "\"-\" after a click reads with contrast $ratio (text $fg on $bg)" \
    "$python" -c 'import sys; sys.exit(float(sys.argv[1]) < 4.5)' "$ratio"

finish
