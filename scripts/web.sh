#!/usr/bin/env bash
# Builds the page: installs what is missing (emscripten), builds GMP, MPFR
# and libmd for the browser from Debian's source packages once, into a cache
# outside the clone, then the program's core and its binding into
# build-web/site/, one folder of static files.
#
#   scripts/web.sh            build the site
#   RC_WEB_CACHE=DIR          where the browser's GMP, MPFR and libmd are kept
#                             (default ${XDG_CACHE_HOME:-~/.cache}/rolling-circle/web-deps)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# shellcheck source=SCRIPTDIR/setup.sh
source scripts/setup.sh

rc_setup_web_packages

# Debian's emscripten finds its JavaScript helpers (acorn and others) among
# Debian's node modules, which a node installed otherwise does not look in.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

src_version() {
    dpkg-query -W -f='${source:Version}' "$1:$(dpkg --print-architecture)"
}
emcc_version=$(dpkg-query -W -f='${Version}' emscripten)
gmp_version=$(src_version libgmp-dev)
mpfr_version=$(src_version libmpfr-dev)
# One folder per set of versions, so that an upgrade builds anew beside the
# old one rather than mixing them.
cache_root=${RC_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rolling-circle/web-deps}
deps="$cache_root/emcc-${emcc_version}_gmp-${gmp_version}_mpfr-${mpfr_version}"
deps=${deps//[:~+]/_}
# libmd (the frames' MD5 digests) in a folder of its own, so that adding it
# left the slow GMP and MPFR build where it was.
md_version=$(src_version libmd0 2>/dev/null ||
    apt-cache show --no-all-versions libmd0 | sed -n 's/^Version: //p')
md_deps="$cache_root/emcc-${emcc_version}_libmd-${md_version}"
md_deps=${md_deps//[:~+]/_}

# apt-get source needs a deb-src entry; Debian's images have none. It is a
# copy of the deb entry of the system's sources.
ensure_deb_src() {
    if apt-get source --print-uris -qq gmp >/dev/null 2>&1; then
        return
    fi
    local sources=/etc/apt/sources.list.d/debian.sources
    if [ ! -f "$sources" ]; then
        echo "web.sh: no deb-src entry, and no $sources to copy one from" >&2
        exit 1
    fi
    echo "Adding deb-src entries (copies of $sources)"
    sed 's/^Types: deb$/Types: deb-src/' "$sources" |
        "${sudo[@]}" tee /etc/apt/sources.list.d/rolling-circle-deb-src.sources >/dev/null
    "${sudo[@]}" apt-get update -qq
}

build_deps() {
    ensure_deb_src
    local work
    work=$(mktemp -d)
    # shellcheck disable=SC2064
    trap "rm -rf '$work'" EXIT
    local prefix="$deps.partial"
    rm -rf "$prefix"
    mkdir -p "$prefix"
    (
        cd "$work"
        # Exactly the versions the desktop links, patches applied.
        apt-get source -qq "gmp=$gmp_version" "mpfr4=$mpfr_version" >/dev/null
        local jobs
        jobs=$(nproc)
        cd "$work"/gmp-*/
        # Debian's source leaves the manual out (its licence); configure still
        # asks for doc/Makefile.in, and a make that does nothing there will do.
        if [ ! -f doc/Makefile.in ]; then
            mkdir -p doc
            printf 'all:\n.DEFAULT:\n\t@:\n' >doc/Makefile.in
        fi
        # Portable C only: no assembly, no shared library, for no particular
        # processor. C++ for gmpxx, which the curve facts use.
        emconfigure ./configure --host=none --disable-assembly --disable-shared --enable-cxx \
            --prefix="$prefix" >configure.log 2>&1 || { tail -30 configure.log; exit 1; }
        emmake make -j"$jobs" >make.log 2>&1 || { tail -30 make.log; exit 1; }
        emmake make install >/dev/null
        cd "$work"/mpfr4-*/
        emconfigure ./configure --host=none --disable-shared --with-gmp="$prefix" \
            --prefix="$prefix" >configure.log 2>&1 || { tail -30 configure.log; exit 1; }
        emmake make -j"$jobs" >make.log 2>&1 || { tail -30 make.log; exit 1; }
        emmake make install >/dev/null
    )
    mv "$prefix" "$deps"
    rm -rf "$work"
    trap - EXIT
}

build_md() {
    ensure_deb_src
    local work
    work=$(mktemp -d)
    # shellcheck disable=SC2064
    trap "rm -rf '$work'" EXIT
    local prefix="$md_deps.partial"
    rm -rf "$prefix"
    mkdir -p "$prefix"
    (
        cd "$work"
        # The version the system has, as for GMP and MPFR.
        apt-get source -qq "libmd=$md_version" >/dev/null
        cd "$work"/libmd-*/
        emconfigure ./configure --host=none --disable-shared --prefix="$prefix" \
            >configure.log 2>&1 || { tail -30 configure.log; exit 1; }
        emmake make -j"$(nproc)" >make.log 2>&1 || { tail -30 make.log; exit 1; }
        emmake make install >/dev/null
    )
    mv "$prefix" "$md_deps"
    rm -rf "$work"
    trap - EXIT
}

if [ ! -f "$deps/lib/libmpfr.a" ]; then
    echo "Building GMP $gmp_version and MPFR $mpfr_version for the browser into $deps"
    build_deps
fi
if [ ! -f "$md_deps/lib/libmd.a" ]; then
    echo "Building libmd $md_version for the browser into $md_deps"
    build_md
fi

build=${RC_WEB_BUILD:-build-web}
if [ ! -f "$build/CMakeCache.txt" ]; then
    emcmake cmake -S web -B "$build" -DCMAKE_BUILD_TYPE=Release -DRC_WEB_DEPS="$deps" \
        -DRC_WEB_MD="$md_deps" -Wno-dev >/dev/null
else
    cmake -S web -B "$build" -DRC_WEB_DEPS="$deps" -DRC_WEB_MD="$md_deps" >/dev/null
fi
cmake --build "$build" -j"$(nproc)"
echo "The site: $root/$build/site"
