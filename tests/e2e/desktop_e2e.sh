#!/usr/bin/env bash
# The program as a desktop sees it, on a private X server: both windows carry
# the X11 class the desktop entry names (StartupWMClass) and an icon
# (_NET_WM_ICON), even when started under another name; and the control
# panel, once closed, comes back with F3 in the plane or from the plane's
# right-click menu, where it was, with the keyboard.
# Usage: desktop_e2e.sh PATH/TO/rolling-circle
# shellcheck disable=SC2317
set -u

# shellcheck source=SCRIPTDIR/../../scripts/lib/windows.sh
source "$(dirname "$0")/../../scripts/lib/windows.sh"
e2e_start "${1:?usage: desktop_e2e.sh PATH/TO/rolling-circle}" desktop
entry="$(dirname "$0")/../../data/org.rollingcircle.RollingCircle.desktop"

finish() { e2e_finish "desktop e2e"; }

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

# The panel back where it was, with its class and icon, holding the keyboard.
# Qt gives a closed window a new X window when it shows again: the panel is
# found by its caption each time.
has_focus() { focus=$(xdotool getwindowfocus) && [ "$focus" = "$1" ]; }
panel_back() {
    panel=$(window_id 'Control panel' 10) || { echo "the panel did not show"; return 1; }
    local at focus
    at=$(origin "$panel")
    [ "$at" = "$panel_at" ] || { echo "panel at $at, was at $panel_at"; return 1; }
    if ! has_class "$panel" >/dev/null || ! has_icon "$panel" >/dev/null; then
        echo "no class or icon"
        return 1
    fi
    wait_for 10 has_focus "$panel" || { echo "focus on $focus, panel is $panel"; return 1; }
}
close_panel() {
    xpix close "$panel" >/dev/null && wait_for 10 no_window 'Control panel'
}
panel_at=$(origin "$panel")

check "closing the panel hides it" close_panel
f3_in_plane() {
    click_in "$plane" 20 20 && xdotool windowfocus --sync "$plane" &&
        xdotool key F3 && panel_back
}
# The entry is the last of the plane's menu: Up from the menu's top picks it.
from_plane_menu() { menu_click "$plane" 20 20 Up Return && panel_back; }
check "F3 in the plane brings the panel back" f3_in_plane
check "closing the panel again hides it" close_panel
check "\"Show control panel\" in the plane's right-click menu brings it back" from_plane_menu
# The program still ends as before: the plane's close ends it.
xpix close "$plane" >/dev/null
ended() { ended_with 0 10 || { cat "$work/out"; return 1; }; }
check "closing the plane ends the program with status 0" ended
finish
