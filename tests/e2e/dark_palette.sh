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

# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start "${1:?usage: dark_palette.sh PATH/TO/rolling-circle}" dark

finish() {
    echo "dark palette: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit $?
}

QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark "$prog" >>"$work/program.log" 2>&1 &
app_pid=$!
panel=$(window_id 'Control panel') || { check "the panel shows" false; finish; }
read -r px py < <(origin "$panel")

# ratio_at X Y W H: "RATIO BACKGROUND TEXT" of the panel's area at X,Y
# (client coordinates), as xpix contrast prints it.
ratio_at() { xpix contrast $((px + $1)) $((py + $2)) "$3" "$4"; }

# The panel is painted once its last caption, "min", shows some text on the
# background: until then the area is of one colour (the screen's black).
painted() { read -r ratio _ < <(ratio_at 213 158 22 14) && [ "$ratio" != 1.00 ]; }
check "the panel is painted" wait_for -i 0.1 15 painted

# Without a dark palette the test would prove nothing.
read -r _ background _ < <(ratio_at 46 46 30 14)
check "the desktop's palette is dark (the panel's background is $background)" \
    "$python" -c 'import sys; sys.exit(sum(int(c) for c in sys.argv[1].split(",")) >= 3 * 100)' \
    "$background"

# The caption's text, left and top as the panel places it, and a width and
# height within the caption.
while read -r text x y w h; do
    read -r ratio bg fg < <(ratio_at "$x" "$y" "$w" "$h")
    check "\"${text//_/ }\" reads with contrast $ratio (text $fg on $bg)" \
        "$python" -c 'import sys; sys.exit(float(sys.argv[1]) < 4.5)' "$ratio"
done <<'CAPTIONS'
+_(turn_direction) 170 216 8 14
Circle_out 26 189 55 14
Scale 46 46 30 14
x 20 72 8 14
y 20 98 8 14
Course 39 130 40 14
No_of_Turn 88 130 60 14
R_= 13 156 20 14
speed 104 189 35 14
Turn_Dir. 163 189 50 14
r_= 20 215 16 14
Length_of_the_Pen 39 241 100 14
*r 91 267 12 14
Speed 154 47 36 14
max 209 67 24 14
min 213 158 22 14
CAPTIONS

# The "+" switch, clicked, becomes "-": still readable.
sign=($((px + 170)) $((py + 216)) 8 14)
plus=$(xpix digest "${sign[@]}")
click_in "$panel" 174 223
turned() { [ "$(xpix digest "${sign[@]}")" != "$plus" ]; }
check "a click on \"+\" changes its caption" wait_for 5 turned
read -r ratio bg fg < <(ratio_at 170 216 8 14)
check "\"-\" after a click reads with contrast $ratio (text $fg on $bg)" \
    "$python" -c 'import sys; sys.exit(float(sys.argv[1]) < 4.5)' "$ratio"

finish
