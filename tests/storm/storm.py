#!/usr/bin/env python3
"""Event storm: thousands of random clicks, keystrokes, field texts, menu
entries, dialogs and dropped files sent to Rolling Circle on a private X
server, checking that the program never dies, never stops answering, shows
no error box but the ones it may show (messages.py), and ends with status 0
when "Exit" is clicked at the end.

    tests/storm/run.sh [--events N] [--seed S] [--binary PATH] [--menus PATH] [--out DIR]
                       [--nested-starts N]

What it reaches: every control of the panel; every key of both windows and
every entry of their right-click menus, submenus too, by the names the
program's action table gives them (storm_menus prints the menus as the
program builds them, so that new entries and keys are reached too); the
help's and the facts window's own menus, by position; the file and print dialogs
(cancelled, or answered with a path in the storm's own folder; printing goes
to a PDF file there), Open and drag and drop of pictures the program made,
the same damaged, random bytes and things that are not files (files.py),
closing the panel, the help and the facts windows. The program runs with
HOME and its working folder in that folder, so nothing it writes lands
elsewhere.

run.sh starts the server (scripts/lib/xvfb.sh) and passes it as --display.
Needs Xvfb and the X libraries xdotool brings (libX11, libXtst); ImageMagick's
convert, if there, makes PNGs of boxes. The X work goes through libX11
directly (scripts/lib/xlib.py), which is much faster than a process per query;
a drop is a real XDND drag whose source is the storm itself. The panel's
controls are where scripts/lib/panel.layout says.
"""

import argparse
import atexit
import hashlib
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import urllib.parse

import files as storm_files
import messages

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                'scripts', 'lib'))
import panel_layout  # noqa: E402
from xlib import Xlib  # noqa: E402

# ---------------------------------------------------------------------------
# The panel's controls, in client coordinates: (x, y, width, height).

LAYOUT = panel_layout.load()
BUTTONS = {c.text: c.rect for c in panel_layout.of_kind('button', LAYOUT).values()}
EDITS = {name: c.rect for name, c in panel_layout.of_kind('field', LAYOUT).items()
         if name != 'y2'}
EDIT_Y2 = LAYOUT['y2'].rect  # disabled
DEFAULTS = {'x1': '-30', 'x2': '30', 'y1': '-30', 'fixed-radius': '16', 'turns': '1',
            'rolling-radius': '4', 'speed': '2', 'pen': '1.5'}
TOGGLES = {name: c.rect for name, c in panel_layout.of_kind('switch', LAYOUT).items()}
CAPTIONS = [c.rect for c in panel_layout.of_kind('caption', LAYOUT).values()]
SLIDER = LAYOUT['pace'].rect

BOX_TITLE = 'Rolling Circle'
PANEL_TITLE = 'Control panel'
PLANE_TITLE = 'Rolling the Circle on the Circle'
HELP_TITLE = 'Rolling Circle Help'
FACTS_TITLE = 'Curve facts'
ABOUT_TITLE = 'About Rolling Circle'
# Windows that may stay open between events.
LASTING = {PANEL_TITLE, PLANE_TITLE, HELP_TITLE, FACTS_TITLE}
# Where the lasting windows are moved to, off the panel and the plane, so
# that clicks meant for those reach them (there is no window manager).
PARKED = {FACTS_TITLE: (910, 20), HELP_TITLE: (1380, 20)}
# Dialogs by title, and what answering one means.
# "Save animation" is answered as a save: with a picture's name it must
# refuse with a box; its progress dialog, titled the same, is cancelled by
# the Return or Escape that ends every answer.
# "Save sweep" is only opened and closed: writing a sweep is the command
# line's own code, tested there, and its sixty frames would hold the
# sanitized program long enough to look like a hang.
DIALOGS = {'Save picture': 'save', 'Save animation': 'save', 'Open settings': 'open',
           'Print picture': 'print', 'Print worksheet': 'print', 'Save sweep': 'dismiss'}

# Texts longer than this go into a field by pasting.
LONGEST_TYPED = 100

# The windows whose right-click menus and keys come from the action table,
# by the names storm_menus gives them.
MENU_WINDOWS = {PANEL_TITLE: 'panel', PLANE_TITLE: 'plane'}
# Keys given to a window that has the keyboard besides the entries' keys,
# with their weights; an entry's key weighs ENTRY_KEY_WEIGHT. Not Return,
# which would press the panel's "Exit" where it has the focus.
OTHER_WINDOW_KEYS = {'Escape': 2}
ENTRY_KEY_WEIGHT = 3

# Keys that never click a button: space, Return or Enter would press a
# focused "Exit".
SAFE_KEYS = ['Tab', 'shift+Tab', 'Escape', 'BackSpace', 'Delete', 'Left', 'Right',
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


def load_menus(tool):
    """The windows' menus as storm_menus prints them."""
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
    out = subprocess.run([tool], env=env, check=True, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, timeout=60).stdout
    return json.loads(out)


# Qt's names of keys whose X keysyms are spelt otherwise.
X_KEYSYMS = {'+': 'plus', '-': 'minus', 'Esc': 'Escape'}


def x_key(portable):
    """Qt's portable text of a key ('Ctrl+Shift+S', 'F1', 'Ctrl++') as
    xlib.py names it."""
    # The plus key is itself the separator: 'Ctrl++' is Ctrl and plus.
    if portable.endswith('++') or portable == '+':
        mods, key = portable[:-2].split('+') if len(portable) > 1 else [], '+'
        mods = [m for m in mods if m]
    else:
        *mods, key = portable.split('+')
    key = X_KEYSYMS.get(key, key)
    return '+'.join([m.lower() for m in mods] + [key.lower() if len(key) == 1 else key])


def menu_paths(menu):
    """The keys that pick each entry of a freshly opened menu, by name. Keys
    pass over separators and disabled entries. An entry disabled at start
    whose state follows the program's (Pause and Step, enabled during a run)
    may or may not be passed, so none is counted across: an entry before
    every such one is reached with Down from the top, one after every such
    one with Up from the bottom, and such an entry itself by its key. An
    entry enabled at start is taken as enabled: between two events the storm
    has answered every dialog, which is when one would be off (Save
    animation while an animation is made)."""
    items = [e for e in menu if not e.get('separator')]
    unsure = [bool(e['follows'] and not e['enabled']) for e in items]
    paths = {}
    for i, e in enumerate(items):
        if unsure[i] or not e['enabled']:
            continue
        if not any(unsure[:i]):
            paths[e['name']] = ['Down'] * (1 + sum(b['enabled'] for b in items[:i]))
        elif not any(unsure[i + 1:]):
            paths[e['name']] = ['Up'] * (1 + sum(a['enabled'] for a in items[i + 1:]))
    return paths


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
        self.main_rng = random.Random(args.seed)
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
        self.unknown_texts = []
        self.answers = {}  # what the storm did with dialogs and other windows
        self.texts = {}  # digest of a box's pixels -> its text
        self.titles = set()  # of every window seen
        self.seconds = {}  # by kind of event, with what it opened
        self.hrng = random.Random(args.seed)  # per event, for the windows it opens
        self.max_ping = 0.0
        self.max_ping_event = 0
        self.cpu_start = None
        self.work = tempfile.mkdtemp(prefix='rc-storm.')
        self.pool = []
        self.saved = []
        self.panel = None
        self.plane = None
        self.menus = load_menus(args.menus)
        # Every entry of either menu by name, and the keys that pick it in each.
        self.entries = {e['name']: e for menu in self.menus.values() for e in menu
                        if not e.get('separator')}
        self.paths = {window: menu_paths(menu) for window, menu in self.menus.items()}
        self.keyed = sorted(name for name, e in self.entries.items() if e['key'])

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
        # What the dialogs offer by default (the print dialog's PDF file goes
        # into the home folder) stays in the storm's folder.
        env['HOME'] = self.home
        return env

    def make_files(self):
        self.home = os.path.join(self.work, 'home')
        os.makedirs(self.home)
        self.pool = storm_files.make(os.path.join(self.work, 'files'), self.args.binary,
                                     self.args.seed, random_text)

    def start_app(self):
        self.app_out = open(os.path.join(self.out, 'app.log'), 'w')
        self.app = subprocess.Popen([self.args.binary], env=self.env(), stdout=self.app_out,
                                    stderr=subprocess.STDOUT, cwd=self.home)
        with open(os.path.join(self.out, 'app.pid'), 'w') as f:
            f.write('%d\n' % self.app.pid)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            self.check_alive()
            names = {w.name: w for w in self.x.windows()}
            if PANEL_TITLE in names and PLANE_TITLE in names:
                self.panel = names[PANEL_TITLE]
                self.plane = names[PLANE_TITLE]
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
        if self.work and os.path.isdir(self.work):
            shutil.rmtree(self.work, ignore_errors=True)
            self.work = None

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
        # A long text is pasted, as a person would: typed, it would queue
        # thousands of key events, each answered by the facts window when
        # open, and the program would look hung while working through them.
        if len(text) > LONGEST_TYPED:
            self.x.paste(text)
        elif text and not self.x.type_ascii(text):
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

    # -- windows: boxes, dialogs, menus ---------------------------------------

    def capture(self, box):
        """The box's (width, height, pixels), or None when it is gone."""
        return self.x.image(box.id, box.width, box.height)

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

    def box_text(self, box):
        """The box's message, read as a person would copy it: a click gives
        the selectable text the keyboard, Ctrl+A selects all of it and puts it
        into PRIMARY. None if unreadable.

        Ctrl+A publishes the text once, whole. A triple click does not: its
        double click publishes a word first, and a request for PRIMARY that
        reaches the program together with the third click's release is
        answered before the release is delivered, with that word."""
        def select_all(px, py):
            def act():
                self.x.focus(box.id)
                self.x.click(px, py)
                time.sleep(0.05)
                self.x.key('ctrl+a')
            return act
        # The message sits right of the icon, its first line near the top; a
        # click that misses it leaves the focus on the button, where Ctrl+A
        # selects nothing.
        for fx, y in ((2 / 3, 17), (1 / 2, 24), (2 / 3, 12), (1 / 2, 34)):
            text = self.x.selection_after(select_all(box.x + int(box.width * fx), box.y + y),
                                          timeout=1.0)
            if text:
                return text
        return None

    def answer_box(self, box, expect=None):
        """Reads an error box, checks its text against the known messages and
        answers it; returns the text."""
        shot = self.stable_capture(box)
        if shot is None:
            return None
        digest = hashlib.sha1(repr(shot[:2]).encode() + shot[2]).hexdigest()
        text = self.texts.get(digest)
        if text is None:
            text = self.box_text(box)
            if text is not None:
                self.texts[digest] = text
        template = messages.known(text) if text is not None else None
        if expect is not None and text != expect:
            raise StormFailure('the box should say %r, it says %r' % (expect, text))
        if template is None:
            self.counts['unknown boxes'] += 1
            path = self.save_picture(shot, os.path.join(
                self.out, 'unknown-box-%d' % self.counts['unknown boxes']))
            shown = repr(text) if text is not None else '(text unreadable)'
            self.unknown_texts.append(shown)
            print('unknown box after event %d: %s (picture %s)' % (self.counts['events'], shown,
                                                                   path), flush=True)
            template = 'UNKNOWN: ' + shown
        self.counts['error boxes'] += 1
        self.by_message[template] = self.by_message.get(template, 0) + 1
        self.log.write('   box: %r\n' % text)
        if not self.press_away(box, ['Return']):
            self.counts['stuck boxes'] += 1
            raise StormFailure('an error box (%r) does not go away' % text)
        return text

    def press_away(self, window, keys):
        """Gives the window the keyboard and presses the keys; true once it
        is gone. Without a window manager nothing gives a dialog the focus
        back after a box of its own closed."""
        for attempt in range(3):
            self.x.focus(window.id)
            time.sleep(0.03)
            if attempt == 2 and window.name == BOX_TITLE:
                # The OK button sits at the bottom right of the box.
                self.x.click(window.x + window.width - 45, window.y + window.height - 22)
            else:
                self.x.key(*keys)
            if self.wait_gone(window.id, 2):
                return True
        return False

    def wait_gone(self, wid, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if all(w.id != wid for w in self.x.windows()):
                return True
            self.x.pump()
            time.sleep(0.02)
        return False

    def note(self, what):
        self.answers[what] = self.answers.get(what, 0) + 1
        self.log.write('   %s\n' % what)

    def popups(self, windows):
        """Menus and other pop-ups that take the keyboard (not tooltips)."""
        tooltip = self.x.atom('_NET_WM_WINDOW_TYPE_TOOLTIP')
        return [w for w in windows if w.override and w.width > 1 and w.height > 1
                and tooltip not in self.x.window_types(w.id)]

    def park(self, windows):
        for w in windows:
            if not w.override:
                self.titles.add(w.name)
            if w.name in PARKED and (w.x, w.y) != PARKED[w.name]:
                self.x.move_window(w.id, *PARKED[w.name])

    def handle_boxes(self, expect=None):
        """Deals with every window that is not one of the lasting ones, the
        topmost first: reads and answers error boxes, answers dialogs, closes
        menus left open. Returns the error boxes' texts."""
        seen = []
        tries = {}
        for _ in range(80):
            windows = self.x.windows()
            self.park(windows)
            others = [w for w in windows if not w.override and w.name not in LASTING]
            popups = self.popups(windows)
            if not others and not popups:
                break
            self.check_alive()
            if popups and not others:
                w = popups[-1]
                tries[w.id] = tries.get(w.id, 0) + 1
                if tries[w.id] > 5:
                    raise StormFailure('a pop-up (%dx%d) does not close' % (w.width, w.height))
                self.x.key('Escape')
                self.wait_gone(w.id, 0.5)
                continue
            w = others[-1]
            tries[w.id] = tries.get(w.id, 0) + 1
            if tries[w.id] > 6:
                self.counts['stuck boxes'] += 1
                raise StormFailure('the window %r does not go away' % w.name)
            below = [o for o in others[:-1] if o.name == w.name]
            if w.name == BOX_TITLE:
                seen.append(self.answer_box(w, expect))
            elif w.name in DIALOGS and not below:
                self.answer_dialog(DIALOGS[w.name], w, tries[w.id])
            else:
                # The About box, a dialog's own question ("replace it?", "not
                # found"), or a window this storm does not know yet.
                key = self.hrng.choice(['Return', 'Escape'])
                self.note('%s: %s' % (w.name or '(untitled)', key))
                if not self.press_away(w, [key]) and not self.press_away(w, ['Escape']):
                    self.x.close_window(w.id)
                    self.wait_gone(w.id, 2)
            self.check_alive()
        return seen

    def save_target(self):
        rng, folder = self.hrng, os.path.join(self.work, 'saved')
        os.makedirs(folder, exist_ok=True)
        kind = rng.randrange(10)
        if kind < 4:
            name = 'save-%d%s' % (len(self.saved), rng.choice(['.png', '.svg', '', '.PNG', '.x',
                                                                '.gif', '.mp4']))
            return os.path.join(folder, name)
        if kind < 6 and self.saved:
            return rng.choice(self.saved)  # asks before replacing
        if kind < 7:
            return os.path.join(folder, 'no-such-folder', 'x.png')
        if kind < 8:
            return os.path.join(self.work, 'files', 'special',
                                rng.choice(['pipe.png', 'null.svg', 'folder.png']))
        return None  # the suggested name, in the dialog's folder

    def answer_dialog(self, kind, dialog, attempt):
        rng = self.hrng
        self.x.focus(dialog.id)
        time.sleep(0.1)
        if kind == 'dismiss' or attempt > 3 or rng.random() < 0.3:
            self.note('%s dialog: cancelled' % kind)
            self.x.key('Escape')
        elif kind == 'print':
            # "Print to File (PDF)" is the only printer under Xvfb; the file
            # goes into the folder Save last used (at first the working
            # folder, the storm's home), under the storm's own folder.
            self.note('print dialog: printed to a file')
            before = self.pdfs()
            self.x.key('Return')
            if self.wait_answered(dialog, 3):
                self.check_printed(before)
            return
        else:
            if kind == 'save':
                path = self.save_target()
            else:
                path = rng.choice(self.pool + self.saved)
            self.note('%s dialog: %s' % (kind, 'the suggested name' if path is None else
                                         'answered'))
            if path is not None:
                self.log.write('   path: %s\n' % path)
                self.x.key('ctrl+a')
                self.type_text(path)
                if kind == 'save' and path not in self.saved and '.' in os.path.basename(path):
                    self.saved.append(path)
            self.x.key('Return')
        self.wait_answered(dialog, 3)

    def wait_answered(self, dialog, seconds):
        """Waits until the dialog is gone (true) or has a window of its own
        over it, a question or a box (false)."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            windows = self.x.windows()
            ids = [w.id for w in windows if not w.override]
            if dialog.id not in ids:
                return True
            if ids[-1] != dialog.id and windows[-1].name not in LASTING:
                return False
            self.x.pump()
            time.sleep(0.02)
        return False

    def pdfs(self):
        found = {}
        for folder, _, names in os.walk(self.work):
            for name in names:
                if name.endswith('.pdf'):
                    path = os.path.join(folder, name)
                    try:
                        info = os.stat(path)
                    except OSError:
                        continue  # a temporary file renamed in between
                    found[path] = (info.st_mtime_ns, info.st_size)
        return found

    def check_printed(self, before):
        """A print answered ends in a PDF file, or in a box that says why
        not (or in a question of the dialog's, which the storm answers)."""
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            now = self.pdfs()
            new = [n for n in now if now[n] != before.get(n) and now[n][1] > 0]
            for name in new:
                with open(name, 'rb') as f:
                    if f.read(5) == b'%PDF-':
                        self.note('print: a PDF written')
                        return
            # A box, or the dialog's question before it replaces a file.
            if any(w.name not in LASTING and not w.override for w in self.x.windows()):
                self.note('print: a box or a question instead')
                return
            self.x.pump()
            time.sleep(0.05)
        raise StormFailure('printing to a file wrote no PDF under %s and showed no box'
                           % self.work)

    def check_reading(self):
        """Shows each arithmetic message once and reads it back, so that a
        storm whose box reading fails stops at once instead of passing on
        boxes it never read."""
        cases = [
            ('Floating point overflow.', {'x1': '1e400'}),
            ('Floating point division by zero.', {'x1': '5', 'x2': '5'}),
            ('Invalid floating point operation.', {'fixed-radius': '1e30'}),
        ]
        for message, fields in cases:
            for name, text in fields.items():
                self.set_field(name, text)
            self.click(BUTTONS['Setting'], anywhere=False)
            self.settle(0.3)
            seen = self.handle_boxes(expect=message)
            if seen != [message]:
                raise StormFailure('reading check: %r, expected [%r]' % (seen, message))
            self.restore_defaults()
            self.by_message[messages.known(message)] -= 1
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
        # The plane, which lives as long as the program (the panel may be
        # closed, that is hidden).
        latency = self.x.ping(self.plane.id, self.args.hang_timeout)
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
        if latency > self.max_ping:
            self.max_ping, self.max_ping_event = latency, self.counts['events']
        if latency > 1:
            self.log.write('   slow answer: %.2f s\n' % latency)

    # -- the storm ------------------------------------------------------------

    def lasting(self):
        """The lasting windows now open, by title."""
        return {w.name: w for w in self.x.windows() if w.name in LASTING and not w.override}

    def window_point(self, window):
        rng = self.rng
        return window.x + rng.randrange(window.width), window.y + rng.randrange(window.height)

    def some_window(self):
        """The panel or the plane mostly, now and then the help or the facts
        window; the plane when the one drawn is not open."""
        name = self.rng.choices([PANEL_TITLE, PLANE_TITLE, HELP_TITLE, FACTS_TITLE],
                                weights=[10, 10, 1, 2])[0]
        return self.lasting().get(name, self.plane)

    def open_menu(self, target, before):
        """Right-clicks the window; the menu that shows, or None."""
        self.x.move(*self.window_point(target))
        self.x.button(True, 3)
        self.x.button(False, 3)
        return self.new_popup(before, 1.5)

    def new_popup(self, before, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            new = [w for w in self.popups(self.x.windows()) if w.id not in before]
            if new:
                before.add(new[-1].id)
                return new[-1]
            time.sleep(0.02)
        return None

    def menu_walk(self):
        """Right-clicks a window and picks an entry: in the panel and the plane
        one of the action table's by its name, and in a submenu one of its
        entries by name; in the other windows' own menus by position."""
        rng = self.rng
        target = self.some_window()
        before = {w.id for w in self.popups(self.x.windows())}
        menu = self.open_menu(target, before)
        if menu is None:
            return [target.name]
        window = MENU_WINDOWS.get(target.name)
        if window is None:
            return [target.name] + self.position_walk(menu, before)
        if rng.random() < 1 / 13:
            self.x.key('Escape')
            return [target.name, 'escape']
        name = rng.choice(sorted(self.paths[window]))
        self.x.key(*self.paths[window][name], 'Return')
        path = [target.name, name]
        entries = self.entries[name].get('entries')
        if entries and self.new_popup(before, 0.3) is not None:
            # A submenu opened by the keyboard shows with its first entry picked.
            if rng.random() < 1 / 13:
                self.x.key('Escape')
                path.append('escape')
            else:
                i = rng.randrange(len(entries))
                self.x.key(*(['Down'] * i), 'Return')
                path.append(entries[i])
        return path

    def position_walk(self, menu, before):
        """Picks entries of an open menu by position, going into submenus, by
        keys or by the mouse."""
        rng = self.rng
        path = []
        for depth in range(4):
            if depth > 0:
                menu = self.new_popup(before, 0.3)
            if menu is None:
                break
            how = rng.choices(['keys', 'mouse', 'escape'], weights=[6, 6, 1])[0]
            if how == 'escape':
                self.x.key('Escape')
                path.append('escape')
                break
            if how == 'keys':
                downs = rng.randint(1, 16)
                self.x.key(*(['Down'] * downs), 'Return')
                path.append('down %d' % downs)
            else:
                dy = rng.randrange(2, max(3, menu.height - 2))
                self.x.click(menu.x + rng.randrange(8, max(9, menu.width - 8)), menu.y + dy)
                path.append('y %d of %d' % (dy, menu.height))
        return path

    def drop_file(self):
        """Drags a file (or something else) onto a window through XDND."""
        rng = self.rng
        target = self.some_window()
        kind = rng.randrange(20)
        if kind < 17:
            path = rng.choice(self.pool + self.saved)
            uris = 'file://' + urllib.parse.quote(path) + '\r\n'
        elif kind == 17:
            uris = ''.join('file://' + urllib.parse.quote(p) + '\r\n'
                           for p in rng.sample(self.pool, 2))
        elif kind == 18:
            uris = 'http://example.org/curve.png\r\n'
        else:
            uris = ''
        offers = {'text/uri-list': uris.encode()}
        if rng.random() < 0.3:
            offers['text/plain'] = uris.strip().encode()
        drop = rng.random() < 0.9
        result = self.x.drag(target.id, *self.window_point(target), offers, drop=drop)
        self.note('drag onto %s: %s%s' % (target.name, 'dropped, ' if drop else 'left, ', result))
        return (target.name, uris.strip()[:80], 'drop' if drop else 'leave', result)

    def window_key(self, name=None):
        """Presses an entry's key, or Escape or Return, in a window; the
        entry named goes to a window whose menu holds it."""
        names = self.keyed + list(OTHER_WINDOW_KEYS)
        weights = [ENTRY_KEY_WEIGHT] * len(self.keyed) + list(OTHER_WINDOW_KEYS.values())
        drawn = self.rng.choices(names, weights=weights)[0]
        target = self.some_window()
        if name is not None:
            holders = [t for t, w in MENU_WINDOWS.items()
                       if any(e.get('name') == name for e in self.menus[w])]
            target = self.plane if PLANE_TITLE in holders else self.panel
        name = name or drawn
        key = x_key(self.entries[name]['key']) if name in self.entries else name
        self.x.focus(target.id)
        time.sleep(0.03)
        self.x.key(key)
        return (target.name, name, key)

    def close_window(self):
        """Closes the panel (which only hides it), the help or the facts
        window as a window manager's close button would; never the plane,
        whose close ends the program."""
        open_now = self.lasting()
        names = [n for n in (PANEL_TITLE, HELP_TITLE, FACTS_TITLE) if n in open_now]
        if not names:
            return 'none open'
        name = self.rng.choice(names)
        self.x.close_window(open_now[name].id)
        return name

    def one_event(self):
        # Each event draws its details, and the answers to the windows it
        # opens, from generators of its own, seeded from the main one by a
        # fixed number of draws: the sequence of events depends on the seed
        # alone, not on which boxes showed or how long a menu took.
        main = self.main_rng
        self.rng = rng = random.Random(main.getrandbits(64))
        self.hrng = random.Random(main.getrandbits(64))
        revive = main.random()
        kind = main.choices(
            ['setting', 'start', 'toggle', 'label', 'slider click', 'slider drag', 'slider keys',
             'field text', 'equal bounds', 'defaults', 'keys', 'y2 click', 'plane click',
             'double click', 'wait', 'window key', 'menu', 'drop', 'close window'],
            weights=[12, 6, 8, 3, 4, 2, 3, 30, 3, 2, 8, 1, 1, 2, 3, 10, 8, 4, 1])[0]
        detail = ''
        # A closed panel comes back now and then, as a person would bring it.
        if revive < 0.25 and PANEL_TITLE not in self.lasting():
            kind, detail = 'show panel', self.window_key('show-panel')
        elif kind == 'window key':
            detail = self.window_key()
        elif kind == 'menu':
            detail = self.menu_walk()
        elif kind == 'drop':
            detail = self.drop_file()
        elif kind == 'close window':
            detail = self.close_window()
        elif kind == 'setting':
            self.click(BUTTONS['Setting'])
        elif kind == 'start':
            self.click(BUTTONS['Start'])
        elif kind == 'toggle':
            detail = rng.choice(list(TOGGLES))
            self.click(TOGGLES[detail])
        elif kind == 'label':
            self.click(rng.choice(CAPTIONS))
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
            names = rng.choice([['x1', 'x2'], ['x1', 'x2', 'y1']])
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
            p = self.plane
            self.x.click(p.x + rng.randrange(p.width), p.y + rng.randrange(p.height))
        elif kind == 'double click':
            target = rng.choice([EDITS[rng.choice(list(EDITS))], TOGGLES['inside'],
                                 TOGGLES['clockwise']])
            self.click(target, repeat=2)
        elif kind == 'wait':
            self.settle(rng.uniform(0.1, 1.0))
        self.record(kind, detail)
        return kind

    def nested_starts(self, count):
        """Clicks "Start" count times while a run that never ends is going:
        every click starts a run inside the previous one's wait."""
        self.set_field('turns', '1e9', 'Tab')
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
        self.make_files()
        self.start_app()
        self.cpu_start = self.cpu_seconds()
        self.check_reading()
        if self.args.nested_starts:
            self.nested_starts(self.args.nested_starts)
        for i in range(self.args.events):
            begun = time.monotonic()
            kind = self.one_event()
            # Keys, menus and drops open windows a moment later.
            self.settle(0.25 if kind in ('window key', 'menu', 'drop', 'show panel') else None)
            self.check_alive()
            self.handle_boxes()
            if i % self.args.ping_every == 0:
                self.check_answering()
            self.seconds[kind] = self.seconds.get(kind, 0) + time.monotonic() - begun
        self.check_answering()
        cpu = self.cpu_seconds()
        status = self.exit_program()
        return status, time.monotonic() - started, cpu

    def show_panel(self):
        """The key of "show-panel" in the plane, for a panel that was closed."""
        for _ in range(3):
            if PANEL_TITLE in self.lasting():
                return
            self.x.focus(self.plane.id)
            time.sleep(0.03)
            self.x.key(x_key(self.entries['show-panel']['key']))
            time.sleep(0.3)
            self.handle_boxes()

    def plain_text_size(self):
        """The panel's text back to its own size: larger text moves its
        controls, and Exit is clicked where the panel has it."""
        smaller = self.entries.get('font-smaller')
        if smaller is None or PANEL_TITLE not in self.lasting():
            return
        self.x.focus(self.panel.id)
        time.sleep(0.03)
        # More steps than there are sizes; at the smallest one does nothing.
        for _ in range(10):
            self.x.key(x_key(smaller['key']))
        time.sleep(0.2)

    def exit_program(self):
        for _ in range(5):
            self.handle_boxes()
            self.show_panel()
            self.plain_text_size()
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
    parser.add_argument('--events', type=int, default=300)
    parser.add_argument('--seed', type=int, default=1)
    parser.add_argument('--binary', default=os.path.join(here, '..', '..', 'build',
                                                         'rolling-circle'))
    parser.add_argument('--menus', default=None,
                        help='storm_menus, which prints the menus as the program builds them '
                        '(default: tests/storm_menus in the folder of --binary)')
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
    # The program runs in the storm's own folder.
    args.binary = os.path.abspath(args.binary)
    if args.menus is None:
        args.menus = os.path.join(os.path.dirname(args.binary), 'tests', 'storm_menus')

    if not os.access(args.menus, os.X_OK):
        print('no storm_menus at %s: build the target storm_menus, or give --menus'
              % args.menus)
        return 2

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
    print('seconds by kind: ' + ', '.join('%s %.0f' % kv for kv in sorted(
        storm.seconds.items(), key=lambda kv: -kv[1])))
    print('error boxes seen: %d' % c['error boxes'])
    for message, n in sorted(storm.by_message.items()):
        if n:
            print('    %5d  %s' % (n, message))
    print('windows seen: ' + ', '.join(repr(t) for t in sorted(storm.titles)))
    print('dialogs and other windows answered:')
    for what, n in sorted(storm.answers.items()):
        print('    %5d  %s' % (n, what))
    print('unknown boxes: %d, stuck boxes: %d' % (c['unknown boxes'], c['stuck boxes']))
    for text in storm.unknown_texts:
        print('    unknown box text: ' + text)
    print('crashes: %d' % c['crashes'])
    print('hangs: %d  (pings answered: %d, slowest %.3f s, after event %d)' % (
        c['hangs'], c['pings'] - c['hangs'], storm.max_ping, storm.max_ping_event))
    if elapsed is not None:
        used = (cpu or 0) - (storm.cpu_start or 0)
        print('time: %.1f s, program CPU: %.1f s' % (elapsed, used))
    if status is not None:
        print('exit status after "Exit": %d' % status)
    again = ('to run it again: tests/storm/run.sh --seed %d --events %d --binary %s --menus %s'
             % (args.seed, args.events, args.binary, args.menus))
    if failure:
        print('FAILED (seed %d): %s' % (args.seed, failure))
        print(again)
        return 1
    if status != 0 or c['unknown boxes']:
        print('FAILED (seed %d)' % args.seed)
        print(again)
        return 1
    print('PASSED')
    return 0


if __name__ == '__main__':
    sys.exit(main())
