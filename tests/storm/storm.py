#!/usr/bin/env python3
"""Event storm: thousands of random clicks, keystrokes and field texts sent to
Rolling Circle on a private X server, checking that the program never dies,
never stops answering, shows no error box but the ones it may show, and ends
with status 0 when "Exit" is clicked at the end.

    tests/storm/run.sh [--events N] [--seed S] [--binary PATH] [--out DIR] [--nested-starts N]

run.sh starts the server (scripts/xvfb.sh) and passes it as --display. Needs
Xvfb and the X libraries xdotool brings (libX11, libXtst); ImageMagick's
convert, if there, makes PNGs of boxes. The X queries (window list, the
liveness ping) go through libX11 directly, which is much faster than a process
per query.
"""

import argparse
import atexit
import ctypes
import ctypes.util
import os
import random
import signal
import subprocess
import sys
import time

# ---------------------------------------------------------------------------
# A little of Xlib, through ctypes.


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', ctypes.c_void_p), ('window', ctypes.c_ulong),
                ('message_type', ctypes.c_ulong), ('format', ctypes.c_int),
                ('l', ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [('type', ctypes.c_int), ('xclient', XClientMessageEvent),
                ('pad', ctypes.c_long * 24)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [('x', ctypes.c_int), ('y', ctypes.c_int), ('width', ctypes.c_int),
                ('height', ctypes.c_int), ('border_width', ctypes.c_int), ('depth', ctypes.c_int),
                ('visual', ctypes.c_void_p), ('root', ctypes.c_ulong), ('class_', ctypes.c_int),
                ('bit_gravity', ctypes.c_int), ('win_gravity', ctypes.c_int),
                ('backing_store', ctypes.c_int), ('backing_planes', ctypes.c_ulong),
                ('backing_pixel', ctypes.c_ulong), ('save_under', ctypes.c_int),
                ('colormap', ctypes.c_ulong), ('map_installed', ctypes.c_int),
                ('map_state', ctypes.c_int), ('all_event_masks', ctypes.c_long),
                ('your_event_mask', ctypes.c_long), ('do_not_propagate_mask', ctypes.c_long),
                ('override_redirect', ctypes.c_int), ('screen', ctypes.c_void_p)]


class XImage(ctypes.Structure):
    _fields_ = [('width', ctypes.c_int), ('height', ctypes.c_int), ('xoffset', ctypes.c_int),
                ('format', ctypes.c_int), ('data', ctypes.c_void_p), ('byte_order', ctypes.c_int),
                ('bitmap_unit', ctypes.c_int), ('bitmap_bit_order', ctypes.c_int),
                ('bitmap_pad', ctypes.c_int), ('depth', ctypes.c_int),
                ('bytes_per_line', ctypes.c_int), ('bits_per_pixel', ctypes.c_int)]


CLIENT_MESSAGE = 33
Z_PIXMAP = 2
IS_VIEWABLE = 2
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19

_ERROR_HANDLER_TYPE = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class Xlib:
    def __init__(self, display):
        path = ctypes.util.find_library('X11') or 'libX11.so.6'
        x = self.x = ctypes.CDLL(path)
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                 ctypes.POINTER(XEvent)]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_void_p)]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                           ctypes.POINTER(XWindowAttributes)]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        x.XStringToKeysym.restype = ctypes.c_ulong
        x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x.XKeysymToKeycode.restype = ctypes.c_ubyte
        x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XKeycodeToKeysym.restype = ctypes.c_ulong
        x.XKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int]
        # Input goes in through XTEST, as xdotool sends it, without a process
        # (and xdotool's tenth of a second) for every event.
        xtst = ctypes.CDLL(ctypes.util.find_library('Xtst') or 'libXtst.so.6')
        xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                              ctypes.c_int, ctypes.c_ulong]
        xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                              ctypes.c_ulong]
        xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                           ctypes.c_ulong]
        self.xtst = xtst
        # A window may vanish between listing and asking about it; Xlib's
        # default handler would end this process for that.
        self._on_error = _ERROR_HANDLER_TYPE(lambda d, e: 0)
        x.XSetErrorHandler(self._on_error)

        self.d = x.XOpenDisplay(display.encode())
        if not self.d:
            raise OSError('cannot open display ' + display)
        self.root = x.XDefaultRootWindow(self.d)
        # Pongs come back to the root window as structure-notify events.
        x.XSelectInput(self.d, self.root, STRUCTURE_NOTIFY_MASK | SUBSTRUCTURE_NOTIFY_MASK)
        self.wm_protocols = x.XInternAtom(self.d, b'WM_PROTOCOLS', 0)
        self.net_wm_ping = x.XInternAtom(self.d, b'_NET_WM_PING', 0)
        self.token = 0

    def close(self):
        self.x.XCloseDisplay(self.d)

    def windows(self):
        """Viewable top-level windows as (id, name, x, y, width, height)."""
        root_ret, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x.XQueryTree(self.d, self.root, ctypes.byref(root_ret), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return []
        ids = [children[i] for i in range(count.value)]
        if children:
            self.x.XFree(children)
        found = []
        for w in ids:
            attrs = XWindowAttributes()
            if not self.x.XGetWindowAttributes(self.d, w, ctypes.byref(attrs)):
                continue
            if attrs.map_state != IS_VIEWABLE:
                continue
            name_ptr = ctypes.c_void_p()
            name = ''
            if self.x.XFetchName(self.d, w, ctypes.byref(name_ptr)) and name_ptr.value:
                name = ctypes.string_at(name_ptr.value).decode('utf-8', 'replace')
                self.x.XFree(name_ptr)
            found.append((w, name, attrs.x, attrs.y, attrs.width, attrs.height))
        return found

    # -- input ----------------------------------------------------------------

    def move(self, px, py):
        self.xtst.XTestFakeMotionEvent(self.d, -1, px, py, 0)
        self.x.XFlush(self.d)

    def button(self, press, number=1):
        self.xtst.XTestFakeButtonEvent(self.d, number, 1 if press else 0, 0)
        self.x.XFlush(self.d)

    def click(self, px, py, repeat=1):
        self.move(px, py)
        for i in range(repeat):
            if i:
                time.sleep(0.03)
            self.button(True)
            self.button(False)

    def _keycode(self, keysym):
        """The keycode and whether Shift is needed, or None if unmapped."""
        code = self.x.XKeysymToKeycode(self.d, keysym)
        if not code:
            return None
        if self.x.XKeycodeToKeysym(self.d, code, 0) == keysym:
            return code, False
        if self.x.XKeycodeToKeysym(self.d, code, 1) == keysym:
            return code, True
        return None

    def _tap(self, code, shift=False, modifiers=()):
        held = list(modifiers) + ([self.shift] if shift else [])
        for m in held:
            self.xtst.XTestFakeKeyEvent(self.d, m, 1, 0)
        self.xtst.XTestFakeKeyEvent(self.d, code, 1, 0)
        self.xtst.XTestFakeKeyEvent(self.d, code, 0, 0)
        for m in reversed(held):
            self.xtst.XTestFakeKeyEvent(self.d, m, 0, 0)

    @property
    def shift(self):
        return self.x.XKeysymToKeycode(self.d, self.x.XStringToKeysym(b'Shift_L'))

    def key(self, *specs):
        """Keys named as xdotool names them: 'Tab', 'shift+Tab', 'ctrl+a'."""
        names = {'ctrl': 'Control_L', 'shift': 'Shift_L', 'alt': 'Alt_L'}
        for spec in specs:
            parts = spec.split('+')
            mods = [self.x.XKeysymToKeycode(self.d, self.x.XStringToKeysym(
                names[m].encode())) for m in parts[:-1]]
            found = self._keycode(self.x.XStringToKeysym(parts[-1].encode()))
            if found is None:
                raise ValueError('no key for ' + spec)
            self._tap(found[0], found[1], mods)
        self.x.XFlush(self.d)

    def type_ascii(self, text):
        """Types text made of keys on the keyboard map; False if some
        character has none (the caller then lets xdotool remap keys)."""
        codes = []
        for ch in text:
            # Printable ASCII keysyms are the characters' codes.
            found = self._keycode(ord(ch)) if ' ' <= ch <= '~' else None
            if found is None:
                return False
            codes.append(found)
        for code, shift in codes:
            self._tap(code, shift)
        self.x.XFlush(self.d)
        return True

    def image(self, window, width, height):
        """The window's pixels as (width, height, bytes of 32-bit BGRX), or
        None when it is gone."""
        img = self.x.XGetImage(self.d, window, 0, 0, width, height, 0xFFFFFFFF, Z_PIXMAP)
        if not img:
            return None
        i = img.contents
        if i.bits_per_pixel != 32:
            self.x.XDestroyImage(img)
            raise OSError('expected a 32-bit visual, got %d bits a pixel' % i.bits_per_pixel)
        rows = [ctypes.string_at(i.data + r * i.bytes_per_line, 4 * i.width)
                for r in range(i.height)]
        shot = (i.width, i.height, b''.join(rows))
        self.x.XDestroyImage(img)
        return shot

    def ping(self, window, timeout):
        """Seconds the program took to answer a _NET_WM_PING, or None.

        The answer is sent by the program's GUI thread from its event loop, so
        it shows that the loop still turns, not merely that the process lives.
        """
        self.token += 1
        ev = XEvent()
        ev.xclient.type = CLIENT_MESSAGE
        ev.xclient.window = window
        ev.xclient.message_type = self.wm_protocols
        ev.xclient.format = 32
        ev.xclient.l[0] = self.net_wm_ping
        ev.xclient.l[1] = self.token
        ev.xclient.l[2] = window
        start = time.monotonic()
        self.x.XSendEvent(self.d, window, 0, 0, ctypes.byref(ev))
        self.x.XFlush(self.d)
        reply = XEvent()
        while time.monotonic() - start < timeout:
            while self.x.XPending(self.d):
                self.x.XNextEvent(self.d, ctypes.byref(reply))
                if (reply.type == CLIENT_MESSAGE and reply.xclient.l[0] == self.net_wm_ping
                        and reply.xclient.l[1] == self.token):
                    return time.monotonic() - start
            time.sleep(0.002)
        return None


# ---------------------------------------------------------------------------
# The panel's controls, in client coordinates: (x, y, width, height).

BUTTONS = {'Setting': (7, 13, 60, 27), 'Start': (78, 13, 59, 27), 'Exit': (150, 13, 59, 27)}
EDITS = {'X1': (39, 72, 40, 21), 'X2': (91, 72, 40, 21), 'Y1': (39, 98, 40, 21),
         'R0': (39, 156, 46, 21), 'N': (104, 156, 46, 21), 'R1': (39, 215, 46, 21),
         'V2': (104, 215, 46, 21), 'P': (39, 267, 46, 21)}
EDIT_Y2 = (91, 98, 40, 21)  # disabled
DEFAULTS = {'X1': '-30', 'X2': '30', 'Y1': '-30', 'R0': '16', 'N': '1', 'R1': '4', 'V2': '2',
            'P': '1.5'}
TOGGLES = {'Circle out': (26, 189, 60, 15), 'Turn dir': (169, 215, 16, 16)}
STATIC_LABELS = [(46, 46), (20, 72), (20, 98), (39, 130), (88, 130), (13, 156), (104, 189),
                 (163, 189), (20, 215), (39, 241), (91, 267), (154, 47), (209, 67), (213, 158)]
SLIDER = (169, 65, 45, 119)

BOX_TITLE = 'Rolling Circle'
PANEL_TITLE = 'Control panel'
PLANE_TITLE = 'Rolling the Circle on the Circle'

# Keys that never click a button: space would press a focused "Exit".
SAFE_KEYS = ['Tab', 'shift+Tab', 'Return', 'Escape', 'BackSpace', 'Delete', 'Left', 'Right',
             'Home', 'End', 'Up', 'Down', 'Prior', 'Next', 'ctrl+a', 'ctrl+z', 'ctrl+x',
             'ctrl+v', 'shift+End', 'minus', 'period', 'e', '1', '0', '9']

EXTREMES = ['1e308', '1.7976931348623157e308', '1.8e308', '-1.8e308', '1e309', '-1e400',
            '1e-400', '4.9e-324', '2.2250738585072014e-308', '1e4932', '1.2e4932', '1e-4951',
            '1e5000', '-1e99999999999999999999', '1.7e38', '1.8e38', '1e39', '3.4e38',
            '-1e38', '1e-39', '2e36', '1e300', '-1e300', '1e-300', '2147483647', '2147483648',
            '-2147483649', '0', '-0', '0.0', '1e20', '123456789012345678901234567890']
ODD = ['', ' ', '   ', '16,5', '1.5 ', '-3x', '2e', '2e+', '.', '-.', 'e5', 'abc', '+', '-',
       '--1', '1..2', '1e', '0x10', 'inf', 'nan', '-inf', 'NaN', '1e+-5', '½', 'é5', '∞',
       '١٢', '16 ', ' 16', '1 6', '1_000', '$', '%s%n', '\\', '"', "'", '()', '1/0']


def random_number(rng):
    kind = rng.randrange(6)
    if kind == 0:
        return str(rng.randint(-100, 100))
    if kind == 1:
        return '%.*f' % (rng.randrange(0, 6), rng.uniform(-100, 100))
    if kind == 2:
        return '%de%d' % (rng.randint(-9, 9), rng.randint(-350, 350))
    if kind == 3:
        return '%se%s%d' % (rng.choice(['1', '9.99', '-5', '0.1', '']), rng.choice(['', '+', '-']),
                            rng.randint(0, 6000))
    if kind == 4:
        return rng.choice(['0', '-0', '1e-20', '-1e-20', '0.001', '-4', '-16', '1', '4', '16'])
    return str(rng.uniform(-1e6, 1e6))


def random_text(rng):
    kind = rng.randrange(100)
    if kind < 35:
        return random_number(rng)
    if kind < 55:
        return rng.choice(EXTREMES)
    if kind < 75:
        return rng.choice(ODD)
    if kind < 85:
        alphabet = '0123456789.eE+- ,xX;abc'
        return ''.join(rng.choice(alphabet) for _ in range(rng.randint(1, 12)))
    if kind < 90:
        # Thousands of digits: beyond the extended range unless scaled down.
        digits = ''.join(rng.choice('0123456789') for _ in range(rng.randint(300, 3000)))
        return rng.choice(['', '-', '0.', '1']) + digits + rng.choice(['', 'e-5000', 'x', 'e3'])
    if kind < 95:
        return '0.' + '0' * rng.randint(300, 2000) + '1'
    return ''.join(chr(rng.randint(33, 126)) for _ in range(rng.randint(1, 20)))


# ---------------------------------------------------------------------------


class StormFailure(Exception):
    pass


class Storm:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.out = args.out
        os.makedirs(self.out, exist_ok=True)
        self.app = None
        self.x = None
        self.display = None
        self.log = open(os.path.join(self.out, 'events.log'), 'w')
        self.counts = {'events': 0, 'error boxes': 0, 'crashes': 0, 'hangs': 0,
                       'unknown boxes': 0, 'stuck boxes': 0, 'pings': 0}
        self.by_kind = {}
        self.by_message = {}
        self.references = []  # (message, width, height, pixels)
        self.max_ping = 0.0
        self.cpu_start = None

    # -- processes ----------------------------------------------------------

    def connect(self):
        # The server is the caller's (tests/storm/run.sh starts a private one):
        # the storm clicks at random, so it never picks a display by itself.
        self.display = self.args.display
        self.x = Xlib(self.display)

    def env(self):
        env = dict(os.environ)
        env['DISPLAY'] = self.display
        env['QT_QPA_PLATFORM'] = 'xcb'
        env.pop('WAYLAND_DISPLAY', None)
        return env

    def start_app(self):
        self.app_out = open(os.path.join(self.out, 'app.log'), 'w')
        self.app = subprocess.Popen([self.args.binary], env=self.env(), stdout=self.app_out,
                                    stderr=subprocess.STDOUT)
        with open(os.path.join(self.out, 'app.pid'), 'w') as f:
            f.write('%d\n' % self.app.pid)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            self.check_alive()
            names = {w[1]: w for w in self.x.windows()}
            if PANEL_TITLE in names and PLANE_TITLE in names:
                self.panel = names[PANEL_TITLE]
                return
            time.sleep(0.1)
        raise StormFailure('the panel and the plane did not appear within 30 s')

    def cleanup(self):
        if self.app is not None and self.app.poll() is None:
            self.app.kill()
            self.app.wait()
        if self.x is not None:
            self.x.close()
            self.x = None

    def check_alive(self):
        status = self.app.poll()
        if status is not None:
            self.counts['crashes'] += 1
            self.app_out.flush()
            how = ('killed by signal %d' % -status) if status < 0 else ('exit status %d' % status)
            with open(os.path.join(self.out, 'app.log'), errors='replace') as f:
                tail = f.readlines()[-60:]
            sys.stdout.write('--- the program\'s last output:\n' + ''.join(tail) + '---\n')
            raise StormFailure('the program ended during the storm (%s); see %s' %
                               (how, os.path.join(self.out, 'app.log')))

    def cpu_seconds(self):
        try:
            with open('/proc/%d/stat' % self.app.pid) as f:
                fields = f.read().rsplit(')', 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / os.sysconf('SC_CLK_TCK')
        except OSError:
            return None

    # -- input --------------------------------------------------------------

    def xdotool(self, *args):
        # For what XTEST alone cannot do: characters outside the keyboard map.
        subprocess.run(['xdotool', *args], env=self.env(), check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)

    def record(self, kind, detail=''):
        self.counts['events'] += 1
        self.by_kind[kind] = self.by_kind.get(kind, 0) + 1
        self.log.write('%d %s %r\n' % (self.counts['events'], kind, detail))
        self.log.flush()

    def screen_point(self, rect, anywhere=True):
        x, y, w, h = rect
        if anywhere:
            px, py = x + self.rng.randrange(2, max(3, w - 2)), y + self.rng.randrange(2, max(3, h - 2))
        else:
            px, py = x + w // 2, y + h // 2
        return self.panel[2] + px, self.panel[3] + py

    def click(self, rect, repeat=1, anywhere=True):
        self.x.click(*self.screen_point(rect, anywhere), repeat=repeat)

    def type_text(self, text):
        if text and not self.x.type_ascii(text):
            self.xdotool('type', '--delay', '0', '--', text)

    def set_field(self, name, text, terminator=''):
        """Focuses a field, answers a box its old value's focus-out raises,
        then replaces the field's text."""
        self.click(EDITS[name])
        self.settle()
        self.handle_boxes()
        self.x.key('ctrl+a', 'BackSpace')
        self.type_text(text)
        if terminator:
            self.x.key(terminator)

    # -- error boxes ----------------------------------------------------------

    def boxes(self):
        return [w for w in self.x.windows() if w[1] == BOX_TITLE]

    def capture(self, box):
        """The box's (width, height, pixels), or None when it is gone."""
        return self.x.image(box[0], box[4], box[5])

    def save_picture(self, shot, path):
        """Writes a capture as a PPM picture, and as PNG when ImageMagick is there."""
        width, height, pixels = shot
        rgb = bytearray(width * height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = pixels[2::4], pixels[1::4], pixels[0::4]
        with open(path + '.ppm', 'wb') as f:
            f.write(b'P6 %d %d 255\n' % (width, height) + bytes(rgb))
        if subprocess.run(['convert', path + '.ppm', path + '.png'], check=False,
                          stderr=subprocess.DEVNULL).returncode == 0:
            os.remove(path + '.ppm')
            return path + '.png'
        return path + '.ppm'

    def stable_capture(self, box):
        previous = None
        for _ in range(20):
            shot = self.capture(box)
            if shot is None:
                return None
            if previous is not None and shot == previous:
                return shot
            previous = shot
            time.sleep(0.05)
        return previous

    def classify(self, shot):
        for message, width, height, pixels in self.references:
            if (width, height, pixels) == shot:
                return message
        return None

    def answer(self, box):
        """Return answers the box; it has the keyboard focus while it shows."""
        for attempt in range(3):
            if attempt == 1:
                self.xdotool('windowfocus', '--sync', str(box[0]))
            if attempt == 2:
                # The OK button sits at the bottom right of the box.
                self.x.click(box[2] + box[4] - 45, box[3] + box[5] - 22)
            else:
                self.x.key('Return')
            deadline = time.monotonic() + 2
            while time.monotonic() < deadline:
                if all(b[0] != box[0] for b in self.boxes()):
                    return True
                time.sleep(0.02)
        return False

    def handle_boxes(self, expect=None):
        """Reads and answers every error box that shows; returns the messages."""
        seen = []
        for _ in range(50):
            boxes = self.boxes()
            if not boxes:
                break
            box = boxes[-1]
            shot = self.stable_capture(box)
            if shot is None:
                continue
            message = expect if expect is not None else self.classify(shot)
            if message is None:
                self.counts['unknown boxes'] += 1
                path = self.save_picture(shot, os.path.join(
                    self.out, 'unknown-box-%d' % self.counts['unknown boxes']))
                message = '(unknown, %dx%d, saved as %s)' % (shot[0], shot[1], path)
            seen.append((message, shot))
            self.counts['error boxes'] += 1
            self.by_message[message] = self.by_message.get(message, 0) + 1
            self.log.write('   box: %s\n' % message)
            if not self.answer(box):
                self.counts['stuck boxes'] += 1
                raise StormFailure('an error box (%s) does not go away' % message)
            self.check_alive()
        return seen

    def calibrate(self):
        """Shows each of the three messages once, from inputs whose failure
        the program's arithmetic fixes, and keeps what each box looks like."""
        cases = [
            ('Floating point overflow.', {'X1': '1e400'}),
            ('Floating point division by zero.', {'X1': '5', 'X2': '5'}),
            ('Invalid floating point operation.', {'R0': '1e30'}),
        ]
        for message, fields in cases:
            for name, text in fields.items():
                self.set_field(name, text)
            self.click(BUTTONS['Setting'], anywhere=False)
            self.settle(0.3)
            seen = self.handle_boxes(expect=message)
            if len(seen) != 1:
                raise StormFailure('calibration: %d boxes for %s' % (len(seen), message))
            shot = seen[0][1]
            if any(shot == ref[1:] for ref in self.references):
                raise StormFailure('calibration: the box for %s looks like another one' % message)
            self.references.append((message,) + shot)
            self.save_picture(shot, os.path.join(self.out, 'box-%d' % len(self.references)))
            self.restore_defaults()
            self.by_message.pop(message)
            self.counts['error boxes'] -= 1

    def restore_defaults(self):
        for name, text in DEFAULTS.items():
            self.set_field(name, text)
        self.click(BUTTONS['Setting'], anywhere=False)
        self.settle(0.2)
        self.handle_boxes()

    # -- liveness -----------------------------------------------------------

    def settle(self, seconds=None):
        time.sleep(self.args.settle if seconds is None else seconds)

    def check_answering(self):
        self.check_alive()
        latency = self.x.ping(self.panel[0], self.args.hang_timeout)
        self.counts['pings'] += 1
        if latency is None:
            self.counts['hangs'] += 1
            self.check_alive()
            state = ''
            try:
                with open('/proc/%d/stat' % self.app.pid) as f:
                    state = f.read().rsplit(')', 1)[1].split()[0]
                with open('/proc/%d/wchan' % self.app.pid) as f:
                    state += ', waiting in ' + (f.read() or '-')
            except OSError:
                pass
            raise StormFailure('no answer within %.0f s after event %d (process state %s, '
                               'CPU %.1f s)' % (self.args.hang_timeout, self.counts['events'],
                                                state, self.cpu_seconds() or -1))
        self.max_ping = max(self.max_ping, latency)

    # -- the storm ------------------------------------------------------------

    def one_event(self):
        rng = self.rng
        kind = rng.choices(
            ['setting', 'start', 'toggle', 'label', 'slider click', 'slider drag', 'slider keys',
             'field text', 'equal bounds', 'defaults', 'keys', 'y2 click', 'plane click',
             'double click', 'wait'],
            weights=[12, 6, 8, 3, 4, 2, 3, 35, 3, 2, 8, 1, 1, 2, 3])[0]
        detail = ''
        if kind == 'setting':
            self.click(BUTTONS['Setting'])
        elif kind == 'start':
            self.click(BUTTONS['Start'])
        elif kind == 'toggle':
            detail = rng.choice(list(TOGGLES))
            self.click(TOGGLES[detail])
        elif kind == 'label':
            x, y = rng.choice(STATIC_LABELS)
            self.click((x, y, 10, 10))
        elif kind == 'slider click':
            self.click(SLIDER)
        elif kind == 'slider drag':
            x0, y0 = self.screen_point(SLIDER, anywhere=False)
            y1 = self.panel[3] + SLIDER[1] + rng.randrange(-20, SLIDER[3] + 20)
            ys = self.panel[3] + SLIDER[1] + 8
            self.x.move(x0, ys)
            self.x.button(True)
            for step in range(1, 6):
                time.sleep(0.01)
                self.x.move(x0, ys + (y1 - ys) * step // 5)
            self.x.button(False)
            detail = y1 - self.panel[3]
        elif kind == 'slider keys':
            self.click(SLIDER)
            keys = [rng.choice(['Up', 'Down', 'Prior', 'Next', 'Home', 'End'])
                    for _ in range(rng.randint(1, 6))]
            self.x.key(*keys)
            detail = keys
        elif kind == 'field text':
            name = rng.choice(list(EDITS))
            text = random_text(rng)
            terminator = rng.choice(['', '', 'Tab', 'shift+Tab', 'Return', 'Escape'])
            self.set_field(name, text, terminator)
            detail = (name, text if len(text) < 40 else text[:20] + '...(%d)' % len(text),
                      terminator)
        elif kind == 'equal bounds':
            value = rng.choice(['0', '5', '-30', '1e308', '1e-300', random_number(rng)])
            names = rng.choice([['X1', 'X2'], ['X1', 'X2', 'Y1']])
            for name in names:
                self.set_field(name, value, 'Tab')
                self.settle()
                self.handle_boxes()
            detail = (names, value)
        elif kind == 'defaults':
            self.restore_defaults()
        elif kind == 'keys':
            keys = [rng.choice(SAFE_KEYS) for _ in range(rng.randint(1, 5))]
            self.x.key(*keys)
            detail = keys
        elif kind == 'y2 click':
            self.click(EDIT_Y2, repeat=rng.randint(1, 3))
        elif kind == 'plane click':
            plane = [w for w in self.x.windows() if w[1] == PLANE_TITLE]
            if plane:
                p = plane[0]
                self.x.click(p[2] + rng.randrange(p[4]), p[3] + rng.randrange(p[5]))
        elif kind == 'double click':
            target = rng.choice([EDITS[rng.choice(list(EDITS))], TOGGLES['Circle out'],
                                 TOGGLES['Turn dir']])
            self.click(target, repeat=2)
        elif kind == 'wait':
            self.settle(rng.uniform(0.1, 1.0))
        self.record(kind, detail)

    def nested_starts(self, count):
        """Clicks "Start" count times while a run that never ends is going:
        every click starts a run inside the previous one's wait."""
        self.set_field('N', '1e9', 'Tab')
        self.click(BUTTONS['Setting'], anywhere=False)
        self.settle(0.3)
        self.handle_boxes()
        self.x.move(*self.screen_point(BUTTONS['Start'], anywhere=False))
        for i in range(count):
            self.x.button(True)
            self.x.button(False)
            self.record('nested start')
            time.sleep(0.005)
            if i % 50 == 49:
                self.check_answering()
        self.restore_defaults()

    def run(self):
        started = time.monotonic()
        self.connect()
        self.start_app()
        self.cpu_start = self.cpu_seconds()
        self.calibrate()
        if self.args.nested_starts:
            self.nested_starts(self.args.nested_starts)
        for i in range(self.args.events):
            self.one_event()
            self.settle()
            self.check_alive()
            self.handle_boxes()
            if i % self.args.ping_every == 0:
                self.check_answering()
        self.check_answering()
        cpu = self.cpu_seconds()
        status = self.exit_program()
        return status, time.monotonic() - started, cpu

    def exit_program(self):
        for _ in range(5):
            self.handle_boxes()
            self.click(BUTTONS['Exit'], anywhere=False)
            try:
                return self.app.wait(10)
            except subprocess.TimeoutExpired:
                pass
        raise StormFailure('"Exit" did not end the program')


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--display', required=True,
                        help='the X display to storm, a private one: run through run.sh')
    parser.add_argument('--events', type=int, default=600)
    parser.add_argument('--seed', type=int, default=1)
    parser.add_argument('--binary', default=os.path.join(here, '..', '..', 'build',
                                                         'rolling-circle'))
    parser.add_argument('--out', default=None, help='logs and box pictures (default: a folder '
                        'storm-<seed> in the current directory)')
    parser.add_argument('--settle', type=float, default=0.03,
                        help='seconds between an event and the look for error boxes')
    parser.add_argument('--ping-every', type=int, default=10)
    parser.add_argument('--hang-timeout', type=float, default=15)
    parser.add_argument('--nested-starts', type=int, default=0,
                        help='before the storm, click "Start" this many times into one '
                        'endless run, each click nesting a run in the one before')
    args = parser.parse_args()
    if args.out is None:
        args.out = os.path.abspath('storm-%d' % args.seed)

    storm = Storm(args)
    atexit.register(storm.cleanup)
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, lambda *_: sys.exit(3))

    failure = None
    status = None
    elapsed = cpu = None
    try:
        status, elapsed, cpu = storm.run()
    except StormFailure as e:
        failure = str(e)
    finally:
        storm.cleanup()

    c = storm.counts
    print('seed %d, display %s' % (args.seed, storm.display))
    print('events sent: %d  (%s)' % (c['events'], ', '.join(
        '%s %d' % kv for kv in sorted(storm.by_kind.items()))))
    print('error boxes seen: %d' % c['error boxes'])
    for message, n in sorted(storm.by_message.items()):
        print('    %5d  %s' % (n, message))
    print('unknown boxes: %d, stuck boxes: %d' % (c['unknown boxes'], c['stuck boxes']))
    print('crashes: %d' % c['crashes'])
    print('hangs: %d  (pings answered: %d, slowest %.3f s)' % (c['hangs'], c['pings'] - c['hangs'],
                                                               storm.max_ping))
    if elapsed is not None:
        used = (cpu or 0) - (storm.cpu_start or 0)
        print('time: %.1f s, program CPU: %.1f s' % (elapsed, used))
    if status is not None:
        print('exit status after "Exit": %d' % status)
    if failure:
        print('FAILED: ' + failure)
        return 1
    if status != 0 or c['unknown boxes']:
        print('FAILED')
        return 1
    print('PASSED')
    return 0


if __name__ == '__main__':
    sys.exit(main())
