#!/usr/bin/env bash
# What run.sh builds on a new build folder: the program and what installing
# it takes, and nothing of the tests or the benchmarks, so that a first run is
# not kept waiting for them. The folder is configured as run.sh configures it
# and CMake's graph of the targets is walked from the program's target.
#
# Usage: run_sh_program_only.sh SOURCE_DIR
set -euo pipefail
src=${1:?usage: run_sh_program_only.sh SOURCE_DIR}
work=$(mktemp -d)
# shellcheck source=SCRIPTDIR/../../scripts/lib/exit.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/exit.sh"
rc_at_exit rm -rf "$work"
cd "$src"
grep -q '^rc_setup_program$' run.sh || { echo "FAIL: run.sh does not call rc_setup_program"; exit 1; }
# shellcheck source=SCRIPTDIR/../../scripts/setup.sh
source scripts/setup.sh
rc_configure_program "$work/build"

failures=0
tests=$(cd "$work/build" && ctest --show-only=json-v1 | python3 -c \
    'import json, sys; print(len(json.load(sys.stdin)["tests"]))')
if [ "$tests" -ne 0 ]; then
    echo "FAIL: run.sh's build folder has $tests tests configured"
    failures=$((failures + 1))
fi
# Every target the program's target reaches, from CMake's own graph of them.
echo 'set(GRAPHVIZ_CUSTOM_TARGETS TRUE)' >"$work/build/CMakeGraphVizOptions.cmake"
(cd "$work/build" && cmake --graphviz=targets.dot . >/dev/null)
reached=$(python3 - "$work/build/targets.dot" <<'PY'
import re, sys
labels, edges = {}, {}
for line in open(sys.argv[1]):
    m = re.match(r'\s*"?(node\d+)"?\s*\[\s*label\s*=\s*"([^"]*)"', line)
    if m:
        labels[m.group(1)] = m.group(2)
    m = re.match(r'\s*"?(node\d+)"?\s*->\s*"?(node\d+)"?', line)
    if m:
        edges.setdefault(m.group(1), []).append(m.group(2))
todo = [n for n, label in labels.items() if label == "rc_program"]
seen = set(todo)
while todo:
    for nxt in edges.get(todo.pop(), []):
        if nxt not in seen:
            seen.add(nxt)
            todo.append(nxt)
print("\n".join(sorted(labels[n] for n in seen)))
PY
)

for name in $reached; do
    case $name in
    tst_* | rc_bench* | rc_floor | fuzz_* | benchmark*)
        echo "FAIL: the program's target builds $name"
        failures=$((failures + 1))
        ;;
    esac
done
for wanted in rolling-circle rolling-circle-encoders rolling-circle-icon; do
    if ! grep -qx -- "$wanted" <<<"$reached"; then
        echo "FAIL: the program's target does not build $wanted"
        failures=$((failures + 1))
    fi
done
echo "$failures failure(s)"
[ "$failures" -eq 0 ]
