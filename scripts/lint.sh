#!/usr/bin/env bash
# The C++ sources against .clang-format, and the shell scripts through the
# shell linter (shellcheck); run by test.sh after the tests and by .ci/run
# before the builds.
# Lists every file that fails, with clang-format's changes or shellcheck's
# findings, and ends with status 1 if there is one.
#
#   scripts/lint.sh          check
#   scripts/lint.sh --fix    format the C++ sources that fail, in place, then
#                            check (shellcheck's findings are fixed by hand)
#
# The files are the repository's, tracked or new (not those .gitignore leaves
# out, such as the build folders).
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
case ${1:-} in
--fix) fix=1 ;;
"") ;;
*)
    echo "usage: scripts/lint.sh [--fix]" >&2
    exit 2
    ;;
esac

# Installed as test.sh installs the tests' tools (they are among setup.sh's
# test packages), so that .ci/run can check before anything else.
if ! command -v clang-format >/dev/null || ! command -v shellcheck >/dev/null; then
    # shellcheck source=SCRIPTDIR/setup.sh
    source scripts/setup.sh
    rc_install_packages clang-format shellcheck
fi

files() { git ls-files --cached --others --exclude-standard -- "$@"; }

status=0

# clang-format --dry-run names the lines it would change; the diff shows how.
mapfile -t sources < <(files '*.cpp' '*.h')
existing=()
for f in "${sources[@]}"; do
    [ -f "$f" ] && existing+=("$f") # not deleted and not yet staged
done
# One clang-format for many files; it names every line it would change.
mapfile -t unformatted < <(
    printf '%s\0' "${existing[@]}" |
        xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run 2>&1 |
        sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u
)
if [ ${#unformatted[@]} -gt 0 ]; then
    if [ "$fix" -eq 1 ]; then
        clang-format -i "${unformatted[@]}"
        unformatted=()
    else
        status=1
    fi
fi
for f in "${unformatted[@]}"; do
    echo "clang-format: $f is not formatted (scripts/lint.sh --fix):"
    clang-format "$f" | diff -u "$f" - | sed -n '3,40p' | sed 's/^/    /' || true
done
echo "clang-format: ${#sources[@]} C++ files, ${#unformatted[@]} not formatted"

# Every shell script: by its name, or by its first line where it has no
# extension (.ci/run). -x follows what they source.
mapfile -t named < <(files '*.sh')
scripts=()
for f in "${named[@]}"; do
    [ -f "$f" ] && scripts+=("$f")
done
while read -r f; do
    [ -f "$f" ] && [[ ${f##*/} != *.* ]] && head -n1 "$f" | grep -Eq '^#!.*\b(ba)?sh\b' && scripts+=("$f")
done < <(files)
if ! shellcheck -x "${scripts[@]}"; then
    status=1
fi
echo "shellcheck: ${#scripts[@]} shell scripts"

exit "$status"
