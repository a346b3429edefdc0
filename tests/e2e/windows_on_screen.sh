#!/usr/bin/env bash
# Every window the program opens lies on the screen, on screens of 1366 x 768
# and 1920 x 1080 pixels at scale factors 1, 1.5 and 2: the file dialog and
# the options of Save animation, Help, and Curve facts, each as it first
# shows. Without a window manager the client area is the whole window.
# Usage: windows_on_screen.sh PATH/TO/rolling-circle
# The checks run their functions through `check`: shellcheck sees no call.
# shellcheck disable=SC2317
set -u

# shellcheck source=SCRIPTDIR/../../scripts/lib/windows.sh
source "$(dirname "$0")/../../scripts/lib/windows.sh"
e2e_start "${1:?usage: windows_on_screen.sh PATH/TO/rolling-circle}" on-screen 1366x768x24

finish() { e2e_finish "windows on screen"; }

# inside ID: the window lies within the screen of $width x $height pixels.
inside() {
    local x y w h
    read -r x y w h < <(geometry "$1")
    echo "${x},${y} ${w}x${h} on ${width}x${height}"
    [ -n "$h" ] && [ "$x" -ge 0 ] && [ "$y" -ge 0 ] &&
        [ $((x + w)) -le "$width" ] && [ $((y + h)) -le "$height" ]
}
# shown_inside TITLE: the window with that title shows, within the screen.
shown_inside() {
    local id
    id=$(window_id "$1") || return 1
    inside "$id"
}
# Pixels on the screen for logical pixels.
px() { awk -v v="$1" -v f="$scale" 'BEGIN { printf "%d", v * f }'; }
# Without a window manager a click is what makes a window active.
activate_plane() { click_in "$plane" "$(px 20)" "$(px 20)"; }
# Escape in the window with that title, given the focus first.
escape_from() {
    local id
    id=$(window_id "$1") || return 1
    xdotool windowfocus --sync "$id" key Escape
    wait_for 10 no_window "$1"
}

first=yes
for screen in 1366x768 1920x1080; do
    width=${screen%x*}
    height=${screen#*x}
    for scale in 1 1.5 2; do
        at="$screen at $scale"
        if [ "$first" = no ]; then
            rc_xvfb_stop
            rc_xvfb_start "${screen}x24" || { check "Xvfb $screen starts" false; finish; }
        fi
        first=no
        export QT_SCALE_FACTOR=$scale
        "$prog" >>"$work/program.log" 2>&1 &
        app_pid=$!
        if ! wait_for 15 both_windows; then
            check "$at: the windows show" false
            continue
        fi

        activate_plane
        xdotool key ctrl+shift+s
        check "$at: the file dialog of Save animation" shown_inside "Save animation"
        xdotool key ctrl+a type -- "$work/run.gif"
        xdotool key Return
        check "$at: Animation options" shown_inside "Animation options"
        escape_from "Animation options"
        no_window "Save animation" || escape_from "Save animation"

        activate_plane
        xdotool key F1
        check "$at: Help" shown_inside "Rolling Circle Help"
        escape_from "Rolling Circle Help"

        activate_plane
        xdotool key F2
        check "$at: Curve facts" shown_inside "Curve facts"

        kill "$app_pid"
        wait "$app_pid" 2>/dev/null
        app_pid=""
    done
done

finish
