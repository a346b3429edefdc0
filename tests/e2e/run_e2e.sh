#!/usr/bin/env bash
# Drives the real program on a private X server the way a person would: mouse
# clicks and keystrokes through xdotool, the screen read back pixel by pixel.
# Usage: run_e2e.sh PATH/TO/rolling-circle
#
# Nothing waits a fixed time for the program: every check polls the screen
# (or the window list, or the process) until it holds or its time runs out,
# so a loaded machine only makes the run slower, not flaky.
#
# On a failure the screen is saved as a PNG in the directory printed at the
# end, which is then kept.
#
# The checks are functions run through check(), which shellcheck cannot follow.
# shellcheck disable=SC2317
set -u

# shellcheck source=SCRIPTDIR/../../scripts/lib/windows.sh
source "$(dirname "$0")/../../scripts/lib/windows.sh"
e2e_start "${1:?usage: run_e2e.sh PATH/TO/rolling-circle}" e2e

# --- reporting ----------------------------------------------------------------

finish() { e2e_finish "e2e"; }

# --- the program and its windows ---------------------------------------------

PANEL="Control panel"
PLANE="Rolling the Circle on the Circle"

start_program() {
    "$prog" >>"$work/program.log" 2>&1 &
    app_pid=$!
}

at_place() { got=$(geometry "$1") && [ "$got" = "$2" ]; }
# expect_window TITLE "X Y W H": the window is shown there with that client
# size. The first geometry may still be the one the window was created with,
# so this waits a little for the final one.
expect_window() {
    local id got
    id=$(window_id "$1") || { echo "no visible window titled '$1'"; return 1; }
    wait_for 5 at_place "$id" "$2" || { echo "'$1' is at $got, want $2"; return 1; }
}

plane_origin=(300 50)
click_setting() { panel_click setting; }
click_start() { panel_click start; }
click_exit() { panel_click exit; }

# plane_pixels SECS X Y R,G,B ...: waits until every point of the plane (in
# the plane's own pixels) shows its colour.
plane_pixels() {
    local secs=$1 args=()
    shift
    while [ $# -gt 0 ]; do
        args+=($((plane_origin[0] + $1)) $((plane_origin[1] + $2)) "$3")
        shift 3
    done
    xpix wait "$secs" "${args[@]}"
}

GREEN=0,170,0
WHITE=255,255,255
FINAL=255,85,75 # the final wheel (0,0,180) laid in not-xor over the green one
TRACE=0,50,50   # the trace (0,50,50) laid in not-xor over white

# --- first program: the panel's features ----------------------------------------

start_program

check "panel window 'Control panel' at 33,51 with a 259x302 client area" \
    expect_window "$PANEL" "33 51 259 302"
check "plane window '$PLANE' at 300,50 with a 600x600 client area" \
    expect_window "$PLANE" "300 50 600 600"
if ! window_id "$PANEL" 1 >/dev/null || ! window_id "$PLANE" 1 >/dev/null; then
    finish
fi
panel=$(window_id "$PANEL")
read -r px py < <(origin "$panel")
read -r qx qy < <(origin "$(window_id "$PLANE")")
plane_origin=("$qx" "$qy")

check "plane is all white before Setting" \
    xpix uniform 10 "${plane_origin[0]}" "${plane_origin[1]}" 600 600 "$WHITE"

# Default window -30..30 on 600 px: 10 px per unit, origin at pixel (300,300).
# The fixed circle (R 16) has its 2 px ring on 139..140 and 459..460; the
# wheel (r 4) is centred at (500,300), its ring on rows 259..260 and 339..340;
# the long spoke runs from the pen tip (r*1.5 past the centre, x 560) to the
# contact point (x 460), the cross spoke from row 260 to 340.
setup_default=(
    139 300 "$GREEN" 140 300 "$GREEN" 300 139 "$GREEN" 300 140 "$GREEN" 300 459 "$GREEN"
    300 460 "$GREEN" 138 300 "$WHITE" 141 300 "$WHITE"
    501 259 "$GREEN" 501 260 "$GREEN" 501 340 "$GREEN" 528 272 "$GREEN"
    470 300 "$GREEN" 510 300 "$GREEN" 550 300 "$GREEN" 500 280 "$GREEN" 500 320 "$GREEN"
    300 300 "$WHITE" 200 300 "$WHITE" 300 200 "$WHITE" 480 280 "$WHITE" 520 320 "$WHITE"
    561 300 "$WHITE" 500 250 "$WHITE"
)
click_setting
check "Setting draws the default set-up picture" plane_pixels 10 "${setup_default[@]}"

# After 320 steps the wheel is back where it started (5 turns of its own),
# drawn over the set-up wheel; the fixed circle, toggled by every step, is
# green again. The pen's loops peak at 26 units out on both axes; at (560,300)
# the final wheel's long spoke starts on the trace, so that one is left out.
click_start
check "Start runs the default course and ends with the final wheel on the set-up wheel" \
    plane_pixels 25 501 259 "$FINAL" 501 260 "$FINAL" 528 272 "$FINAL" 550 300 "$FINAL" \
    510 300 "$FINAL" 500 280 "$FINAL" 500 320 "$FINAL" \
    300 40 "$TRACE" 300 560 "$TRACE" 40 300 "$TRACE" \
    139 300 "$GREEN" 300 140 "$GREEN" 300 300 "$WHITE"

# x -30..40: 600/70 px per unit, origin at (257.14, 342.86) once EditY2 has
# become -30 + 70 = 40. R 16 is 137.14 px: ring columns 119..120 and
# 393..394, rows 205..206 and 479..480; the wheel is centred at (429,343).
# Were the y bound still 30, the rows would be those of the default picture.
# Leaving EditY1 for the Setting button recomputes the y bound once more, so
# the picture alone cannot tell whether Tab did it. EditY2 (disabled: no
# cursor, no focus frame) must change on Tab, and show the same pixels after
# the picture has proven the bound.
read -r x y w h < <(panel_rect y2)
edit_y2=($((px + x)) $((py + y)) "$w" "$h")
y2_before=$(xpix digest "${edit_y2[@]}")
panel_fill x2 40
xdotool key Tab
y2_differs() { y2_after_tab=$(xpix digest "${edit_y2[@]}") && [ "$y2_after_tab" != "$y2_before" ]; }
y2_changed() {
    wait_for 10 y2_differs || { echo "EditY2 still shows what it showed before"; return 1; }
}
check "x right bound 40 + Tab rewrites y top at once" y2_changed
click_setting
check "... to 40.00: Setting draws the new scale (x -30..40, y -30..40)" \
    plane_pixels 10 119 344 "$GREEN" 120 344 "$GREEN" 393 344 "$GREEN" 394 344 "$GREEN" \
    257 205 "$GREEN" 257 206 "$GREEN" 257 479 "$GREEN" 257 480 "$GREEN" \
    257 343 "$WHITE" 257 204 "$WHITE" 257 207 "$WHITE" \
    429 320 "$GREEN" 410 343 "$GREEN" 470 343 "$GREEN" 463 344 "$GREEN" \
    140 300 "$WHITE" 300 140 "$WHITE" 500 300 "$WHITE"
y2_same() {
    [ "$(xpix digest "${edit_y2[@]}")" = "$y2_after_tab" ] ||
        { echo "EditY2 shows other text after Setting than after Tab"; return 1; }
}
check "... and EditY2 showed that bound already after Tab" y2_same

# Equal x bounds: the set-up divides by zero and the error box comes up.
panel_fill x1 40
click_setting
check "equal x bounds: Setting shows the error box titled 'Rolling Circle'" \
    window_id "Rolling Circle" 10
box=$(window_id "Rolling Circle" 1)
if [ -n "$box" ]; then
    # The message is selectable text: a click gives it the keyboard and
    # Ctrl+A selects all of it into PRIMARY, from where it is read back like
    # any paste, once the program has handled the keys.
    read -r _ _ bw _ < <(geometry "$box")
    box_says() {
        text=$(xpix clipboard PRIMARY) && [ "$text" = "$1" ]
    }
    box_text() {
        local text=""
        click_in "$box" $((bw * 2 / 3)) 17
        xdotool key ctrl+a
        wait_for 5 box_says "Floating point division by zero." ||
            { echo "box says '$text'"; return 1; }
    }
    check "the error box says 'Floating point division by zero.'" box_text
    box_gone() {
        xdotool key Return
        wait_for 10 no_window "Rolling Circle" || { echo "the box is still up"; return 1; }
    }
    check "Return answers the error box's OK" box_gone
fi

panel_fill x1 -30
panel_fill x2 30
xdotool key Tab
click_setting
check "after the error, restored bounds and Setting draw the default picture again" \
    plane_pixels 10 "${setup_default[@]}"

# A double click is one click for the label: inside, the wheel touches the
# fixed circle at x 460 from within, centred at (420,300), pen tip at x 360.
panel_click inside --repeat 2 --delay 80 1
click_setting
check "double click on 'Circle out' toggles once: Setting draws the wheel inside" \
    plane_pixels 10 421 260 "$GREEN" 421 340 "$GREEN" 379 301 "$GREEN" \
    360 300 "$GREEN" 400 300 "$GREEN" 440 300 "$GREEN" 420 280 "$GREEN" 420 320 "$GREEN" \
    359 300 "$WHITE" 400 280 "$WHITE" 500 300 "$WHITE" 540 300 "$WHITE" 300 300 "$WHITE" \
    139 300 "$GREEN" 300 140 "$GREEN"

click_exit
check "Exit ends the program with status 0" ended_with 0 10

# --- second program: a close request to the plane ------------------------------

# There is no window manager here, so the test sends what one would send when
# the user closes a window: a WM_PROTOCOLS client message carrying
# WM_DELETE_WINDOW (ICCCM 4.2.8.1). xdotool's windowclose destroys the window
# instead, which no user can do and which is not a close request.
start_program
close_plane() {
    local plane
    plane=$(window_id "$PLANE" 15) || { echo "the plane did not show"; return 1; }
    xpix close "$plane" || return 1
    ended_with 0 10
}
check "a close request to the plane ends the program with status 0" close_plane

finish
