# shellcheck shell=bash
# A private Wayland compositor for the tests that need one: weston, headless,
# drawing in software, so that its screen can be read back. Source it, then:
#
#   rc_weston_start [WIDTH HEIGHT]  starts weston (default 1920 x 1080) and
#                                   exports WAYLAND_DISPLAY, XDG_RUNTIME_DIR
#                                   (a private folder) and QT_QPA_PLATFORM=wayland;
#                                   returns 1, weston's log on standard error,
#                                   when it does not come up within 20 s
#   rc_weston_shot FILE             writes the screen as a PNG (weston-screenshooter)
#   rc_weston_stop                  stops weston and removes the folder
#
# Weston and its folder go however the script ends (exit.sh), after every
# clean-up the script registers itself with rc_at_exit.

# shellcheck source=SCRIPTDIR/wait.sh
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"
# shellcheck source=SCRIPTDIR/exit.sh
source "$(dirname "${BASH_SOURCE[0]}")/exit.sh"

RC_WESTON_PID=""
RC_WESTON_DIR=""
rc_at_exit rc_weston_stop

rc_weston_stop() {
    if [ -n "$RC_WESTON_PID" ]; then
        kill "$RC_WESTON_PID" 2>/dev/null || true
        wait "$RC_WESTON_PID" 2>/dev/null || true
        RC_WESTON_PID=""
    fi
    if [ -n "$RC_WESTON_DIR" ]; then
        rm -rf "$RC_WESTON_DIR"
        RC_WESTON_DIR=""
    fi
}

# Up once its desktop shell has drawn the screen (a screenshot works), or
# given up: weston has ended.
rc_weston_up() {
    ! kill -0 "$RC_WESTON_PID" 2>/dev/null && return 0
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] &&
        rc_weston_shot "$RC_WESTON_DIR/probe.png" 2>/dev/null
}

rc_weston_start() {
    local width=${1:-1920} height=${2:-1080}
    if ! command -v weston >/dev/null; then
        echo "weston is not installed" >&2
        return 1
    fi
    RC_WESTON_DIR=$(mktemp -d /tmp/rc-weston.XXXXXX)
    export XDG_RUNTIME_DIR="$RC_WESTON_DIR/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # The socket lives in the private folder: its name cannot clash.
    export WAYLAND_DISPLAY=rc-weston
    # --use-pixman: the headless back end draws nothing otherwise, and a
    # screenshot would be empty. --debug lets weston-screenshooter in.
    weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
        --width="$width" --height="$height" --idle-time=0 --debug \
        >"$RC_WESTON_DIR/weston.log" 2>&1 &
    RC_WESTON_PID=$!
    if wait_for -i 0.1 20 rc_weston_up && [ -s "$RC_WESTON_DIR/probe.png" ]; then
        export QT_QPA_PLATFORM=wayland
        # Nothing may reach an X server instead, at one pixel per pixel.
        unset DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
        return 0
    fi
    echo "weston did not start; its log:" >&2
    cat "$RC_WESTON_DIR/weston.log" >&2
    rc_weston_stop
    return 1
}

rc_weston_shot() {
    local dir
    dir=$(mktemp -d "$RC_WESTON_DIR/shot.XXXXXX") || return 1
    # The screenshooter writes wayland-screenshot-DATE.png into its folder.
    (cd "$dir" && timeout 10 weston-screenshooter >/dev/null 2>&1)
    local shot=("$dir"/wayland-screenshot-*.png)
    if [ -f "${shot[0]}" ]; then
        mv "${shot[0]}" "$1"
        rm -rf "$dir"
        return 0
    fi
    rm -rf "$dir"
    return 1
}
