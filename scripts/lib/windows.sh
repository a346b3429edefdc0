# shellcheck shell=bash
# What the real-window scripts share: the tests (tests/e2e/, the install and
# start-up tests), the benchmarks and the screenshots. Source it; a test then
# starts with e2e_start.
#
#   e2e_start PROGRAM TAG [SCREEN]
#                              sets prog (the program's absolute path), work
#                              (a private folder /tmp/rc-TAG.*, removed at
#                              exit unless a check failed) and app_pid (the
#                              program's pid while one runs: it is stopped at
#                              exit), and starts the private X server (with
#                              Xvfb's SCREEN, 1024x768x24 unless given)
#   wait_for [-i INTERVAL] SECONDS COMMAND...
#                              reruns the command until it succeeds; 1 and a
#                              line on standard error when SECONDS have passed
#                              (wait.sh)
#   xpix ARGS...               the screen and window helper, xpix.py
#   rc_at_exit COMMAND [ARGS...]
#                              runs the command at exit, before the server
#                              stops (exit.sh)
#   geometry WINDOW            "X Y W H" of the window's client area on the screen
#   origin WINDOW              "X Y" of the window's client area on the screen
#   click_in WINDOW X Y [CLICK ARGUMENTS]
#                              clicks at X,Y of the window's client area
#                              (xdotool click's arguments, button 1 unless given)
#   panel_rect NAME            "X Y W H" of the panel's control NAME
#   panel_controls KIND...     the names of the controls of those kinds
#                              (button, field, switch, slider, caption)
#   panel_text NAME            the text a button or label shows at start
#   panel_point NAME           "X Y", where a script clicks the panel's control
#                              NAME (panel.layout: setting, start, exit, a
#                              field's key, inside, clockwise, pace, the
#                              captions) in the panel's client area
#   panel_click NAME [CLICK ARGUMENTS]
#                              clicks that control of the panel ($panel)
#   panel_fill FIELD TEXT      replaces the text of that field of the panel
#   png_digest FILE            a digest of the PNG's pixels, as xpix digest takes
#                              one of the screen's
#   area_is X Y W H DIGEST     succeeds when that area of the screen has the digest
#   visible_window TITLE       prints the id of the visible window with that
#                              exact title; 1 when there is none
#   no_window TITLE            succeeds when no visible window has that title
#   menu_click WINDOW X Y KEYS...
#                              right-clicks at X,Y of the window, waits for its
#                              menu to show and picks an entry with the keys
#   window_id TITLE [SECONDS]  visible_window, waiting up to SECONDS (15)
#   e2e_open [OPTIONS...]      starts the program with the options (its output
#                              in $work/program.log), waits for both windows
#                              and sets panel, plane and qx qy, the plane's
#                              client origin; a window that does not show
#                              fails a check and ends the test (finish)
#   plane_digest               the digest of the plane's 600 x 600 picture on
#                              the screen
#   settled                    succeeds when the plane's picture stays the same
#                              for a quarter of a second, leaving its digest
#                              in now
#   e2e_finish LABEL           prints "LABEL: N passed, M failed" and ends the
#                              script, with status 0 only if none failed
#   both_windows               succeeds when the panel and the plane show, and
#                              leaves their ids in panel and plane
#   exited PID                 succeeds when the process has ended
#   ended_with STATUS SECONDS  the program ($app_pid) ends within SECONDS with
#                              STATUS, and is reaped
#   check NAME COMMAND...      runs the command in this shell; one PASS or
#                              FAIL line, the command's output under a FAIL,
#                              and the screen kept as failure-N.png in $work
#   snapshot                   keeps the screen as the next failure-N.png
#   give_up MESSAGE            for a script that makes something: keeps the
#                              screen and $work, says why on standard error and
#                              ends the script with status 1

# What it sets is for the scripts that source it.
# shellcheck disable=SC2034

passed=0
failed=0
shots=0
rc_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The pyenv shim, if any, costs a few tenths of a second per call; the
# system interpreter has the standard library, which is all xpix needs.
python=/usr/bin/python3
[ -x "$python" ] || python=python3

# shellcheck source=SCRIPTDIR/xvfb.sh
source "$rc_lib/xvfb.sh"

e2e_start() {
    prog=$(realpath "$1") || exit 1
    [ -x "$prog" ] || { echo "no program at $1: build first (./test.sh or cmake --build build)" >&2; exit 1; }
    work=$(mktemp -d "/tmp/rc-$2.XXXXXX")
    app_pid=""
    rc_at_exit e2e_cleanup
    rc_xvfb_start "${3:-1024x768x24}" || { echo "FAIL Xvfb did not start"; exit 1; }
}

e2e_cleanup() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null
        wait "$app_pid" 2>/dev/null
    fi
    if [ "$failed" -eq 0 ] && [ "$shots" -eq 0 ]; then
        rm -rf "$work"
    else
        echo "kept for inspection (screens of the failures, the program's output): $work"
    fi
}

xpix() { "$python" "$rc_lib/xpix.py" "$@"; }

# The panel's layout, read once: its names in order, and by name the kind,
# "X Y W H" and the text.
rc_panel_names=()
declare -gA rc_panel_kind=() rc_panel_rect=() rc_panel_text=()
while read -r name kind x y w h text; do
    case $name in '' | '#'*) continue ;; esac
    rc_panel_names+=("$name")
    rc_panel_kind[$name]=$kind
    rc_panel_rect[$name]="$x $y $w $h"
    rc_panel_text[$name]=$text
done <"$rc_lib/panel.layout"
unset name kind x y w h text

panel_controls() {
    local name kind
    for name in "${rc_panel_names[@]}"; do
        for kind in "$@"; do
            [ "${rc_panel_kind[$name]}" = "$kind" ] && echo "$name"
        done
    done
    return 0
}

panel_text() { echo "${rc_panel_text[$1]:-}"; }

panel_rect() {
    [ -n "${rc_panel_rect[$1]:-}" ] || { echo "panel.layout has no control '$1'" >&2; return 1; }
    echo "${rc_panel_rect[$1]}"
}

panel_point() {
    local x y w h
    read -r x y w h < <(panel_rect "$1") && [ -n "$h" ] || return 1
    echo "$((x + w / 2)) $((y + h / 2))"
}

panel_click() {
    local x y
    read -r x y < <(panel_point "$1") && [ -n "$y" ] || return 1
    click_in "$panel" "$x" "$y" "${@:2}"
}

panel_fill() {
    panel_click "$1" || return 1
    xdotool key ctrl+a type -- "$2"
}

png_digest() { convert "$1" -depth 8 rgb:- | sha1sum | cut -d' ' -f1; }

area_is() { [ "$(xpix digest "$1" "$2" "$3" "$4")" = "$5" ]; }

geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

origin() {
    local x y
    read -r x y _ < <(geometry "$1")
    [ -n "$y" ] && echo "$x $y"
}

# Without --sync: xdotool's would wait for ever for a motion that never comes
# when the pointer is already there. The X server keeps the order of the move
# and the click anyway.
click_in() {
    local x y click=("${@:4}")
    [ ${#click[@]} -gt 0 ] || click=(1)
    read -r x y < <(origin "$1") && [ -n "$y" ] || return 1
    xdotool mousemove $((x + $2)) $((y + $3)) click "${click[@]}"
}


visible_window() {
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && echo "$id"
}

no_window() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# Qt's popup menu is one more top-level window, without a title.
mapped_windows() { xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null | wc -l; }
more_windows_than() { [ "$(mapped_windows)" -gt "$1" ]; }
menu_click() {
    local before
    before=$(mapped_windows)
    click_in "$1" "$2" "$3" 3 && wait_for 5 more_windows_than "$before" && xdotool key "${@:4}"
}

window_id() { wait_for "${2:-15}" visible_window "$1"; }

rc_plane_title='Rolling the Circle on the Circle'

e2e_open() {
    "$prog" "$@" >>"$work/program.log" 2>&1 &
    app_pid=$!
    panel=$(window_id 'Control panel') || { check "the panel shows" false; finish; }
    plane=$(window_id "$rc_plane_title") || { check "the plane shows" false; finish; }
    read -r qx qy < <(origin "$plane")
}

plane_digest() { xpix digest "$qx" "$qy" 600 600; }

settled() {
    local a b
    a=$(plane_digest) && sleep 0.25 && b=$(plane_digest) && [ "$a" = "$b" ] && now=$a
}

e2e_finish() {
    echo "$1: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit $?
}

both_windows() {
    panel=$(visible_window 'Control panel') && plane=$(visible_window "$rc_plane_title")
}

# A child that has ended stays a zombie until it is waited for. The state
# follows the command's name, in brackets.
exited() {
    local stat
    { stat=$(<"/proc/$1/stat"); } 2>/dev/null || return 0
    stat=${stat##*) }
    [ "${stat:0:1}" = Z ]
}

ended_with() {
    wait_for "$2" exited "$app_pid" || { echo "still running after $2 s"; return 1; }
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq "$1" ] || { echo "exit status $status, want $1"; return 1; }
}

snapshot() {
    shots=$((shots + 1))
    import -window root "$work/failure-$shots.png" 2>/dev/null
}

give_up() {
    failed=1
    snapshot
    echo "$(basename "$0"): $*" >&2
    exit 1
}

check() {
    local name=$1
    shift
    if "$@" >"$work/check.out" 2>&1; then
        echo "PASS $name"
        passed=$((passed + 1))
    else
        echo "FAIL $name"
        sed 's/^/    /' "$work/check.out"
        failed=$((failed + 1))
        snapshot
    fi
}
