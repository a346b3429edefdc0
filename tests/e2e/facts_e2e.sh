#!/usr/bin/env bash
# The "Curve facts" window on a private X server: F2 opens it, its text is
# read back through the clipboard (select all, copy, xclip) and compared with
# what --facts prints for the same fields; typing into the panel updates it,
# and F2 closes it again.
# Usage: facts_e2e.sh PATH/TO/rolling-circle
#
# Every check polls until it holds or its time runs out, so a loaded machine
# only makes the run slower. On a failure the screen is kept as a PNG.
# The checks' eval strings are expanded when they run.
# shellcheck disable=SC2317,SC2016
set -u

# shellcheck source=SCRIPTDIR/../../scripts/lib/windows.sh
source "$(dirname "$0")/../../scripts/lib/windows.sh"
e2e_start "${1:?usage: facts_e2e.sh PATH/TO/rolling-circle}" facts

finish() { e2e_finish "facts e2e"; }

# Waits until the facts window is shown ($1 = yes) or hidden ($1 = no).
facts_shown() {
    if [ "$1" = yes ]; then
        wait_for 10 visible_window 'Curve facts' >/dev/null
    else
        wait_for 10 no_window 'Curve facts'
    fi
}

# The facts window's text, through the clipboard.
facts_text() {
    local id
    id=$(window_id 'Curve facts') || return 1
    click_in "$id" 40 40
    xdotool key ctrl+a ctrl+c
    xclip -o -selection clipboard 2>/dev/null
}

# has_facts WORDS...: the window's text contains every one of the given lines
# (each a fixed string); what is missing is left in $missing, the text in $text.
has_facts() {
    text=$(facts_text)
    missing=""
    for want in "$@"; do
        grep -qF -- "$want" <<<"$text" || missing+="  [$want]"
    done
    [ -z "$missing" ]
}

# expect_facts WORDS...: has_facts, within a few seconds.
expect_facts() {
    local text missing
    wait_for -i 0.2 10 has_facts "$@" || { printf 'missing:%s\ntext:\n%s\n' "$missing" "$text"; return 1; }
}

# The sentences the window must show for the JSON of --facts with $@.
sentences_of_json() {
    "$prog" --facts "$@" | "$python" -c '
import json, sys
f = json.load(sys.stdin)
print({0: "No lobes", 1: "1 lobe"}.get(f["lobes"], "%s lobes" % f["lobes"]))
print("closes after %s turn" % f["turnsToClose"])
print("\"Start\" makes %s step" % f["steps"])
print("One closed curve takes %s step" % f["stepsToClose"])
if f["name"]:
    print("Special curve: %s." % f["name"])
'
}

"$prog" -R 48 -r 18 >>"$work/program.log" 2>&1 &
app_pid=$!

# Without its windows nothing else can be checked: one failure, and the end.
panel=$(window_id 'Control panel') || { check "the panel shows" false; finish; }
window_id 'Rolling the Circle on the Circle' >/dev/null || { check "the plane shows" false; finish; }
# The "Scale" caption: a click there takes no focus and runs no handler.
panel_click caption-scale

check "F2 on the panel opens the facts window" eval 'xdotool key F2 && facts_shown yes'

mapfile -t want < <(sentences_of_json -R 48 -r 18)
check "the window shows the JSON's facts for -R 48 -r 18 (${want[*]})" expect_facts "${want[@]}"
check "-R 48 -r 18: 8 lobes closing after 3 turns" \
    expect_facts "8 lobes" "closes after 3 turns" "No of Turn = 1 falls short: it draws 1/3"

# Typing into the panel: R = 3, r = 1, inside, pen 1 gives the deltoid.
panel_fill fixed-radius 3
panel_fill rolling-radius 1
panel_fill pen 1
panel_click inside
mapfile -t want < <(sentences_of_json -R 3 -r 1 --pen 1 --inside)
check "typing and toggling update the window to the deltoid (${want[*]})" \
    expect_facts "${want[@]}" "Inside" "Special curve: deltoid."

# "Setting" is the reference: a field typed after it is marked.
panel_click setting
panel_fill turns 2
check "a change after \"Setting\" is marked" \
    expect_facts "* No of Turn = 2 draws the closed curve 2 times." \
    "Changed since the last \"Setting\": No of Turn."

# "Start" with the fields of the last "Setting" (one turn): the window
# follows the run to its end.
panel_click start
check "the window shows the step and turn a run has reached" \
    expect_facts "Run: step 60, turn 1.000 of 1 reached."

# Used in the checks' eval strings.
# shellcheck disable=SC2034
plane=$(window_id 'Rolling the Circle on the Circle')
check "F2 on the plane closes the facts window" \
    eval 'click_in "$plane" 20 20 && xdotool key F2 && facts_shown no'
check "the plane's right-click menu offers \"Curve facts\"" eval \
    'menu_click "$plane" 20 20 Down Return && facts_shown yes'

finish
