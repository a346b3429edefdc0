#!/usr/bin/env bash
# Records the reference digests of tst_frames: one MD5 of the image per frame
# (every wait for a tick, then the end of the run), one file per variant.
# Run it only on the drawing code whose frames are the reference; the files
# here were recorded at commit b98b7e0, before the screen path was reworked.
# Usage: tests/frames/record.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
cmake --build "$build" -j2 --target tst_frames
RC_RECORD_FRAMES=1 QT_QPA_PLATFORM=offscreen "$build/tests/tst_frames" framesOfARun
