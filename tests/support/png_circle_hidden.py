"""Prints the share of 720 points along a circle where the picture is white,
a pixel either side of the circle's line too.

Usage: png_circle_hidden.py CX CY RADIUS FILE.png  (pixel units, rows down).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_colour_count import pixels  # noqa: E402

cx, cy, radius = (float(v) for v in sys.argv[1:4])
px = list(pixels(sys.argv[4]))
size = int(round(math.sqrt(len(px))))
white = bytes((255, 255, 255))
hidden = 0
for i in range(720):
    a = 2 * math.pi * i / 720
    seen = False
    for r in (radius - 1, radius, radius + 1):
        x, y = round(cx + r * math.cos(a)), round(cy - r * math.sin(a))
        if 0 <= x < size and 0 <= y < size and px[y * size + x] != white:
            seen = True
    hidden += not seen
print(f"{hidden / 720:.3f}")
