#!/usr/bin/env bash
# Runs a command of the README on a fresh, minimal Debian 12: a root made by
# debootstrap (--variant=minbase bookworm), a clean clone of the current commit
# copied into /root/rolling-circle, the command run there as root. Its exit
# status is this script's. With --deb, the Debian package is then built in
# that root and installed with apt into a second fresh root, where the
# installed program must answer --version, --facts and --render.
#
# Usage (as root): scripts/fresh-debian.sh [--deb] [--keep] [COMMAND [ARG...]]
#   scripts/fresh-debian.sh ./test.sh
#   scripts/fresh-debian.sh --deb ./test.sh
#   scripts/fresh-debian.sh --deb            (builds with the set-up, no tests)
#
# It downloads (debootstrap, then the packages the set-up installs), so it is
# not part of ctest. Only committed work is copied in: the clone is of HEAD.
#
# Cache: RC_FRESH_CACHE (default /var/cache/rolling-circle-fresh) keeps the
# untouched debootstrap root (bookworm-minbase/) and the downloaded .deb files
# (apt-archives/), so a rerun downloads nothing twice; every run still starts
# from a copy of the untouched root. Delete the folder to start over.
# Mirror: RC_FRESH_MIRROR, else the host's first Debian mirror for bookworm
# in its apt sources, else http://deb.debian.org/debian.
set -euo pipefail

usage() { sed -n '9,13p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
deb=0 keep=0
while [ $# -gt 0 ]; do
    case "$1" in
    --deb) deb=1; shift ;;
    --keep) keep=1; shift ;;
    -h | --help) usage ;;
    --) shift; break ;;
    -*) usage ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || [ "$deb" -eq 1 ] || usage
[ "$(id -u)" -eq 0 ] || { echo "fresh-debian.sh: needs root (debootstrap, chroot, mount)" >&2; exit 2; }
for tool in debootstrap chroot mount git; do
    command -v "$tool" >/dev/null ||
        { echo "fresh-debian.sh: $tool is missing (apt-get install debootstrap)" >&2; exit 2; }
done

project=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$project" rev-parse HEAD)
if [ -n "$(git -C "$project" status --porcelain --untracked-files=no)" ]; then
    echo "fresh-debian.sh: uncommitted changes are not copied in; testing $commit" >&2
fi

cache=${RC_FRESH_CACHE:-/var/cache/rolling-circle-fresh}
base="$cache/bookworm-minbase"
archives="$cache/apt-archives"
mkdir -p "$cache" "$archives/partial"

host_mirror() {
    # deb822 sources ("URIs: ..." in a stanza naming bookworm) or one-line ones.
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] || continue
        awk 'BEGIN{RS=""} /Suites:[^\n]*bookworm( |\n|$)/ && /URIs:/ {
                 match($0, /URIs:[ \t]*[^ \t\n]+/); u = substr($0, RSTART, RLENGTH)
                 sub(/URIs:[ \t]*/, "", u); if (u !~ /security/) { print u; exit } }' "$f"
    done
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }'
    return 0
}
mirror=${RC_FRESH_MIRROR:-$(host_mirror | head -n1 || true)}
mirror=${mirror:-http://deb.debian.org/debian}
# Only http(s) mirrors reach the root; anything else (file:, cdrom:) is not there.
case "$mirror" in http://* | https://*) ;; *) mirror=http://deb.debian.org/debian ;; esac

if [ ! -e "$base/.rc-complete" ]; then
    echo "== debootstrap --variant=minbase bookworm from $mirror into $base"
    rm -rf "$base.partial"
    debootstrap --variant=minbase bookworm "$base.partial" "$mirror"
    rm -rf "$base"
    mv "$base.partial" "$base"
    touch "$base/.rc-complete"
fi

roots=() mounts=()
# shellcheck disable=SC2317 # called by the trap
cleanup() {
    local status=$? i pid r
    set +e
    # Whatever the command left running inside (a display server, a bus) holds
    # the mounts: end the processes whose root is one of ours, by their id.
    for r in "${roots[@]}"; do
        for pid in /proc/[0-9]*; do
            [ "$(readlink "$pid/root" 2>/dev/null)" = "$r" ] && kill -9 "${pid#/proc/}" 2>/dev/null
        done
    done
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" 2>/dev/null || true
    done
    if [ "$keep" -eq 0 ]; then
        for r in "${roots[@]}"; do
            # Never delete through a mount still in place.
            if grep -q " $r/" /proc/mounts; then
                echo "fresh-debian.sh: $r still has mounts, left in place" >&2
            else
                rm -rf "$r"
            fi
        done
    else
        echo "Kept: ${roots[*]}"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# A fresh copy of the untouched root, ready to run commands in.
new_root() {
    local root
    root=$(mktemp -d "$cache/run.XXXXXX")
    roots+=("$root")
    cp -a "$base/." "$root/"
    rm -f "$root/.rc-complete"
    cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
    # No services start inside (dbus, for one, would on install).
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    mount -t proc proc "$root/proc" && mounts+=("$root/proc")
    mount -t sysfs sysfs "$root/sys" && mounts+=("$root/sys")
    mount --bind /dev "$root/dev" && mounts+=("$root/dev")
    mount --bind /dev/pts "$root/dev/pts" && mounts+=("$root/dev/pts")
    mount -t tmpfs tmpfs "$root/dev/shm" && mounts+=("$root/dev/shm")
    mount -t tmpfs tmpfs "$root/tmp" && mounts+=("$root/tmp")
    mount --bind "$archives" "$root/var/cache/apt/archives" && mounts+=("$root/var/cache/apt/archives")
    # apt empties its archives after a successful install unless told to keep them.
    echo 'APT::Keep-Downloaded-Packages "true";' >"$root/etc/apt/apt.conf.d/01keep-debs"
}

# Runs "$@" in the root's /root/rolling-circle as root, in a clean environment.
in_root() {
    local root=$1
    shift
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        DEBIAN_FRONTEND=noninteractive \
        /bin/bash -c 'cd /root/rolling-circle 2>/dev/null || cd /root; "$@"' bash "$@"
}

new_root
root=${roots[0]}
echo "== clean clone of $commit into $root/root/rolling-circle"
git clone --quiet --no-checkout --no-hardlinks "$project" "$root/root/rolling-circle"
git -C "$root/root/rolling-circle" -c advice.detachedHead=false checkout --quiet --detach "$commit"

status=0
if [ $# -gt 0 ]; then
    echo "== running $* on fresh Debian 12 ($(cat "$root/etc/debian_version"))"
    set +e
    in_root "$root" "$@"
    status=$?
    set -e
    echo "== $* ended with status $status"
fi

if [ "$deb" -eq 1 ]; then
    echo "== building the package in the first root"
    in_root "$root" bash -c 'source scripts/setup.sh && rc_setup >/dev/null && cd build && cpack -G DEB' ||
        { echo "FAIL cpack"; exit 1; }
    package=$(find "$root/root/rolling-circle/build" -maxdepth 1 -name 'rolling-circle_*.deb' | head -n1)
    [ -n "$package" ] || { echo "FAIL no package"; exit 1; }
    new_root
    second=${roots[1]}
    cp "$package" "$second/root/"
    name=$(basename "$package")
    echo "== apt-get install ./$name into a second fresh root"
    # shellcheck disable=SC2016 # expanded inside the root
    in_root "$second" bash -c 'apt-get update -qq && apt-get install -y -qq "./$1" >/tmp/apt.log 2>&1 ||
                                   { tail -n 30 /tmp/apt.log; exit 1; }' bash "$name" ||
        { echo "FAIL apt-get install"; exit 1; }
    failed=0
    check() {
        local what=$1
        shift
        if out=$(in_root "$second" "$@" 2>&1); then
            echo "PASS $what: $(echo "$out" | head -c 300)"
        else
            echo "FAIL $what: $out"
            failed=1
        fi
    }
    check "--version" rolling-circle --version
    check "--facts" rolling-circle --facts
    check "--render x.png" bash -c 'rolling-circle --render /tmp/x.png && od -An -c -N4 /tmp/x.png'
    check "copyright" test -s /usr/share/doc/rolling-circle/copyright
    check "manual page" bash -c 'zcat /usr/share/man/man1/rolling-circle.1.gz | head -n1'
    [ "$failed" -eq 0 ] || status=1
    echo "== the installed package: $([ "$failed" -eq 0 ] && echo passed || echo FAILED)"
fi
exit "$status"
