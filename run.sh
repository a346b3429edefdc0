#!/usr/bin/env bash
# Installs what is missing, builds, and starts Rolling Circle.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
rc_setup
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display found; to run without one, try: xvfb-run -a ./build/rolling-circle" >&2
    exit 1
fi
exec ./build/rolling-circle
