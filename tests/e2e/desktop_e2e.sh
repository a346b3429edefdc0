#!/usr/bin/env bash
# The program as a desktop sees it, on a private X server: both windows carry
# the X11 class the desktop entry names (StartupWMClass) and an icon
# (_NET_WM_ICON), even when started under another name; and the control
# panel, once closed, comes back with F3 in the plane or from the plane's
# right-click menu, where it was, with the keyboard.
# Usage: desktop_e2e.sh PATH/TO/rolling-circle
# shellcheck disable=SC2317
set -u

# shellcheck source=SCRIPTDIR/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start "${1:?usage: desktop_e2e.sh PATH/TO/rolling-circle}" desktop
entry="$e2e_here/../../data/org.rollingcircle.RollingCircle.desktop"

finish() {
    echo "desktop e2e: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit $?
}

# Started through a link of another name, as a launcher or a wrapper might:
# the X11 instance follows the name, the class must not.
ln -s "$prog" "$work/circle-demo"
"$work/circle-demo" >"$work/out" 2>&1 &
app_pid=$!
panel=$(window_id 'Control panel') || { check "the panel shows" false; finish; }
plane=$(window_id 'Rolling the Circle on the Circle') || { check "the plane shows" false; finish; }

wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
has_class() {
    local got
    got=$(xprop -id "$1" WM_CLASS)
    echo "$got"
    [ "$got" = "WM_CLASS(STRING) = \"circle-demo\", \"$wm_class\"" ]
}
# The 32 x 32 image of _NET_WM_ICON, where a window list takes it from,
# must be there and not blank.
has_icon() {
    xprop -id "$1" -notype 32c _NET_WM_ICON | "$python" -c '
import sys
text = sys.stdin.read()
print(text[:200])
values = [int(v) for v in text.split("=", 1)[1].replace(",", " ").split()] if "=" in text else []
i = 0
while i + 2 <= len(values):
    w, h = values[i], values[i + 1]
    pixels = values[i + 2:i + 2 + w * h]
    if (w, h) == (32, 32):
        opaque = sum(1 for p in pixels if p >> 24)
        print("32 x 32:", opaque, "opaque pixels")
        sys.exit(0 if opaque > 0 else 1)
    i += 2 + w * h
print("no 32 x 32 image")
sys.exit(1)'
}
check "the desktop entry names a StartupWMClass" test -n "$wm_class"
check "the panel's WM_CLASS is (link name, \"$wm_class\")" has_class "$panel"
check "the plane's WM_CLASS is (link name, \"$wm_class\")" has_class "$plane"
check "the panel carries an icon" has_icon "$panel"
check "the plane carries an icon" has_icon "$plane"

# panel_shown yes|no: polls until the panel is mapped (yes) or not (no).
# Qt gives a closed window a new X window when it shows again: the panel is
# found by its caption each time.
panel_shown() {
    local deadline=$((SECONDS + 10)) id
    while :; do
        id=$(xdotool search --onlyvisible --name '^Control panel$' 2>/dev/null | head -n1)
        if [ "$1" = yes ]; then [ -n "$id" ] && panel=$id && return 0; else
            [ -z "$id" ] && return 0; fi
        [ "$SECONDS" -ge "$deadline" ] && { echo "panel shown: want $1"; return 1; }
        sleep 0.05
    done
}
# The panel back where it was, with its class and icon, holding the keyboard.
panel_back() {
    panel_shown yes || return 1
    local at focus
    at=$(origin "$panel")
    [ "$at" = "$panel_at" ] || { echo "panel at $at, was at $panel_at"; return 1; }
    if ! has_class "$panel" >/dev/null || ! has_icon "$panel" >/dev/null; then
        echo "no class or icon"
        return 1
    fi
    local deadline=$((SECONDS + 10))
    while focus=$(xdotool getwindowfocus); [ "$focus" != "$panel" ]; do
        [ "$SECONDS" -ge "$deadline" ] && { echo "focus on $focus, panel is $panel"; return 1; }
        sleep 0.05
    done
}
close_panel() {
    xpix close "$panel" >/dev/null && panel_shown no
}
read -r qx qy < <(origin "$plane")
panel_at=$(origin "$panel")

check "closing the panel hides it" close_panel
f3_in_plane() {
    xdotool mousemove $((qx + 20)) $((qy + 20)) click 1 && xdotool windowfocus --sync "$plane" &&
        xdotool key F3 && panel_back
}
# The entry is the last of the plane's menu: Up from the menu's top picks it.
from_plane_menu() {
    xdotool mousemove $((qx + 20)) $((qy + 20)) click 3 && sleep 0.5 &&
        xdotool key Up Return && panel_back
}
check "F3 in the plane brings the panel back" f3_in_plane
check "closing the panel again hides it" close_panel
check "\"Show control panel\" in the plane's right-click menu brings it back" from_plane_menu
# The program still ends as before: the plane's close ends it.
xpix close "$plane" >/dev/null
ended() {
    local deadline=$((SECONDS + 10))
    while kill -0 "$app_pid" 2>/dev/null; do
        [ "$SECONDS" -ge "$deadline" ] && { echo "still running"; return 1; }
        sleep 0.05
    done
    wait "$app_pid"
    local status=$?
    app_pid=""
    [ "$status" -eq 0 ] || { echo "exit status $status"; cat "$work/out"; return 1; }
}
check "closing the plane ends the program with status 0" ended
finish
