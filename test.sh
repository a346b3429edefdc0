#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
rc_setup
rc_setup_arm64_mpfr
cd build
# Two tests at a time on two cores; those with wall-clock bounds run alone.
ctest --output-on-failure --timeout 600 -j"$(nproc)" "$@"
