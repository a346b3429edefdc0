#!/usr/bin/env bash
# Builds the Debian package with cpack and reads it back: its dependencies
# must be those dpkg-shlibdeps derives from the linked libraries, and it must
# carry every installed file.
# Usage: deb_test.sh BUILD_DIR
set -u
build=$(realpath "${1:?usage: deb_test.sh BUILD_DIR}")
work=$(mktemp -d /tmp/rc-deb.XXXXXX)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=1; }

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; echo "FAIL cpack"; exit 1; }
deb=$(find "$work" -maxdepth 1 -name "rolling-circle_*.deb" | head -n1)
[ -n "$deb" ] || { cat "$work/cpack.log"; echo "FAIL no package"; exit 1; }
echo "PASS built $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Package names alone, one a line: "libc6 (>= 2.34), libqt6gui6 ..." -> libc6
echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' >"$work/depends"
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    if grep -qxF "$lib" "$work/depends"; then echo "PASS depends on $lib"; else fail "no dependency on $lib"; fi
done
[ "$(dpkg-deb -f "$deb" Package)" = rolling-circle ] || fail "package name"

dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/files"
id=org.rollingcircle.RollingCircle
for f in ./usr/bin/rolling-circle ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
    ./usr/share/man/man1/rolling-circle.1; do
    if grep -qx -- "$f" "$work/files"; then echo "PASS packs $f"; else fail "does not pack $f"; fi
done
exit "$failed"
