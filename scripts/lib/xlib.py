"""The little of Xlib our scripts need, through ctypes and nothing but the
standard library: the window list, input through XTEST, the screen's and a
window's pixels, close requests, the liveness ping, the keyboard focus, the
selections read back, and the source side of an XDND drag.

The event storm (tests/storm/storm.py), the screen helper of the real-window
scripts (xpix.py), the soak and the benchmarks' screen watch all use it. No
process per query: a storm makes thousands of them, and the benchmarks poll a
pixel every millisecond, which one XGetImage of a few pixels allows without
slowing down the program being watched.
"""

import array
import collections
import ctypes
import ctypes.util
import os
import sys
import time


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', ctypes.c_void_p), ('window', ctypes.c_ulong),
                ('message_type', ctypes.c_ulong), ('format', ctypes.c_int),
                ('l', ctypes.c_long * 5)]


class XPropertyEvent(ctypes.Structure):
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', ctypes.c_void_p), ('window', ctypes.c_ulong),
                ('atom', ctypes.c_ulong), ('time', ctypes.c_ulong), ('state', ctypes.c_int)]


class XSelectionRequestEvent(ctypes.Structure):
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', ctypes.c_void_p), ('owner', ctypes.c_ulong),
                ('requestor', ctypes.c_ulong), ('selection', ctypes.c_ulong),
                ('target', ctypes.c_ulong), ('property', ctypes.c_ulong), ('time', ctypes.c_ulong)]


class XSelectionEvent(ctypes.Structure):
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', ctypes.c_void_p), ('requestor', ctypes.c_ulong),
                ('selection', ctypes.c_ulong), ('target', ctypes.c_ulong),
                ('property', ctypes.c_ulong), ('time', ctypes.c_ulong)]


class XEvent(ctypes.Union):
    _fields_ = [('type', ctypes.c_int), ('xclient', XClientMessageEvent),
                ('xproperty', XPropertyEvent), ('xselectionrequest', XSelectionRequestEvent),
                ('xselection', XSelectionEvent), ('pad', ctypes.c_long * 24)]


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
    # The leading fields only: the image is read here and freed by
    # XDestroyImage, never through its function table.
    _fields_ = [('width', ctypes.c_int), ('height', ctypes.c_int), ('xoffset', ctypes.c_int),
                ('format', ctypes.c_int), ('data', ctypes.c_void_p), ('byte_order', ctypes.c_int),
                ('bitmap_unit', ctypes.c_int), ('bitmap_bit_order', ctypes.c_int),
                ('bitmap_pad', ctypes.c_int), ('depth', ctypes.c_int),
                ('bytes_per_line', ctypes.c_int), ('bits_per_pixel', ctypes.c_int),
                ('red_mask', ctypes.c_ulong), ('green_mask', ctypes.c_ulong),
                ('blue_mask', ctypes.c_ulong)]


PROPERTY_NOTIFY = 28
SELECTION_REQUEST = 30
SELECTION_NOTIFY = 31
CLIENT_MESSAGE = 33
PROPERTY_CHANGE_MASK = 1 << 22
PROP_MODE_REPLACE = 0
REVERT_TO_PARENT = 2
XA_ATOM = 4

# A viewable top-level window; override is true for pop-ups (menus, tooltips)
# that no window manager would frame.
Window = collections.namedtuple('Window', 'id name x y width height override')
Z_PIXMAP = 2
LSB_FIRST = 0
ALL_PLANES = 0xFFFFFFFFFFFFFFFF
IS_VIEWABLE = 2
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19

_ERROR_HANDLER_TYPE = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class Xlib:
    """One connection to an X server: display is its name (":1"), or None for
    the one DISPLAY names."""

    def __init__(self, display=None):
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
        x.XCreateSimpleWindow.restype = ctypes.c_ulong
        x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                          ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
        x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                         ctypes.c_ulong]
        x.XGetSelectionOwner.restype = ctypes.c_ulong
        x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XConvertSelection.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                        ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
        x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                      ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_char_p, ctypes.c_int]
        x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                         ctypes.c_long, ctypes.c_long, ctypes.c_int,
                                         ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_int),
                                         ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_void_p)]
        x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                     ctypes.c_ulong]
        x.XMoveWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int]
        x.XGetWMProtocols.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                      ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                      ctypes.POINTER(ctypes.c_int)]
        x.XCheckTypedWindowEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                             ctypes.POINTER(XEvent)]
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

        self.d = x.XOpenDisplay(display.encode() if display is not None else None)
        if not self.d:
            raise OSError('cannot open display %r' % (display if display is not None else
                                                       os.environ.get('DISPLAY')))
        self.root = x.XDefaultRootWindow(self.d)
        # Pongs come back to the root window as structure-notify events.
        x.XSelectInput(self.d, self.root, STRUCTURE_NOTIFY_MASK | SUBSTRUCTURE_NOTIFY_MASK)
        self.wm_protocols = x.XInternAtom(self.d, b'WM_PROTOCOLS', 0)
        self.net_wm_ping = x.XInternAtom(self.d, b'_NET_WM_PING', 0)
        self.token = 0
        # A window of our own, never mapped: it owns the selections we offer
        # or take away (the drag's data, PRIMARY) and receives the answers.
        self.own = x.XCreateSimpleWindow(self.d, self.root, 0, 0, 1, 1, 0, 0, 0)
        x.XSelectInput(self.d, self.own, PROPERTY_CHANGE_MASK)
        self.offers = {}  # selection atom -> {target atom: bytes}
        self.served = []  # the targets asked for, latest last
        self.client_messages = []  # for our window, kept until asked for

    def close(self):
        self.x.XCloseDisplay(self.d)

    def atom(self, name):
        return self.x.XInternAtom(self.d, name.encode(), 0)

    def windows(self):
        """Viewable top-level windows (Window tuples), bottom to top."""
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
            found.append(Window(w, name, attrs.x, attrs.y, attrs.width, attrs.height,
                                bool(attrs.override_redirect)))
        return found

    def window_types(self, window):
        """The window's _NET_WM_WINDOW_TYPE atoms."""
        data = self._property(window, self.atom('_NET_WM_WINDOW_TYPE'), XA_ATOM)
        if data is None:
            return []
        return list((ctypes.c_ulong * (len(data) // ctypes.sizeof(ctypes.c_ulong)))
                    .from_buffer_copy(data))

    def _property(self, window, prop, kind, delete=False):
        """A property's items as bytes (32-bit items as C longs), or None."""
        actual, fmt, n, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if self.x.XGetWindowProperty(self.d, window, prop, 0, 1 << 22, 1 if delete else 0, kind,
                                     ctypes.byref(actual), ctypes.byref(fmt), ctypes.byref(n),
                                     ctypes.byref(after), ctypes.byref(data)) != 0:
            return None
        if not data.value:
            return None
        size = {8: 1, 16: ctypes.sizeof(ctypes.c_short), 32: ctypes.sizeof(ctypes.c_long)}
        raw = ctypes.string_at(data.value, n.value * size.get(fmt.value, 1))
        self.x.XFree(data)
        return raw

    def focus(self, window):
        """Gives the window the keyboard, as a window manager would on a click."""
        self.x.XSetInputFocus(self.d, window, REVERT_TO_PARENT, 0)
        self.x.XFlush(self.d)

    def move_window(self, window, px, py):
        self.x.XMoveWindow(self.d, window, px, py)
        self.x.XFlush(self.d)

    def close_window(self, window):
        """Asks the window to close, as a window manager's close button does."""
        self._send(window, self.wm_protocols, [self.atom('WM_DELETE_WINDOW'), 0, 0, 0, 0])

    def takes_close(self, window):
        """Whether the window lists WM_DELETE_WINDOW among its WM_PROTOCOLS: one
        that does not would ignore a close request."""
        atoms = ctypes.POINTER(ctypes.c_ulong)()
        n = ctypes.c_int(0)
        if not self.x.XGetWMProtocols(self.d, window, ctypes.byref(atoms), ctypes.byref(n)):
            return False
        wm_delete = self.atom('WM_DELETE_WINDOW')
        listed = any(atoms[i] == wm_delete for i in range(n.value))
        self.x.XFree(atoms)
        return listed

    def _send(self, window, message_type, longs):
        ev = XEvent()
        ev.xclient.type = CLIENT_MESSAGE
        ev.xclient.window = window
        ev.xclient.message_type = message_type
        ev.xclient.format = 32
        for i, value in enumerate(longs):
            ev.xclient.l[i] = value
        self.x.XSendEvent(self.d, window, 0, 0, ctypes.byref(ev))
        self.x.XFlush(self.d)

    # -- events: one reader, so that a selection asked of us is always served

    def pump(self, want=None):
        """Handles pending events; returns the first one want(event) accepts
        (a copy), or None when none is pending. Requests for the selections
        we offer are answered on the way; client messages to our own window
        are kept for take_message."""
        ev = XEvent()
        while self.x.XPending(self.d):
            self.x.XNextEvent(self.d, ctypes.byref(ev))
            if ev.type == SELECTION_REQUEST:
                self._serve(ev.xselectionrequest)
                continue
            if want is not None and want(ev):
                copy = XEvent()
                ctypes.pointer(copy)[0] = ev
                return copy
            if ev.type == CLIENT_MESSAGE and ev.xclient.window == self.own:
                self.client_messages.append((ev.xclient.message_type, list(ev.xclient.l)))
        return None

    def wait_event(self, want, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            ev = self.pump(want)
            if ev is not None:
                return ev
            time.sleep(0.002)
        return None

    def _serve(self, req):
        offered = self.offers.get(req.selection, {})
        data = offered.get(req.target)
        prop = req.property or req.target
        self.served.append(req.target)
        if req.target == self.atom('TARGETS') and offered:
            targets = [req.target] + list(offered)
            self.x.XChangeProperty(self.d, req.requestor, prop, XA_ATOM, 32, PROP_MODE_REPLACE,
                                   ctypes.cast((ctypes.c_long * len(targets))(*targets),
                                               ctypes.c_char_p), len(targets))
        elif data is not None:
            self.x.XChangeProperty(self.d, req.requestor, prop, req.target, 8, PROP_MODE_REPLACE,
                                   data, len(data))
        else:
            prop = 0
        reply = XEvent()
        reply.xselection.type = SELECTION_NOTIFY
        reply.xselection.requestor = req.requestor
        reply.xselection.selection = req.selection
        reply.xselection.target = req.target
        reply.xselection.property = prop
        reply.xselection.time = req.time
        self.x.XSendEvent(self.d, req.requestor, 0, 0, ctypes.byref(reply))
        self.x.XFlush(self.d)

    def server_time(self):
        """The X server's clock, from a property change on our own window."""
        stamp = self.atom('STORM_TIME')
        self.x.XChangeProperty(self.d, self.own, stamp, XA_ATOM, 32, PROP_MODE_REPLACE,
                               ctypes.cast(ctypes.pointer(ctypes.c_long(0)), ctypes.c_char_p), 1)
        self.x.XFlush(self.d)
        ev = self.wait_event(lambda e: e.type == PROPERTY_NOTIFY and e.xproperty.window == self.own
                             and e.xproperty.atom == stamp, 2)
        return ev.xproperty.time if ev is not None else 0

    # -- the PRIMARY selection ----------------------------------------------

    def selection_after(self, action, timeout=2.0):
        """Takes PRIMARY, runs action() (which should make the program select
        text), and returns the text the new owner gives as UTF-8, or None
        when nobody took the selection over."""
        primary = self.atom('PRIMARY')
        self.x.XSetSelectionOwner(self.d, primary, self.own, self.server_time())
        self.x.XFlush(self.d)
        action()
        deadline = time.monotonic() + timeout
        while self.x.XGetSelectionOwner(self.d, primary) in (self.own, 0):
            if time.monotonic() > deadline:
                return None
            self.pump()
            time.sleep(0.01)
        prop = self.atom('STORM_SELECTION')
        self.x.XConvertSelection(self.d, primary, self.atom('UTF8_STRING'), prop, self.own, 0)
        self.x.XFlush(self.d)
        ev = self.wait_event(lambda e: e.type == SELECTION_NOTIFY
                             and e.xselection.requestor == self.own, timeout)
        if ev is None or ev.xselection.property == 0:
            return None
        data = self._property(self.own, prop, 0, delete=True)  # 0: AnyPropertyType
        return (data or b'').decode('utf-8', 'replace')

    def selection_text(self, name='CLIPBOARD', timeout=2.0):
        """A selection's text as UTF-8, as a pasting client gets it; raises
        LookupError when its owner does not answer or it is empty."""
        win = self.own
        prop = self.atom('XPIX_CLIP')
        self.x.XConvertSelection(self.d, self.atom(name), self.atom('UTF8_STRING'), prop, win, 0)
        self.x.XSync(self.d, 0)
        ev = XEvent()
        deadline = time.monotonic() + timeout
        while not self.x.XCheckTypedWindowEvent(self.d, win, SELECTION_NOTIFY, ctypes.byref(ev)):
            if time.monotonic() > deadline:
                raise LookupError('no answer from the clipboard owner')
            time.sleep(0.01)
        if ev.xselection.property == 0:
            raise LookupError('the clipboard is empty')
        data = self._property(win, prop, 0, delete=True)  # 0: AnyPropertyType
        return (data or b'').decode('utf-8', 'replace')

    def paste(self, text, timeout=2.0):
        """Offers text as CLIPBOARD and presses Ctrl+V, as pasting from
        another program does; waits until the text was taken."""
        clipboard = self.atom('CLIPBOARD')
        data = text.encode('utf-8')
        self.offers[clipboard] = {self.atom(t): data for t in
                                  ('UTF8_STRING', 'text/plain;charset=utf-8', 'text/plain')}
        self.x.XSetSelectionOwner(self.d, clipboard, self.own, self.server_time())
        self.served = []
        self.key('ctrl+v')
        deadline = time.monotonic() + timeout
        wanted = set(self.offers[clipboard])
        while time.monotonic() < deadline and not wanted.intersection(self.served):
            self.pump()
            time.sleep(0.005)

    # -- XDND, the source's side ----------------------------------------------

    def drag(self, target, px, py, offers, drop=True, timeout=3.0):
        """Drags data from our window onto target at the root point (px, py)
        by the XDND protocol (version 5), as a file manager does: enter,
        one position, then drop or leave. offers maps MIME types to bytes.

        Returns 'accepted' (and dropped, unless drop is false), 'refused'
        (the target said no: we leave), or 'no answer'. The target asks for
        the data while it decides and again at the drop; pump() serves it.
        """
        xdnd_selection = self.atom('XdndSelection')
        stamp = self.server_time()
        self.x.XSetSelectionOwner(self.d, xdnd_selection, self.own, stamp)
        types = [self.atom(t) for t in offers]
        self.offers[xdnd_selection] = {self.atom(t): v for t, v in offers.items()}
        self.client_messages = []
        self.move(px, py)
        more = 1 if len(types) > 3 else 0
        if more:
            self.x.XChangeProperty(self.d, self.own, self.atom('XdndTypeList'), XA_ATOM, 32,
                                   PROP_MODE_REPLACE,
                                   ctypes.cast((ctypes.c_long * len(types))(*types),
                                               ctypes.c_char_p), len(types))
        self._send(target, self.atom('XdndEnter'), [self.own, (5 << 24) | more] +
                   (types + [0, 0, 0])[:3])
        self._send(target, self.atom('XdndPosition'),
                   [self.own, 0, (px << 16) | py, stamp, self.atom('XdndActionCopy')])
        status = self._message(self.atom('XdndStatus'), timeout)
        if status is None or not status[1] & 1 or not drop:
            self._send(target, self.atom('XdndLeave'), [self.own, 0, 0, 0, 0])
            return 'no answer' if status is None else 'refused' if not status[1] & 1 else 'left'
        self._send(target, self.atom('XdndDrop'), [self.own, 0, stamp, 0, 0])
        # The drop's handler may show a box before it reports the drop done:
        # a short wait, then the storm goes on (and answers the box).
        self._message(self.atom('XdndFinished'), 0.2)
        return 'accepted'

    def _message(self, kind, timeout):
        deadline = time.monotonic() + timeout
        while True:
            self.pump()
            for i, (message_type, longs) in enumerate(self.client_messages):
                if message_type == kind:
                    del self.client_messages[i]
                    return longs
            if time.monotonic() > deadline:
                return None
            time.sleep(0.002)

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

    def grab(self, x, y, w, h):
        """An area of the screen as a Grab: raw pixel values row by row and
        the masks to read them."""
        img = self.x.XGetImage(self.d, self.root, x, y, w, h, ALL_PLANES, Z_PIXMAP)
        if not img:
            raise OSError('XGetImage failed for %dx%d+%d+%d' % (w, h, x, y))
        try:
            return Grab(img.contents)
        finally:
            self.x.XDestroyImage(img)

    def pixel(self, x, y):
        """The screen's colour at (x, y) as (R, G, B)."""
        return self.grab(x, y, 1, 1).colour(0, 0)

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
        start = time.monotonic()
        self._send(window, self.wm_protocols, [self.net_wm_ping, self.token, window, 0, 0])
        token = self.token
        pong = self.wait_event(lambda e: e.type == CLIENT_MESSAGE
                               and e.xclient.l[0] == self.net_wm_ping
                               and e.xclient.l[1] == token, timeout)
        return None if pong is None else time.monotonic() - start


class Grab:
    """Pixels read from the screen, kept as the server's values."""

    def __init__(self, img):
        self.w, self.h = img.width, img.height
        self.masks = (img.red_mask, img.green_mask, img.blue_mask)
        self.shifts = [(m & -m).bit_length() - 1 for m in self.masks]
        bpp = img.bits_per_pixel // 8
        stride = img.bytes_per_line
        data = ctypes.string_at(img.data, stride * img.height)
        order = 'little' if img.byte_order == LSB_FIRST else 'big'
        self.values = []
        for j in range(self.h):
            row = data[j * stride: j * stride + self.w * bpp]
            if bpp == 4 and order == sys.byteorder:
                self.values.append(array.array('I', row))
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
        return b''.join(bytes(self.colour(i, j)) for i in range(self.w))

    def raw(self, rgb):
        return sum(c << s for c, s in zip(rgb, self.shifts))

    def count_other(self, rgb):
        want = self.raw(rgb)
        mask = self.masks[0] | self.masks[1] | self.masks[2]
        return sum(1 for row in self.values for v in row if v & mask != want)
