#!/usr/bin/env python3
"""Measures, from outside, what a run costs the program and its X server.

  run APP XSERVER X Y R,G,B STEPS QUIET   time a run and sample its costs
  idle PROGRAM XSERVER SECS                sample a program that runs by itself

CPU is read from /proc/PID/task/*/schedstat (nanoseconds on the CPU, every
thread), not from the 10 ms ticks of /proc/PID/stat, which would be too
coarse for 0.01 of a core over a few seconds. Bytes to the X server are the
program's wchar from /proc/PID/io: during a run the program writes nothing
but its X requests.

The watcher must not load the X server it measures: it polls one pixel every
millisecond only around the two ends of a run, and stays away for the QUIET
seconds in between, over which the CPU rates are taken.
"""

import os
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts", "lib"))
import xpix  # noqa: E402
from xlib import Xlib  # noqa: E402


def cpu_ns(pid):
    total = 0
    for tid in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, tid)) as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that ended meanwhile
    return total


def wchar(pid):
    with open("/proc/%d/io" % pid) as f:
        for line in f:
            if line.startswith("wchar:"):
                return int(line.split()[1])
    return 0


def sample(pids):
    return time.monotonic(), [cpu_ns(p) for p in pids]


def rates(a, b):
    span = b[0] - a[0]
    return [(y - x) / 1e9 / span for x, y in zip(a[1], b[1])]


def cmd_run(scr, args):
    app, xserver, x, y = int(args[0]), int(args[1]), int(args[2]), int(args[3])
    end = xpix.colour(args[4])
    steps = int(args[5])
    quiet = float(args[6])
    setup = scr.pixel(x, y)
    print("ready", flush=True)
    deadline = time.monotonic() + 60
    while scr.pixel(x, y) == setup:
        if time.monotonic() > deadline:
            print("run did not start")
            return 1
        time.sleep(0.001)
    t0 = time.monotonic()
    w0 = wchar(app)
    a = sample([app, xserver])
    time.sleep(max(0.0, t0 + quiet - time.monotonic()))
    b = sample([app, xserver])
    while scr.pixel(x, y) != end:
        if time.monotonic() > deadline:
            print("run did not end")
            return 1
        time.sleep(0.001)
    t1 = time.monotonic()
    w1 = wchar(app)
    app_rate, x_rate = rates(a, b)
    print("wall=%.4f app=%.5f xserver=%.5f bytes_per_step=%d"
          % (t1 - t0, app_rate, x_rate, (w1 - w0) // steps))
    return 0


def cmd_idle(scr, args):
    prog, xserver, secs = int(args[0]), int(args[1]), float(args[2])
    a = sample([prog, xserver])
    w0 = wchar(prog)
    time.sleep(secs)
    b = sample([prog, xserver])
    w1 = wchar(prog)
    prog_rate, x_rate = rates(a, b)
    print("app=%.5f xserver=%.5f bytes_per_step=%d"
          % (prog_rate, x_rate, (w1 - w0) / (b[0] - a[0]) * 0.020))
    return 0


def main(argv):
    commands = {"run": cmd_run, "idle": cmd_idle}
    if len(argv) < 2 or argv[1] not in commands:
        sys.exit(__doc__)
    scr = Xlib()
    try:
        return commands[argv[1]](scr, argv[2:])
    finally:
        scr.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
