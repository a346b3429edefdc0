#!/usr/bin/env python3
"""Many short runs in a row, the way a class uses the program for an hour:
Setting, then Start, and the end of the run awaited on the screen, CYCLES
times, with the "Curve facts" window open. The program's resident memory may
grow by at most 1 MiB from cycle WARMUP to the last, and it may not hold more
open files at the end than then.

Usage: soak.py PID PANEL-X PANEL-Y WHITE-PROBES BLUE-PROBES CYCLES WARMUP
  PANEL-X, PANEL-Y  the panel's client area on the screen
  *-PROBES          "X,Y;X,Y;..." screen points that are white after Setting
                    and show the final wheel (0,0,180) when a run has ended
"""
import os
import subprocess
import sys
import time

# The shared binding and the panel's layout; no compiled copies left in the
# source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "scripts", "lib"))
import panel_layout  # noqa: E402
from xlib import Xlib  # noqa: E402

FINAL_BLUE = (0, 0, 180)
WHITE = (255, 255, 255)
LAYOUT = panel_layout.load()
SETTING = LAYOUT["setting"].centre
START = LAYOUT["start"].centre


def resident_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS for %d" % pid)


def open_files(pid):
    """What each open file descriptor leads to."""
    folder = "/proc/%d/fd" % pid
    files = {}
    for fd in os.listdir(folder):
        try:
            files[int(fd)] = os.readlink(os.path.join(folder, fd))
        except OSError:
            pass  # closed while listed
    return files


def click(panel, point):
    subprocess.run(["xdotool", "mousemove", str(panel[0] + point[0]), str(panel[1] + point[1]),
                    "click", "1"], check=True)


def await_colour(scr, points, want, seconds):
    deadline = time.monotonic() + seconds
    while True:
        if all(tuple(scr.pixel(x, y)) == want for x, y in points):
            return True
        if time.monotonic() > deadline:
            return False
        time.sleep(0.01)


def points_of(text):
    return [tuple(int(v) for v in p.split(",")) for p in text.split(";") if p]


def main(argv):
    pid = int(argv[1])
    panel = (int(argv[2]), int(argv[3]))
    white, blue = points_of(argv[4]), points_of(argv[5])
    cycles, warmup = int(argv[6]), int(argv[7])
    scr = Xlib()
    start = time.monotonic()
    rss_warm = files_warm = None
    for cycle in range(1, cycles + 1):
        click(panel, SETTING)
        if not await_colour(scr, white, WHITE, 10):
            print("FAIL cycle %d: Setting did not clear the end of the last run" % cycle)
            return 1
        click(panel, START)
        if not await_colour(scr, blue, FINAL_BLUE, 10):
            print("FAIL cycle %d: the run did not end within 10 s" % cycle)
            return 1
        if cycle == warmup:
            rss_warm, files_warm = resident_kib(pid), open_files(pid)
    rss_end, files_end = resident_kib(pid), open_files(pid)
    print("open files after cycle %d: %s" % (warmup, sorted(files_warm.items())))
    print("open files at the end: %s" % sorted(files_end.items()))
    seconds = time.monotonic() - start
    print("soak: %d cycles in %.0f s (%.2f s each); resident %d KiB after %d, %d KiB after %d "
          "(+%d KiB); open files %d and %d" % (cycles, seconds, seconds / cycles, rss_warm, warmup,
                                               rss_end, cycles, rss_end - rss_warm, len(files_warm),
                                               len(files_end)))
    status = 0
    if rss_end - rss_warm > 1024:
        print("FAIL resident memory grew by %d KiB, more than 1 MiB" % (rss_end - rss_warm))
        status = 1
    # A descriptor the toolkit holds for a moment (a wake-up pipe, a timer)
    # may be open at one sample and not the other; a leak leaves more open.
    if len(files_end) > len(files_warm):
        print("FAIL open files went from %d to %d" % (len(files_warm), len(files_end)))
        status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
