#!/bin/bash
# Runs a command with a small file system of its own: a 2 MiB tmpfs mounted
# in a private mount namespace, its mount point in RC_SMALL_FS. The tests
# fill it to make a full disk. Mounting needs root; without it (or without
# unshare) the command is skipped with status 77, which ctest reports as a
# skip.
set -u
if [ "${RC_SMALL_FS_INSIDE:-}" = 1 ]; then
    mount -t tmpfs -o size=2m,mode=0755 rc-small-fs "$RC_SMALL_FS" || exit 77
    "$@"
    exit $?
fi
if [ "$(id -u)" != 0 ]; then
    echo "small_fs: mounting a file system needs root; skipped"
    exit 77
fi
if ! unshare -m --propagation private true 2> /dev/null; then
    echo "small_fs: no private mount namespace here (unshare -m); skipped"
    exit 77
fi
mountpoint=$(mktemp -d) || exit 1
# shellcheck source=SCRIPTDIR/../scripts/lib/exit.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/exit.sh"
rc_at_exit rmdir "$mountpoint"
RC_SMALL_FS="$mountpoint" RC_SMALL_FS_INSIDE=1 unshare -m --propagation private bash "$0" "$@"
