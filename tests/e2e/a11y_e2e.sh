#!/usr/bin/env bash
# The program as a screen reader meets it: a private Xvfb, a private session
# bus with the accessibility bus on it, and tests/e2e/a11y_e2e.py reading and
# operating every control through AT-SPI.
# Usage: a11y_e2e.sh PATH/TO/rolling-circle
set -u
prog=$(realpath "${1:?usage: a11y_e2e.sh PATH/TO/rolling-circle}")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../../scripts/lib/xvfb.sh
source "$here/../../scripts/lib/xvfb.sh"
rc_xvfb_start 1024x768x24 || exit 1
# Qt speaks AT-SPI only when told that something listens.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
# pyatspi's library is a Debian package of the system interpreter.
dbus-run-session -- /usr/bin/python3 "$here/a11y_e2e.py" "$prog"
