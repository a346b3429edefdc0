#!/usr/bin/env bash
# Builds the Debian package with cpack and runs lintian on it: any error (E:)
# or warning (W:) fails. The pedantic (P:) and informational (I:) tags are
# shown too; docs/packaging.md says what lintian reports. Exit status 77 (a skip)
# when lintian is not installed.
# Usage: lintian_test.sh BUILD_DIR
set -u
build=$(realpath "${1:?usage: lintian_test.sh BUILD_DIR}")
command -v lintian >/dev/null || { echo "SKIP lintian is not installed (apt-get install lintian)"; exit 77; }
work=$(mktemp -d /tmp/rc-lintian.XXXXXX)
# shellcheck source=SCRIPTDIR/../../scripts/lib/exit.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/exit.sh"
rc_at_exit rm -rf "$work"

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; echo "FAIL cpack"; exit 1; }
deb=$(find "$work" -maxdepth 1 -name "rolling-circle_*.deb" | head -n1)
[ -n "$deb" ] || { cat "$work/cpack.log"; echo "FAIL no package"; exit 1; }

# lintian's own exit status depends on its --fail-on default; the tags decide.
lintian --pedantic --display-info --display-experimental "$deb" >"$work/lintian.log" 2>&1
cat "$work/lintian.log"
if grep -E '^[EW]: ' "$work/lintian.log" >/dev/null; then
    echo "FAIL lintian reports errors or warnings on $(basename "$deb")"
    exit 1
fi
echo "PASS lintian: no error and no warning on $(basename "$deb")"
