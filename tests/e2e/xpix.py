#!/usr/bin/env python3
"""Reads the X screen pixel by pixel and talks to windows the way a window
manager would, with nothing but the standard library and libX11.

The end-to-end test and the benchmark script both poll the screen many times a
second; one XGetImage of a few pixels costs far less than a screenshot through
ImageMagick, so polling does not slow down the program being watched.

Coordinates are root-window coordinates. Colours are "R,G,B".

  get X Y [X Y ...]                 print the colour of each point
  wait SECS X Y R,G,B [...]         poll until every point shows its colour; list the
                                    misses and exit 1 when time is up
  uniform SECS X Y W H R,G,B        wait until the whole area is R,G,B
  digest X Y W H                    print a digest of the area's colours
  contrast X Y W H                  print the contrast ratio of the area's text against
                                    its background: see cmd_contrast
  locate X Y W H FILE FW              where the area shows a picture: see cmd_locate
  close WINDOW-ID                   send WM_DELETE_WINDOW, as a window manager does
  clipboard [PRIMARY|CLIPBOARD]     print a selection's text
  runclock PID X Y R,G,B SECS       time a run: see cmd_runclock
"""

import array
import ctypes
import hashlib
import os
import sys
import time

_x = ctypes.CDLL("libX11.so.6")

ZPixmap = 2
ClientMessage = 33
SelectionNotify = 31
LSBFirst = 0


class _Funcs(ctypes.Structure):
    pass


class XImage(ctypes.Structure):
    pass


_Funcs._fields_ = [
    ("create_image", ctypes.c_void_p),
    ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.POINTER(XImage))),
    ("get_pixel", ctypes.c_void_p),
    ("put_pixel", ctypes.c_void_p),
    ("sub_image", ctypes.c_void_p),
    ("add_pixel", ctypes.c_void_p),
]
XImage._fields_ = [
    ("width", ctypes.c_int),
    ("height", ctypes.c_int),
    ("xoffset", ctypes.c_int),
    ("format", ctypes.c_int),
    ("data", ctypes.c_void_p),
    ("byte_order", ctypes.c_int),
    ("bitmap_unit", ctypes.c_int),
    ("bitmap_bit_order", ctypes.c_int),
    ("bitmap_pad", ctypes.c_int),
    ("depth", ctypes.c_int),
    ("bytes_per_line", ctypes.c_int),
    ("bits_per_pixel", ctypes.c_int),
    ("red_mask", ctypes.c_ulong),
    ("green_mask", ctypes.c_ulong),
    ("blue_mask", ctypes.c_ulong),
    ("obdata", ctypes.c_void_p),
    ("f", _Funcs),
]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("l", ctypes.c_long * 5),
    ]


class XSelectionEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("requestor", ctypes.c_ulong),
        ("selection", ctypes.c_ulong),
        ("target", ctypes.c_ulong),
        ("property", ctypes.c_ulong),
        ("time", ctypes.c_ulong),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", XClientMessageEvent),
                ("xselection", XSelectionEvent), ("pad", ctypes.c_long * 24)]


_x.XOpenDisplay.restype = ctypes.c_void_p
_x.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x.XDefaultRootWindow.restype = ctypes.c_ulong
_x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x.XGetImage.restype = ctypes.POINTER(XImage)
_x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                         ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_x.XInternAtom.restype = ctypes.c_ulong
_x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x.XGetWMProtocols.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                               ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                               ctypes.POINTER(ctypes.c_int)]
_x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                          ctypes.POINTER(XEvent)]
_x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x.XFree.argtypes = [ctypes.c_void_p]
_x.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x.XCreateSimpleWindow.restype = ctypes.c_ulong
_x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                   ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                   ctypes.c_ulong]
_x.XConvertSelection.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                 ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
_x.XCheckTypedWindowEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                      ctypes.POINTER(XEvent)]
_x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                  ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                  ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                  ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                  ctypes.POINTER(ctypes.c_void_p)]


class Screen:
    def __init__(self):
        self.dpy = _x.XOpenDisplay(None)
        if not self.dpy:
            sys.exit("xpix: cannot open display %r" % os.environ.get("DISPLAY"))
        self.root = _x.XDefaultRootWindow(self.dpy)

    def grab(self, x, y, w, h):
        """The area as a Grab: raw pixel values row by row and the masks to read them."""
        p = _x.XGetImage(self.dpy, self.root, x, y, w, h, 0xFFFFFFFFFFFFFFFF, ZPixmap)
        if not p:
            sys.exit("xpix: XGetImage failed for %dx%d+%d+%d" % (w, h, x, y))
        try:
            return Grab(p.contents)
        finally:
            p.contents.f.destroy_image(p)

    def pixel(self, x, y):
        return self.grab(x, y, 1, 1).colour(0, 0)


class Grab:
    def __init__(self, img):
        self.w, self.h = img.width, img.height
        self.masks = (img.red_mask, img.green_mask, img.blue_mask)
        self.shifts = [(m & -m).bit_length() - 1 for m in self.masks]
        bpp = img.bits_per_pixel // 8
        stride = img.bytes_per_line
        data = ctypes.string_at(img.data, stride * img.height)
        order = "little" if img.byte_order == LSBFirst else "big"
        self.values = []
        for j in range(self.h):
            row = data[j * stride: j * stride + self.w * bpp]
            if bpp == 4 and order == sys.byteorder:
                self.values.append(array.array("I", row))
            else:
                self.values.append([int.from_bytes(row[i:i + bpp], order)
                                    for i in range(0, len(row), bpp)])

    def colour(self, i, j):
        v = self.values[j][i]
        return tuple((v & m) >> s for m, s in zip(self.masks, self.shifts))

    def rgb_row(self, j):
        """Row j as R,G,B bytes."""
        row = self.values[j]
        if isinstance(row, array.array) and self.masks == (0xFF0000, 0xFF00, 0xFF):
            raw = row.tobytes()
            out = bytearray(3 * self.w)
            out[0::3], out[1::3], out[2::3] = raw[2::4], raw[1::4], raw[0::4]
            return bytes(out)
        return b"".join(bytes(self.colour(i, j)) for i in range(self.w))

    def raw(self, rgb):
        return sum(c << s for c, s in zip(rgb, self.shifts))

    def count_other(self, rgb):
        want = self.raw(rgb)
        mask = self.masks[0] | self.masks[1] | self.masks[2]
        return sum(1 for row in self.values for v in row if v & mask != want)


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
    wm_protocols = _x.XInternAtom(scr.dpy, b"WM_PROTOCOLS", 0)
    wm_delete = _x.XInternAtom(scr.dpy, b"WM_DELETE_WINDOW", 0)
    # A window that has not asked for WM_DELETE_WINDOW would ignore the
    # message; report that instead of pretending a close was requested.
    atoms = ctypes.POINTER(ctypes.c_ulong)()
    n = ctypes.c_int(0)
    listed = False
    if _x.XGetWMProtocols(scr.dpy, win, ctypes.byref(atoms), ctypes.byref(n)):
        listed = any(atoms[i] == wm_delete for i in range(n.value))
        _x.XFree(atoms)
    if not listed:
        print("window 0x%x does not take WM_DELETE_WINDOW" % win)
        return 1
    ev = XEvent()
    ev.xclient.type = ClientMessage
    ev.xclient.window = win
    ev.xclient.message_type = wm_protocols
    ev.xclient.format = 32
    ev.xclient.l[0] = wm_delete
    ev.xclient.l[1] = 0  # CurrentTime
    _x.XSendEvent(scr.dpy, win, 0, 0, ctypes.byref(ev))
    _x.XSync(scr.dpy, 0)
    return 0


def cmd_clipboard(scr, args):
    """Prints a selection (CLIPBOARD unless named) as UTF-8 text, as a pasting
    client gets it."""
    name = args[0].encode() if args else b"CLIPBOARD"
    limit = 2.0
    win = _x.XCreateSimpleWindow(scr.dpy, scr.root, 0, 0, 1, 1, 0, 0, 0)
    selection = _x.XInternAtom(scr.dpy, name, 0)
    utf8 = _x.XInternAtom(scr.dpy, b"UTF8_STRING", 0)
    prop = _x.XInternAtom(scr.dpy, b"XPIX_CLIP", 0)
    _x.XConvertSelection(scr.dpy, selection, utf8, prop, win, 0)
    _x.XSync(scr.dpy, 0)
    ev = XEvent()
    deadline = time.monotonic() + limit
    while not _x.XCheckTypedWindowEvent(scr.dpy, win, SelectionNotify, ctypes.byref(ev)):
        if time.monotonic() > deadline:
            print("no answer from the clipboard owner", file=sys.stderr)
            return 1
        time.sleep(0.01)
    if ev.xselection.property == 0:
        print("the clipboard is empty", file=sys.stderr)
        return 1
    kind, fmt_, n, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
    data = ctypes.c_void_p()
    _x.XGetWindowProperty(scr.dpy, win, prop, 0, 1 << 20, 1, 0, ctypes.byref(kind),
                          ctypes.byref(fmt_), ctypes.byref(n), ctypes.byref(after),
                          ctypes.byref(data))
    text = ctypes.string_at(data, n.value).decode("utf-8", "replace") if data else ""
    if data:
        _x.XFree(data)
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
    scr = Screen()
    try:
        return COMMANDS[argv[1]](scr, argv[2:])
    finally:
        _x.XCloseDisplay(scr.dpy)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
