# shellcheck shell=bash
# A private X server for the scripts that drive the real program (the
# end-to-end test, the storm, the benchmarks, the screenshot). Source it, then:
#
#   rc_xvfb_start [SCREEN]   starts Xvfb (SCREEN default 1024x768x24), exports
#                            DISPLAY and the environment a Qt program needs to
#                            reach it, and sets RC_XVFB_DIR, a private folder
#                            removed at exit (the server's log is in it)
#   rc_xvfb_stop             stops the server now (RC_XVFB_PID is its pid while
#                            it runs), for a script that wants a fresh one
#                            again with rc_xvfb_start
#
# The server is stopped at exit (exit.sh), after every clean-up the script
# registers itself with rc_at_exit: those come later, so they run first.

# shellcheck source=SCRIPTDIR/wait.sh
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"
# shellcheck source=SCRIPTDIR/exit.sh
source "$(dirname "${BASH_SOURCE[0]}")/exit.sh"

RC_XVFB_PID=""
RC_XVFB_DIR=""
rc_at_exit rc_xvfb_stop

rc_xvfb_stop() {
    if [ -n "$RC_XVFB_PID" ]; then
        kill "$RC_XVFB_PID" 2>/dev/null || true
        # Reaped, so that its lock file and socket are gone when we are.
        wait "$RC_XVFB_PID" 2>/dev/null || true
        RC_XVFB_PID=""
    fi
    if [ -n "$RC_XVFB_DIR" ]; then
        rm -rf "$RC_XVFB_DIR"
        RC_XVFB_DIR=""
    fi
}

# Up, or given up: the server has written its display number, or has ended.
rc_xvfb_up() {
    [ -s "$RC_XVFB_DIR/display" ] || ! kill -0 "$RC_XVFB_PID" 2>/dev/null
}

rc_xvfb_start() {
    local screen=${1:-1024x768x24}
    RC_XVFB_DIR=$(mktemp -d /tmp/rc-xvfb.XXXXXX)
    # -displayfd lets the server pick a free display itself and write its
    # number once it accepts connections: no guessing, no race with another
    # server over a lock file.
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "$screen" \
        3>"$RC_XVFB_DIR/display" >"$RC_XVFB_DIR/xvfb.log" 2>&1 &
    RC_XVFB_PID=$!
    if ! wait_for 20 rc_xvfb_up || ! [ -s "$RC_XVFB_DIR/display" ]; then
        echo "Xvfb did not start; its log:" >&2
        cat "$RC_XVFB_DIR/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(head -n1 "$RC_XVFB_DIR/display")"
    export DISPLAY
    # The program must reach this server, whatever the caller's session uses,
    # and at one pixel per pixel.
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
    export XDG_RUNTIME_DIR="$RC_XVFB_DIR/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}
