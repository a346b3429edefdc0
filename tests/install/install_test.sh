#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks that every file is where
# a desktop looks for it, and starts the installed program on a private Xvfb:
# both windows must show, and a close request to the plane must end it with
# status 0.
# Usage: install_test.sh BUILD_DIR
set -u
build=$(realpath "${1:?usage: install_test.sh BUILD_DIR}")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../../scripts/lib/windows.sh
source "$here/../../scripts/lib/windows.sh"
rc_xvfb_start 1024x768x24 || exit 1
work="$RC_XVFB_DIR"
prefix="$work/prefix"
app_pid="" failed=0
# Run at exit, with the pid of then.
# shellcheck disable=SC2317
stop_app() { [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null; }
rc_at_exit stop_app
fail() { echo "FAIL $*"; failed=1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install"; exit 1; }
id=org.rollingcircle.RollingCircle
for f in bin/rolling-circle share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/man/man1/rolling-circle.1.gz \
    share/doc/rolling-circle/copyright share/doc/rolling-circle/changelog.gz; do
    if [ -s "$prefix/$f" ]; then echo "PASS installed $f"; else fail "not installed: $f"; fi
done
# The manual page as man reads it, and the licence named in the copyright file.
zcat "$prefix/share/man/man1/rolling-circle.1.gz" 2>/dev/null | grep -q '^\.TH ROLLING-CIRCLE 1' ||
    fail "the manual page does not unpack to rolling-circle(1)"
grep -q '^License: GPL-3.0+$' "$prefix/share/doc/rolling-circle/copyright" ||
    fail "the copyright file names no GPL-3.0+ licence"
[ -x "$prefix/bin/rolling-circle" ] || fail "the program is not executable"
grep -q "^Icon=$id\$" "$prefix/share/applications/$id.desktop" || fail "the entry names another icon"
grep -q '<path d="M' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the icon has no curve"

# The animation encoders in the program's private library folder, not where
# libraries others link go; the installed program finds them from its own
# folder, wherever the prefix is.
encoders=$(cd "$prefix" && find . -name rolling-circle-encoders.so)
case "$encoders" in
./lib*/rolling-circle/rolling-circle-encoders.so) echo "PASS installed ${encoders#./}" ;;
*) fail "the encoders' module is at: ${encoders:-nowhere}" ;;
esac
if (cd / && "$prefix/bin/rolling-circle" --setup-only --render "$work/installed.gif") >"$work/gif.log" 2>&1 &&
    [ -s "$work/installed.gif" ]; then
    echo "PASS the installed program writes a GIF"
else
    fail "the installed program writes no GIF: $(cat "$work/gif.log")"
fi

# The catalogues in the program's data folder, which the installed program
# finds from its own folder: its usage text in the locale's language.
for lang in de fr es cs; do
    f=share/rolling-circle/translations/rolling-circle_$lang.qm
    if [ -s "$prefix/$f" ]; then echo "PASS installed $f"; else fail "not installed: $f"; fi
done
first=$(cd / && LANGUAGE='' LC_ALL=de_DE.UTF-8 "$prefix/bin/rolling-circle" --help 2>&1 | head -n1)
if [ "$first" = "Aufruf: rolling-circle [OPTION]... [BILD]" ]; then
    echo "PASS the installed program speaks German under de_DE"
else
    fail "the installed program's help under de_DE starts: $first"
fi

# Started from elsewhere, with nothing of the build folder in reach.
(cd / && exec "$prefix/bin/rolling-circle") >"$work/program.log" 2>&1 &
app_pid=$!
if window_id "Control panel" >/dev/null; then echo "PASS the installed program shows the panel"; else fail "no panel"; fi
if plane=$(window_id "Rolling the Circle on the Circle"); then
    echo "PASS the installed program shows the plane"
    xpix close "$plane" || fail "close request"
    if ended_with 0 10 >"$work/ended"; then
        echo "PASS closing the plane ends it with status 0"
    else
        fail "closing the plane: $(cat "$work/ended")"
    fi
else
    fail "no plane"
fi
[ "$failed" -eq 0 ] || cat "$work/program.log"
exit "$failed"
