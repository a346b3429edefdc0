"""The control panel's layout (panel.layout beside this file), for the Python
scripts that click into the panel.

    import panel_layout
    LAYOUT = panel_layout.load()
    LAYOUT['setting'].rect        # (x, y, width, height) in the client area
    LAYOUT['setting'].centre      # where a script clicks it
    panel_layout.of_kind('field', LAYOUT)  # {name: Control}, in the file's order
"""

import collections
import os

PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'panel.layout')

Control = collections.namedtuple('Control', 'name kind rect text')
Control.centre = property(lambda c: (c.rect[0] + c.rect[2] // 2, c.rect[1] + c.rect[3] // 2))


def load(path=PATH):
    """Every row, by name, in the file's order."""
    controls = {}
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            if not line.strip() or line.lstrip().startswith('#'):
                continue
            parts = line.split(None, 6)
            if len(parts) < 6:
                raise ValueError('%s:%d: want NAME KIND X Y WIDTH HEIGHT [TEXT]' % (path, number))
            name, kind = parts[0], parts[1]
            rect = tuple(int(v) for v in parts[2:6])
            controls[name] = Control(name, kind, rect, parts[6].strip() if len(parts) > 6 else '')
    return controls


def of_kind(kind, controls=None):
    """The rows of one kind, by name, from controls (load()'s) or the file."""
    controls = load() if controls is None else controls
    return {name: c for name, c in controls.items() if c.kind == kind}
