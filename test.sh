#!/usr/bin/env bash
# Installs what is missing, builds, runs every test through ctest, then checks
# the C++ sources' format and the shell scripts (scripts/lint.sh).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
rc_setup
rc_setup_arm64_mpfr
# The page, for the tests in the browser (label web).
scripts/web.sh
# Two tests at a time on two cores; those with wall-clock bounds run alone.
# The preset (CMakePresets.json) shows the output of a failure and gives each
# test up to 600 s.
status=0
ctest --preset default -j"$(nproc)" "$@" || status=$?
# After the tests, so that a line out of format never hides their results.
scripts/lint.sh || status=1
exit "$status"
