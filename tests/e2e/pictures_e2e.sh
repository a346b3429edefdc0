#!/usr/bin/env bash
# Save, open and copy through the real windows on a private Xvfb: the keys
# typed through xdotool, Qt's own file dialog answered by typing, the files
# and the clipboard compared with what the command line renders.
# Usage: pictures_e2e.sh PATH/TO/rolling-circle
set -u

# shellcheck source=SCRIPTDIR/../../scripts/lib/windows.sh
source "$(dirname "$0")/../../scripts/lib/windows.sh"
e2e_start "${1:?usage: pictures_e2e.sh PATH/TO/rolling-circle}" pictures

gone() { wait_for 10 no_window "$1"; }
# The plane on the screen shows the picture of the PNG $1, within $2 seconds.
plane_shows() {
    wait_for -i 0.2 "$2" area_is "$qx" "$qy" 600 600 "$(png_digest "$1")" ||
        { echo "the plane is not the picture $1"; return 1; }
}
# Answers Qt's file dialog titled $1 with the path $2.
answer_dialog() {
    window_id "$1" >/dev/null || { echo "no dialog '$1'"; return 1; }
    xdotool key ctrl+a type -- "$2"
    xdotool key Return
}

"$prog" --setup-only --render "$work/setup.png" || exit 1
"$prog" --render "$work/run.png" || exit 1

"$prog" >>"$work/program.log" 2>&1 &
app_pid=$!
if ! panel=$(window_id "Control panel") || ! plane=$(window_id "Rolling the Circle on the Circle"); then
    echo "FAIL the windows did not appear"; exit 1
fi
read -r qx qy < <(origin "$plane")
panel_click setting
panel_click start
check "the run ends on the rendered picture" plane_shows "$work/run.png" 60

# Without a window manager a click is what makes a window active.
activate_plane() { click_in "$plane" 20 20; }

save_png() {
    activate_plane
    xdotool key ctrl+s
    answer_dialog "Save picture" "$work/saved.png" || return 1
    gone "Save picture" || { echo "the dialog stayed"; return 1; }
    wait_for 5 test -s "$work/saved.png" || { echo "no saved.png"; return 1; }
    [ "$(png_digest "$work/saved.png")" = "$(png_digest "$work/run.png")" ] ||
        { echo "saved.png is not the plane's picture"; return 1; }
    # The settings inside it give the same set-up picture.
    if ! "$prog" --settings "$work/saved.png" --setup-only --render "$work/again.png" ||
        [ "$(png_digest "$work/again.png")" != "$(png_digest "$work/setup.png")" ]; then
        echo "the settings in saved.png do not give the set-up picture"; return 1
    fi
}
check "Ctrl+S in the plane saves its pixels and settings as PNG" save_png

# The same name again: the dialog asks first; "No" keeps the file as it was.
# The question has the dialog's title: two windows of that name.
save_windows() { xdotool search --onlyvisible --name '^Save picture$' | wc -l; }
question_up() { [ "$(save_windows)" -eq 2 ]; }
question_gone() { [ "$(save_windows)" -le 1 ]; }
replace_refused() {
    local before
    before=$(stat -c %Y.%s "$work/saved.png")
    sleep 1.1
    activate_plane
    xdotool key ctrl+s
    answer_dialog "Save picture" "$work/saved.png" || return 1
    wait_for 10 question_up || { echo "no question before replacing"; return 1; }
    xdotool key Escape # the question's "No"
    wait_for 10 question_gone || { echo "the question stayed"; return 1; }
    # No window manager hands the focus back to the dialog.
    xdotool windowfocus --sync "$(window_id "Save picture")"
    xdotool key Escape
    gone "Save picture" || { echo "the dialog stayed"; return 1; }
    [ "$(stat -c %Y.%s "$work/saved.png")" = "$before" ] || { echo "the file changed"; return 1; }
}
check "saving over a file asks first; No leaves it" replace_refused

# The clipboard holds a PNG whose digest is $1.
clipboard_is() {
    xclip -selection clipboard -t image/png -o >"$work/clip.png" 2>"$work/xclip.err" &&
        [ "$(png_digest "$work/clip.png")" = "$1" ]
}
copy_picture() {
    activate_plane
    xdotool key ctrl+c
    wait_for 5 clipboard_is "$(png_digest "$work/run.png")" || {
        cat "$work/xclip.err"
        echo "the clipboard holds no image, or not the plane's"
        return 1
    }
}
check "Ctrl+C in the plane copies its image" copy_picture

# Ctrl+Shift+S: the file dialog, then the options at the slider's pause
# (Return takes them), then the command line's GIF of the same settings.
save_animation() {
    "$prog" --render "$work/run.gif" || return 1
    activate_plane
    xdotool key ctrl+shift+s
    answer_dialog "Save animation" "$work/saved.gif" || return 1
    window_id "Animation options" >/dev/null || { echo "no options dialog"; return 1; }
    xdotool key Return
    gone "Animation options" || { echo "the options dialog stayed"; return 1; }
    wait_for 30 test -s "$work/saved.gif" || { echo "no saved.gif"; return 1; }
    cmp -s "$work/saved.gif" "$work/run.gif" || { echo "saved.gif is not --render's"; return 1; }
}
check "Ctrl+Shift+S in the plane saves the run as --render's GIF" save_animation

# Change a field, open the saved picture from the panel: the field comes
# back, and Setting draws the saved set-up picture.
open_settings() {
    panel_click fixed-radius
    xdotool key ctrl+a type 9
    xdotool key ctrl+o
    answer_dialog "Open settings" "$work/saved.png" || return 1
    gone "Open settings" || { echo "the dialog stayed"; return 1; }
    panel_click setting
    plane_shows "$work/setup.png" 10
}
check "Ctrl+O in the panel restores the fields from the PNG" open_settings

refused_file() {
    echo "not a picture" >"$work/plain.png"
    xdotool key ctrl+o
    answer_dialog "Open settings" "$work/plain.png" || return 1
    window_id "Rolling Circle" 10 >/dev/null || { echo "no error box"; return 1; }
    xdotool key Return
    gone "Rolling Circle"
}
check "a file that is no picture is refused with a box" refused_file

kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
app_pid=""
echo "pictures e2e: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
