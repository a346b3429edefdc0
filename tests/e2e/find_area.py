#!/usr/bin/env python3
"""Finds a rectangle of one colour in a screenshot (PNG, read through
ImageMagick's convert): prints "X Y" of the first W x H area, top to bottom,
all of colour R,G,B and exits 0, or exits 1 when there is none.

  find_area.py SHOT.png W H R,G,B
"""

import re
import subprocess
import sys


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__)
    shot, w, h = argv[1], int(argv[2]), int(argv[3])
    rgb = ",".join(str(int(c)) for c in argv[4].split(","))
    # One byte a pixel: 255 where the colour is, 0 elsewhere.
    size = subprocess.run(["identify", "-format", "%w %h", shot], check=True,
                          capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    mask = subprocess.run(["convert", shot, "-alpha", "off", "-fill", "white", "-opaque",
                           "rgb(%s)" % rgb, "-fill", "black", "+opaque", "white",
                           "-depth", "8", "gray:-"], check=True, capture_output=True).stdout
    run = re.compile(rb"\xff{%d,}" % w)
    # Candidates: column spans at least w wide that have been of the colour
    # in every row since their first one.
    spans = []
    for y in range(height):
        row = mask[y * width:(y + 1) * width]
        runs = [(m.start(), m.end()) for m in run.finditer(row)]
        carried = []
        for a, b, top in spans:
            for c, d in runs:
                lo, hi = max(a, c), min(b, d)
                if hi - lo >= w:
                    carried.append((lo, hi, top))
        carried += [(c, d, y) for c, d in runs]
        spans = []
        for a, b, top in sorted(carried, key=lambda s: s[2]):
            if not any(a == s[0] and b == s[1] for s in spans):
                spans.append((a, b, top))
        for a, _, top in spans:
            if y - top + 1 >= h:
                print(a, top)
                return 0
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
