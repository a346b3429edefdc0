"""The files the storm opens and drops: pictures the program made, the same
cut short, with bits flipped or with their settings garbled (checksums
fixed, so that the settings reader sees them), random bytes, a few of the
hostile files, and things that are not files at all. Made from the seed,
in a folder of the storm's.
"""

import os
import random
import struct
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# Small ones only: the large ones are the hostile-files test's, which checks
# their memory and time; here they would only slow every Open down.
HOSTILE = ['png-text-claims-2GB.png', 'png-huge-header.png', 'svg-laughs.svg',
           'svg-description-1MB.svg', 'svg-deep.svg']

RENDERS = [
    [],
    ['--setup-only'],
    ['-R', '15', '-r', '5', '--pen', '0.5', '--inside', '--clockwise'],
    ['-R', '16', '-r', '6.4', '--turns', '2', '--speed', '3'],
]


def _chunks(png):
    at, out = 8, []
    while at + 12 <= len(png):
        length = struct.unpack('>I', png[at:at + 4])[0]
        out.append((png[at + 4:at + 8], png[at + 8:at + 8 + length]))
        at += 12 + length
    return out


def _png(chunks):
    return b'\x89PNG\r\n\x1a\n' + b''.join(
        struct.pack('>I', len(d)) + k + d + struct.pack('>I', zlib.crc32(k + d) & 0xFFFFFFFF)
        for k, d in chunks)


def _garble_settings_png(rng, png, random_text):
    """The PNG with one setting's value replaced, dropped or renamed, its
    checksums right: the pixels decode, the settings do not all read."""
    chunks = _chunks(png)
    texts = [i for i, (k, _) in enumerate(chunks) if k == b'tEXt']
    if not texts:
        return png
    i = rng.choice(texts)
    key, _, value = chunks[i][1].partition(b'\0')
    how = rng.randrange(4)
    if how == 0:
        del chunks[i]
    elif how == 1:
        value = random_text(rng).encode('latin-1', 'replace')
    elif how == 2:
        key = key.upper()
    else:
        value = b'%' + bytes(rng.randrange(256) for _ in range(rng.randint(1, 6)))
    if how:
        chunks[i] = (b'tEXt', key + b'\0' + value)
    return _png(chunks)


def _garble_settings_svg(rng, svg, random_text):
    head, sep, rest = svg.partition(b'<desc>')
    desc, sep2, tail = rest.partition(b'</desc>')
    if not sep or not sep2:
        return svg
    lines = desc.split(b'\n')
    i = rng.randrange(len(lines))
    how = rng.randrange(3)
    if how == 0:
        del lines[i]
    elif how == 1:
        key = lines[i].partition(b':')[0]
        text = random_text(rng).encode('utf-8')
        lines[i] = key + b': ' + text.replace(b'<', b'%3C').replace(b'&', b'%26')
    else:
        lines[i] = lines[i][:rng.randrange(len(lines[i]) + 1)]
    return head + sep + b'\n'.join(lines) + sep2 + tail


def _flip(rng, data):
    out = bytearray(data)
    for _ in range(rng.randint(1, 8)):
        at = rng.randrange(len(out))
        out[at] ^= 1 << rng.randrange(8)
    return bytes(out)


def _hostile(folder):
    """The small hostile files, made by the hostile-files test's own table."""
    sys.path.insert(0, os.path.join(HERE, '..', 'hostile'))
    try:
        import hostile_files
    except ImportError:
        return []
    finally:
        sys.path.pop(0)
    made = []
    for name in HOSTILE:
        if name in hostile_files.CASES:
            path = os.path.join(folder, name)
            with open(path, 'wb') as f:
                f.write(hostile_files.CASES[name]())
            made.append(path)
    return made


def make(folder, binary, seed, random_text):
    """Writes the files into folder; returns their paths (some do not exist:
    a name never written, a path through a missing folder)."""
    rng = random.Random('files-%d' % seed)
    os.makedirs(folder, exist_ok=True)
    special = os.path.join(folder, 'special')
    os.makedirs(special, exist_ok=True)
    paths = []

    def put(name, data):
        path = os.path.join(folder, name)
        with open(path, 'wb') as f:
            f.write(data)
        paths.append(path)

    real = []
    for i, options in enumerate(RENDERS):
        for suffix in ('png', 'svg'):
            path = os.path.join(folder, 'real-%d.%s' % (i, suffix))
            done = subprocess.run([binary, *options, '--render', path], check=False,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  timeout=120, env=dict(os.environ, QT_QPA_PLATFORM='offscreen'))
            if done.returncode != 0:
                raise RuntimeError('%s %s --render %s failed' % (binary, ' '.join(options), path))
            paths.append(path)
            with open(path, 'rb') as f:
                real.append((suffix, f.read()))

    for i in range(12):
        suffix, data = rng.choice(real)
        put('cut-%d.%s' % (i, suffix), data[:rng.randrange(len(data))])
        suffix, data = rng.choice(real)
        put('flipped-%d.%s' % (i, suffix), _flip(rng, data))
        suffix, data = rng.choice(real)
        garble = _garble_settings_png if suffix == 'png' else _garble_settings_svg
        put('garbled-%d.%s' % (i, suffix), garble(rng, data, random_text))
    for i in range(4):
        noise = bytes(rng.randrange(256) for _ in range(rng.randint(0, 4000)))
        put('noise-%d.png' % i, noise)
        put('noise-%d.svg' % i, rng.choice([b'', b'<svg', b'<?xml version="1.0"?>']) + noise)
        put('noise-%d' % i, b'\x89PNG\r\n\x1a\n' + noise)
    put('empty.png', b'')
    put('name with blanks %.png', real[0][1])
    put('n\u00e4me-\u2202.svg', real[1][1])
    paths += _hostile(folder)

    # Not regular files, and names that lead nowhere.
    os.mkdir(os.path.join(special, 'folder.png'))
    os.mkfifo(os.path.join(special, 'pipe.png'))
    os.symlink('/dev/null', os.path.join(special, 'null.svg'))
    os.symlink('nowhere.png', os.path.join(special, 'dangling.png'))
    paths += [os.path.join(special, n) for n in ('folder.png', 'pipe.png', 'null.svg',
                                                 'dangling.png')]
    paths += [os.path.join(folder, 'never-written.png'),
              os.path.join(folder, 'no-such-folder', 'x.svg')]
    return paths
