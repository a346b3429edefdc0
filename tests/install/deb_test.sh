#!/usr/bin/env bash
# Builds the Debian package with cpack and reads it back: its dependencies
# must be those dpkg-shlibdeps derives from the linked libraries, and it must
# carry every installed file.
# Usage: deb_test.sh BUILD_DIR
set -u
build=$(realpath "${1:?usage: deb_test.sh BUILD_DIR}")
work=$(mktemp -d /tmp/rc-deb.XXXXXX)
# shellcheck source=SCRIPTDIR/../../scripts/lib/exit.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/exit.sh"
rc_at_exit rm -rf "$work"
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
# The encoders' libraries too, though only the module loads them.
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libavcodec59 libavformat59 libgif7; do
    if grep -qxF "$lib" "$work/depends"; then echo "PASS depends on $lib"; else fail "no dependency on $lib"; fi
done
[ "$(dpkg-deb -f "$deb" Package)" = rolling-circle ] || fail "package name"
# Qt's dialogs speak the desktop's language only with Qt's translations.
if [ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ]; then
    echo "PASS recommends qt6-translations-l10n"
else
    fail "does not recommend qt6-translations-l10n"
fi

dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/files"
id=org.rollingcircle.RollingCircle
for f in ./usr/bin/rolling-circle ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
    ./usr/share/man/man1/rolling-circle.1.gz ./usr/share/doc/rolling-circle/copyright \
    ./usr/share/doc/rolling-circle/changelog.gz \
    ./usr/share/rolling-circle/translations/rolling-circle_de.qm \
    ./usr/share/rolling-circle/translations/rolling-circle_fr.qm \
    ./usr/share/rolling-circle/translations/rolling-circle_es.qm \
    ./usr/share/rolling-circle/translations/rolling-circle_cs.qm; do
    if grep -qx -- "$f" "$work/files"; then echo "PASS packs $f"; else fail "does not pack $f"; fi
done
# The encoders' module in a folder of the program's own under /usr/lib.
if grep -qxE -- './usr/lib/([^/]+/)?rolling-circle/rolling-circle-encoders\.so' "$work/files"; then
    echo "PASS packs the encoders' module in a private folder"
else
    fail "does not pack the encoders' module in /usr/lib/.../rolling-circle/"
fi

# The changelog's latest entry is this version, and the two gzip files carry
# no time stamp (gzip -9n), so the same sources give the same package.
dpkg-deb -x "$deb" "$work/root"
version=$(dpkg-deb -f "$deb" Version)
top=$(zcat "$work/root/usr/share/doc/rolling-circle/changelog.gz" | head -n1)
if [ "$top" = "rolling-circle ($version) unstable; urgency=medium" ]; then
    echo "PASS the changelog starts at $version"
else
    fail "the changelog starts with: $top"
fi
for gz in usr/share/doc/rolling-circle/changelog.gz usr/share/man/man1/rolling-circle.1.gz; do
    # Bytes 4 to 7 of a gzip header are the time stamp; 3 is the flags (8: a name).
    header=$(od -An -tu1 -j3 -N5 "$work/root/$gz" | tr -s ' ')
    if [ "$header" = " 0 0 0 0 0" ]; then echo "PASS $gz has no name or time"; else fail "$gz header:$header"; fi
done

# The description: a summary and short lines, none made of a CMake list's ';'.
dpkg-deb -f "$deb" Description >"$work/description"
# A list joined with ';' starts a line with it ("; inside it, ...").
if grep -qE '^ *;|;$' "$work/description"; then
    fail "a description line starts or ends with ';'"
else
    echo "PASS no list separators in the description"
fi
long=$(awk 'length > 80' "$work/description")
if [ -z "$long" ]; then echo "PASS description lines within 80 columns"; else fail "long description lines: $long"; fi
case "$(dpkg-deb -f "$deb" Maintainer)" in
*@localhost* | "") fail "maintainer: $(dpkg-deb -f "$deb" Maintainer)" ;;
*) echo "PASS maintainer $(dpkg-deb -f "$deb" Maintainer)" ;;
esac
exit "$failed"
