"""Prints how many pixels of the PNG files given have the colour R,G,B.

Usage: png_colour_count.py R,G,B FILE.png...  (8-bit RGB or RGBA, not
interlaced: what the program writes). Standard library only.
"""
import struct
import sys
import zlib


def pixels(path):
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            w, h, _, ct = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
    raw, bpp = zlib.decompress(idat), {2: 3, 6: 4}[ct]
    stride, prev, i = w * bpp, bytearray(w * bpp), 0
    for _ in range(h):
        f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        if f == 0 or (f == 2 and not any(line)):
            # No filter, or a row the same as the one above: most rows of a
            # picture that is white but for a few lines.
            line = line if f == 0 else bytearray(prev)
        else:
            unfilter(f, line, prev, bpp)
        prev = line
        for x in range(0, stride, bpp):
            yield bytes(line[x:x + 3])


def unfilter(f, line, prev, bpp):
    for x in range(len(line)):
        a = line[x - bpp] if x >= bpp else 0
        b, c = prev[x], prev[x - bpp] if x >= bpp else 0
        if f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        else:
            line[x] = (line[x] + (0, a, b, (a + b) // 2)[f]) & 255


if __name__ == "__main__":
    want = bytes(int(v) for v in sys.argv[1].split(","))
    print(sum(p == want for path in sys.argv[2:] for p in pixels(path)))
