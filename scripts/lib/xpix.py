#!/usr/bin/env python3
"""Reads the X screen pixel by pixel and talks to windows the way a window
manager would, with nothing but the standard library and libX11.

The real-window tests, the screenshots and the benchmarks call it from the
shell (scripts/lib/windows.sh's xpix); the X work is xlib.py's. The scripts
poll the screen many times a second; one XGetImage of a few pixels costs far
less than a screenshot through ImageMagick, so polling does not slow down the
program being watched.

Coordinates are root-window coordinates. Colours are "R,G,B".

  get X Y [X Y ...]                 print the colour of each point
  wait SECS X Y R,G,B [...]         poll until every point shows its colour; list the
                                    misses and exit 1 when time is up
  uniform SECS X Y W H R,G,B        wait until the whole area is R,G,B
  digest X Y W H                    print a digest of the area's colours
  contrast X Y W H                  print the contrast ratio of the area's text against
                                    its background: see cmd_contrast
  locate X Y W H FILE FW            where the area shows a picture: see cmd_locate
  close WINDOW-ID                   send WM_DELETE_WINDOW, as a window manager does
  clipboard [PRIMARY|CLIPBOARD]     print a selection's text
  runclock PID X Y R,G,B SECS       time a run: see cmd_runclock
"""

import hashlib
import os
import sys
import time

# The binding beside this file; no compiled copy left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xlib import Xlib  # noqa: E402


def colour(text):
    parts = tuple(int(v) for v in text.split(","))
    if len(parts) != 3:
        sys.exit("xpix: bad colour %r" % text)
    return parts


def fmt(c):
    return "%d,%d,%d" % c


def probes(args):
    if len(args) % 3:
        sys.exit("xpix: points come as X Y R,G,B")
    return [(int(args[i]), int(args[i + 1]), colour(args[i + 2])) for i in range(0, len(args), 3)]


def misses(scr, points):
    out = []
    for x, y, want in points:
        got = scr.pixel(x, y)
        if got != want:
            out.append("(%d,%d) is %s, want %s" % (x, y, fmt(got), fmt(want)))
    return out


def cmd_get(scr, args):
    pts = [(int(args[i]), int(args[i + 1])) for i in range(0, len(args), 2)]
    print(" ".join(fmt(scr.pixel(x, y)) for x, y in pts))
    return 0


def cmd_wait(scr, args):
    deadline = time.monotonic() + float(args[0])
    points = probes(args[1:])
    while True:
        bad = misses(scr, points)
        if not bad:
            return 0
        if time.monotonic() > deadline:
            for line in bad:
                print(line)
            return 1
        time.sleep(0.05)


def cmd_uniform(scr, args):
    deadline = time.monotonic() + float(args[0])
    x, y, w, h = (int(v) for v in args[1:5])
    want = colour(args[5])
    while True:
        other = scr.grab(x, y, w, h).count_other(want)
        if other == 0:
            return 0
        if time.monotonic() > deadline:
            print("%d pixels of %dx%d+%d+%d are not %s" % (other, w, h, x, y, fmt(want)))
            return 1
        time.sleep(0.05)


def cmd_digest(scr, args):
    x, y, w, h = (int(v) for v in args[:4])
    g = scr.grab(x, y, w, h)
    d = hashlib.sha1()
    for j in range(g.h):
        for i in range(g.w):
            d.update(bytes(g.colour(i, j)))
    print(d.hexdigest())
    return 0


def luminance(rgb):
    """Relative luminance of an sRGB colour, as WCAG defines it."""
    def lin(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def cmd_contrast(scr, args):
    """The area's most frequent colour is its background; the text is the
    colour of the pixel that contrasts most with it (the core of a stroke,
    where anti-aliasing has not blended the two). Prints "RATIO BACKGROUND
    TEXT", the ratio as WCAG's (L1 + 0.05) / (L2 + 0.05), 1 for an area of
    one colour."""
    x, y, w, h = (int(v) for v in args[:4])
    g = scr.grab(x, y, w, h)
    counts = {}
    for j in range(g.h):
        for i in range(g.w):
            c = g.colour(i, j)
            counts[c] = counts.get(c, 0) + 1
    bg = max(counts, key=counts.get)
    lb = luminance(bg)

    def ratio(c):
        hi, lo = sorted((luminance(c), lb), reverse=True)
        return (hi + 0.05) / (lo + 0.05)

    text = max(counts, key=ratio)
    print("%.2f %s %s" % (ratio(text), fmt(bg), fmt(text)))
    return 0


def cmd_locate(scr, args):
    """Finds the area in a picture of FW pixels a row, FILE in raw R,G,B bytes
    (convert PICTURE rgb:FILE), the area's left edge on the picture's: prints
    "ROW COUNT", the picture's row the area's top row shows and how many of
    the area's rows, from the top, show the picture's rows from there on; or
    "none" when the top row is nowhere in the picture."""
    x, y, w, h = (int(v) for v in args[:4])
    with open(args[4], "rb") as f:
        data = f.read()
    fw = int(args[5])
    rows = [data[i:i + 3 * w] for i in range(0, len(data), 3 * fw)]
    g = scr.grab(x, y, w, h)
    shown = [g.rgb_row(j) for j in range(g.h)]
    best = None
    for k, row in enumerate(rows):
        if row != shown[0]:
            continue
        n = 0
        while n < len(shown) and k + n < len(rows) and rows[k + n] == shown[n]:
            n += 1
        # Rows of one colour repeat: the longest match is where the area is.
        if best is None or n > best[1]:
            best = (k, n)
    if best is None:
        print("none")
        return 1
    print(best[0], best[1])
    return 0


def cmd_close(scr, args):
    win = int(args[0], 0)
    # A window that has not asked for WM_DELETE_WINDOW would ignore the
    # message; report that instead of pretending a close was requested.
    if not scr.takes_close(win):
        print("window 0x%x does not take WM_DELETE_WINDOW" % win)
        return 1
    scr.close_window(win)
    scr.x.XSync(scr.d, 0)
    return 0


def cmd_clipboard(scr, args):
    """Prints a selection (CLIPBOARD unless named) as UTF-8 text, as a pasting
    client gets it."""
    try:
        text = scr.selection_text(args[0] if args else "CLIPBOARD", 2.0)
    except LookupError as e:
        print(e, file=sys.stderr)
        return 1
    sys.stdout.write(text)
    return 0


def cpu_seconds(pid):
    """utime + stime of the whole process (every thread), in seconds."""
    with open("/proc/%d/stat" % pid) as f:
        # The command name may hold spaces; the fields after it are fixed.
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def cmd_runclock(scr, args):
    """Times a run from the outside by one pixel of the set-up wheel.

    The run's first drawing (before its first wait for the timer) erases the
    set-up wheel under not-xor, so the pixel leaves its set-up colour at the
    start; the final wheel gives it the end colour. Prints "ready" once the
    watch is on (the caller clicks Start only then), and at the end
    "wall=SECONDS cpu=SECONDS" with the program's CPU time over that span.
    The pixel is polled every millisecond: a 1x1 XGetImage costs the X server
    a few microseconds, so the watch hardly disturbs what it measures.
    """
    pid, x, y = int(args[0]), int(args[1]), int(args[2])
    end = colour(args[3])
    limit = float(args[4])
    setup = scr.pixel(x, y)
    print("ready", flush=True)
    deadline = time.monotonic() + limit
    while scr.pixel(x, y) == setup:
        if time.monotonic() > deadline:
            print("run did not start")
            return 1
        time.sleep(0.001)
    t0, c0 = time.monotonic(), cpu_seconds(pid)
    while scr.pixel(x, y) != end:
        if time.monotonic() > deadline:
            print("run did not end")
            return 1
        time.sleep(0.001)
    t1, c1 = time.monotonic(), cpu_seconds(pid)
    print("wall=%.4f cpu=%.3f" % (t1 - t0, c1 - c0))
    return 0


COMMANDS = {
    "get": cmd_get,
    "wait": cmd_wait,
    "uniform": cmd_uniform,
    "digest": cmd_digest,
    "contrast": cmd_contrast,
    "locate": cmd_locate,
    "close": cmd_close,
    "clipboard": cmd_clipboard,
    "runclock": cmd_runclock,
}


def main(argv):
    if len(argv) < 2 or argv[1] not in COMMANDS:
        sys.exit(__doc__)
    try:
        scr = Xlib()
    except OSError as e:
        sys.exit("xpix: %s" % e)
    try:
        return COMMANDS[argv[1]](scr, argv[2:])
    except OSError as e:
        sys.exit("xpix: %s" % e)
    finally:
        scr.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
