#!/usr/bin/env bash
# The animation encoders (giflib, FFmpeg's libraries and the program's module
# that holds them) are loaded when an animation is made and at no other time:
# not by the program's own link, not by --version or --help, not by a PNG
# render, not by the windows' start. A GIF render loads them and gives the
# bytes the program gave when they were linked into it. Without the module
# the windows still start. Runs a private Xvfb for the windows.
# Usage: on_demand_test.sh PROGRAM
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../../scripts/lib/windows.sh
source "$here/../../scripts/lib/windows.sh"
e2e_start "${1:?usage: on_demand_test.sh PROGRAM}" on-demand

encoders='lib(avcodec|avformat|avutil|swscale|gif)\.so|rolling-circle-encoders'

needs_no_encoder() {
    readelf -d "$prog" | grep NEEDED >"$work/needed"
    grep -q 'libQt6Core\.so' "$work/needed" || { echo "no NEEDED entries read"; return 1; }
    ! grep -E "$encoders" "$work/needed"
}

# Runs the program with the arguments, the dynamic loader's report of every
# library it starts in $work/inits; fails when the program does.
run_traced() {
    rm -f "$work"/ld.*
    LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/ld" "$prog" "$@" >"$work/out" 2>&1 ||
        { cat "$work/out"; return 1; }
    grep -h 'calling init:' "$work"/ld.* >"$work/inits"
    grep -q 'libQt6Core\.so' "$work/inits" || { echo "the loader reported nothing"; return 1; }
}

loads_no_encoder() {
    run_traced "$@" || return 1
    ! grep -E "$encoders" "$work/inits"
}

# The default run as a GIF, through the module. The digest is that of the
# file the program wrote with the encoders linked into it: moving them into
# a module changed no byte. It changes only with the GIF's own making (the
# encoder, the settings text, the version in it).
gif_through_the_module() {
    run_traced --render "$work/default.gif" || return 1
    for lib in rolling-circle-encoders libgif libavcodec libavformat; do
        grep -q "$lib" "$work/inits" || { echo "$lib not loaded"; return 1; }
    done
    local digest
    digest=$(sha256sum "$work/default.gif" | cut -d' ' -f1)
    [ "$digest" = 3b299d7482c120324378b2f008ed4ba0b6d5ceb1fbcf59e7abb6ec3606d2d25a ] ||
        { echo "default.gif: $digest"; return 1; }
}

# The windows shown by PROGRAM, with no encoder mapped.
windows_without_encoders() {
    "$1" >>"$work/program.log" 2>&1 &
    app_pid=$!
    wait_for 20 both_windows || return 1
    grep -q 'libQt6Widgets\.so' "/proc/$app_pid/maps" || { echo "maps not read"; return 1; }
    ! grep -E "$encoders" "/proc/$app_pid/maps"
    local clean=$?
    xpix close "$plane" && ended_with 0 10 || return 1
    return $clean
}

check "the program's ELF needs no encoder library" needs_no_encoder
check "--version loads no encoder" loads_no_encoder --version
check "--help loads no encoder" loads_no_encoder --help
check "--render a.png loads no encoder" loads_no_encoder --render "$work/a.png"
check "--render a.gif loads the encoders, same bytes as before" gif_through_the_module
check "the windows start with no encoder loaded" windows_without_encoders "$prog"
# A program without its module (a broken install) is no failure to start.
mkdir -p "$work/alone"
cp "$prog" "$work/alone/"
check "the windows start without the module" windows_without_encoders "$work/alone/$(basename "$prog")"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
