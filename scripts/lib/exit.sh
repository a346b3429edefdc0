# shellcheck shell=bash
# The one exit trap of our scripts: whatever a script starts or creates is
# undone however it ends (normally, on an error under set -e, on Ctrl+C or a
# kill). Source it, then:
#
#   rc_at_exit COMMAND [ARGUMENTS...]
#                 runs the command when the shell exits, the last registered
#                 first. The arguments are taken as they are now; a command
#                 that must see values set later (a pid) is a function.
#
# The EXIT trap belongs to this file: no script sets one of its own, so that
# two helpers (the X server, the compositor, a test's clean-up) never replace
# each other's.

# Sourced twice (by the X server's helper and by a script, say): one stack.
if [ -z "${RC_EXIT_LOADED:-}" ]; then
    RC_EXIT_LOADED=1
    RC_AT_EXIT=()

    rc_at_exit() {
        local quoted
        printf -v quoted '%q ' "$@"
        RC_AT_EXIT+=("$quoted")
        # Set on the first registration, so that a script that registers
        # nothing keeps the shell's own handling.
        trap rc_exit_run EXIT
        # An untrapped signal would end the shell without its EXIT trap.
        trap 'exit 130' INT
        trap 'exit 143' TERM HUP
    }

    # Run by the trap; a command that fails does not stop the others.
    # shellcheck disable=SC2317
    rc_exit_run() {
        local i
        for ((i = ${#RC_AT_EXIT[@]} - 1; i >= 0; i--)); do
            eval "${RC_AT_EXIT[i]}" || true
        done
        RC_AT_EXIT=()
    }
fi
