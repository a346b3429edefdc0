#!/usr/bin/env python3
"""The source folders against the build's two sides.

Every folder of the program's sources is either core (no Qt: the numbers,
the panel's state, the runs, the raster, the facts) or a face on Qt (ui/, app/,
Help/, Icon/ and every qt/ folder inside a module). This reads every #include
of the sources and fails, naming the file and line, where
  - a core folder includes a Qt header or a file of a face folder;
  - folders include each other, directly or round a longer circle.
Usage: folders.py [SOURCE_ROOT]
"""
import os
import re
import sys

FACES = {'ui', 'app', 'Help', 'Icon'}
SKIP = {'tests', 'bench', 'fuzz', 'scripts', 'docs', 'data', 'build'}
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)[>"]')


def is_face(folder):
    return folder in FACES or folder.split('/')[-1] == 'qt'


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), '..', '..'))
    faults = []
    edges = {}
    for top in sorted(os.listdir(root)):
        if top in SKIP or top.startswith(('.', 'build')) or not os.path.isdir(os.path.join(root, top)):
            continue
        for here, _, names in os.walk(os.path.join(root, top)):
            folder = os.path.relpath(here, root)
            for name in sorted(names):
                if not name.endswith(('.h', '.cpp')):
                    continue
                path = os.path.join(folder, name)
                with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        kind, target = m.groups()
                        if kind == '<':
                            if not is_face(folder) and re.match(r'Q[A-Za-z]', target):
                                faults.append(f'{path}:{number}: a core folder includes Qt\'s <{target}>')
                            continue
                        other = os.path.dirname(target)
                        if not other or other == folder:
                            continue
                        if not is_face(folder) and is_face(other):
                            faults.append(f'{path}:{number}: a core folder includes the face\'s "{target}"')
                        edges.setdefault(folder, {}).setdefault(other, f'{path}:{number}')
    # Circles among folders: a depth-first walk that meets a folder on its own
    # path has found one.
    state = {}
    path = []

    def walk(folder):
        state[folder] = 'open'
        path.append(folder)
        for other, where in sorted(edges.get(folder, {}).items()):
            if state.get(other) == 'open':
                circle = path[path.index(other):] + [other]
                faults.append(f'{where}: folders include each other: ' + ' -> '.join(circle))
            elif other not in state:
                walk(other)
        path.pop()
        state[folder] = 'done'

    for folder in sorted(edges):
        if folder not in state:
            walk(folder)
    for fault in faults:
        print(fault)
    print(f'{len(edges)} folders, {sum(len(v) for v in edges.values())} edges, '
          f'{len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
