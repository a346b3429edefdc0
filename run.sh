#!/usr/bin/env bash
# Installs what building and running need, builds the program alone, and
# starts it. Arguments go to the program (./run.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
rc_setup_program
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display found; to run without one, try: xvfb-run -a ./build/rolling-circle (package xvfb)" >&2
    exit 1
fi
exec ./build/rolling-circle "$@"
