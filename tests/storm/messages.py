"""Every text the program's error box (titled "Rolling Circle") may show, in
one list. The storm reads each box's text and fails on one that matches
none of these, printing it: a handler that starts to show a new message
must add it here, on purpose.

Placeholders: {path} a file's path as the program names it, {reason} one of
the REASONS of that kind, {qt} a one-line text that Qt or the system gives
(an image decoder's or a file's error string), {key} a settings key, {n} a
line number. A message ending in a letter or a digit gets a full stop.
"""

import re

MESSAGES = [
    # Arithmetic, from any handler (Setting, Start, a step, leaving a field).
    'Floating point overflow',
    'Floating point division by zero',
    'Invalid floating point operation',
    'Not enough timers available',
    # Files and the printer.
    'Could not open settings from {path}: {open}',
    'Could not save {path}: {save}',
    'Could not print: {print}',
    'Could not print to {path}: {save}',
]

REASONS = {
    'open': [
        'it is a folder, not a file',
        'it is a device, a pipe or a socket, not a file',
        'it cannot be read ({qt})',
        'it is too large to be a picture of Rolling Circle',
        'it is damaged (a part of it is cut short)',
        'it is damaged (line {n}: {qt})',
        'it is damaged ({qt})',
        'its elements nest too deeply for a picture of Rolling Circle',
        'it is XML but not an SVG picture',
        'its description is too long to hold the settings of a picture',
        'it holds no SVG picture',
        'it is neither a PNG nor an SVG picture',
        'it holds no settings saved by Rolling Circle',
        'the setting "{key}" is damaged',
        'its settings are incomplete: "{key}" is missing',
        'the setting "side" is neither inside nor outside',
        'the setting "direction" is neither clockwise nor counter-clockwise',
    ],
    'save': [
        '{path} is a folder, not a file',
        '{path} is a device, a pipe or a socket, not a file',
        'the plane has no world window to draw in yet (click "Setting")',
        '{qt}',
    ],
    'print': [
        'the printer could not be started',
        'the page could not be finished',
    ],
}

_FILL = {
    'path': r'/[^\n]*',
    'qt': r'[^\n]+',
    'key': r'[a-z0-9-]+',
    'n': r'[0-9]+',
}


def _expand(template):
    """The template once for each reason it can name."""
    for name, reasons in REASONS.items():
        slot = '{%s}' % name
        if slot in template:
            return [t for r in reasons for t in _expand(template.replace(slot, r, 1))]
    return [template]


def _pattern(template):
    out = ''
    for part in re.split(r'(\{[a-z]+\})', template):
        name = part[1:-1] if part.startswith('{') and part.endswith('}') else None
        out += _FILL[name] if name in _FILL else re.escape(part)
    return out


# The full stop the box adds after a letter or a digit is optional here: the
# list names the message, not the box's punctuation rule.
_KNOWN = [(t, re.compile(_pattern(t) + r'\.?', re.S)) for m in MESSAGES for t in _expand(m)]


def known(text):
    """The message (its reason filled in) that the box text is, or None."""
    for template, pattern in _KNOWN:
        if pattern.fullmatch(text):
            return template
    return None
