#!/usr/bin/env python3
"""Hostile pictures given to --settings, which reads them as Open does.

Each file must be refused (status 2, one line on standard error) without a
crash, within about 100 MB of memory above the program's own render, and
(with RC_CHECK_TIMING=1, the "timing" run) within a few seconds.

Usage: hostile_files.py PROGRAM
       hostile_files.py --make FOLDER   (writes the files; the first form runs
                                        this in a process of its own, so that
                                        the programs it starts do not count
                                        its memory as theirs)
"""
import os
import struct
import subprocess
import sys
import tempfile
import time
import zlib

MEMORY_ABOVE_NORMAL_KB = 100 * 1024
SECONDS = 5


def chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def png(width, height, before=b"", idat=None):
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    if idat is None:
        idat = zlib.compress(b"".join(b"\0" + b"\xff" * 3 * width for _ in range(height)))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + before + chunk(b"IDAT", idat) +
            chunk(b"IEND", b""))


def laughs():
    doc = '<?xml version="1.0"?>\n<!DOCTYPE svg [\n<!ENTITY a "' + "a" * 60 + '">\n'
    prev = "a"
    for i in range(1, 12):
        doc += '<!ENTITY e%d "%s">\n' % (i, ("&%s;" % prev) * 10)
        prev = "e%d" % i
    return (doc + ']>\n<svg xmlns="http://www.w3.org/2000/svg"><desc>&%s;</desc></svg>\n'
            % prev).encode()


def pixel_bomb():
    row = b"\0" * (1 + 3 * 20000)
    z = zlib.compressobj(9)
    return png(20000, 20000, idat=b"".join(z.compress(row) for _ in range(20000)) + z.flush())


SVG = b'<svg xmlns="http://www.w3.org/2000/svg">'


def bomb():
    """400 MB of one letter, deflated to about 0.4 MB."""
    z = zlib.compressobj(9)
    block = b"A" * 1_000_000
    return b"".join(z.compress(block) for _ in range(400)) + z.flush()


CASES = {
    # A text chunk of 50 MB: the whole file is more than a picture can be.
    "png-text-50MB.png": lambda: png(4, 4, chunk(b"tEXt", b"fixed-radius\0" + b"1" * 50_000_000)),
    # Just under the size bound for a PNG, all of it text.
    "png-text-4MB.png": lambda: png(4, 4, chunk(b"tEXt", b"fixed-radius\0" + b"1" * 4_100_000)),
    # 400 MB of text compressed into 0.4 MB.
    "png-ztxt-bomb.png": lambda: png(4, 4, chunk(b"zTXt", b"fixed-radius\0\0" + bomb())),
    "png-itxt-bomb.png": lambda: png(4, 4, chunk(b"iTXt", b"fixed-radius\0\1\0\0\0" + bomb())),
    # A text chunk that says it holds 2 GB, in a file of under 200 bytes: the
    # decoder would set the 2 GB aside before finding the file too short.
    "png-text-claims-2GB.png": lambda: (png(4, 4)[:33] + struct.pack(">I", 0x7B00001B) +
                                        b"tEXt" + b"fixed-radius\0" + b"1" * 100),
    # 20000 x 20000 pixels in about a megabyte.
    "png-pixel-bomb.png": pixel_bomb,
    "png-huge-header.png": lambda: png(60000, 60000, idat=zlib.compress(b"\0" * 1000)),
    # Entities that expand to 6 GB of text.
    "svg-laughs.svg": laughs,
    "svg-description-60MB.svg": lambda: SVG + b"<desc>" + b"x" * 60_000_000 + b"</desc></svg>",
    "svg-description-1MB.svg": lambda: SVG + b"<desc>" + b"x" * 1_000_000 + b"</desc></svg>",
    # Two million elements nested in one another.
    "svg-deep.svg": lambda: SVG + b"<desc>" + b"<g>" * 2_000_000 + b"</desc></svg>",
    # Just under the size bound for an SVG, one attribute.
    "svg-long-path.svg": lambda: SVG + b'<desc>x</desc><path d="' + b"L1,2 " * 4_900_000 + b'"/></svg>',
}


def run(program, args):
    """Status, standard error, peak resident KB and wall seconds of one run."""
    start = time.monotonic()
    child = subprocess.Popen([program] + args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    err = child.stderr.read()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    return child.returncode, err.decode(errors="replace"), usage.ru_maxrss, time.monotonic() - start


def make(folder):
    for name, content in CASES.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(content())


def main():
    if sys.argv[1] == "--make":
        make(sys.argv[2])
        return 0
    program = os.path.realpath(sys.argv[1])
    check_time = os.environ.get("RC_CHECK_TIMING") == "1"
    # AddressSanitizer keeps freed memory in quarantine and shadows all of it:
    # there the files are checked for crashes and messages, not for memory.
    check_memory = "ASAN_OPTIONS" not in os.environ
    failed = 0
    with tempfile.TemporaryDirectory(prefix="rc-hostile.") as work:
        out = os.path.join(work, "out.png")
        status, err, normal_kb, _ = run(program, ["--render", out, "--setup-only"])
        if status != 0:
            print("FAIL the program's own render: status %d: %s" % (status, err))
            return 1
        files = os.path.join(work, "files")
        os.mkdir(files)
        subprocess.run([sys.executable, __file__, "--make", files], check=True)
        for name in CASES:
            path = os.path.join(files, name)
            status, err, kb, seconds = run(program, ["--settings", path, "--render", out,
                                                     "--setup-only"])
            os.remove(path)
            problems = []
            if status != 2:
                problems.append("status %d, not 2" % status)
            if err.count("\n") != 1 or "--settings" not in err:
                problems.append("standard error is not the one line: %r" % err[:300])
            if check_memory and kb - normal_kb > MEMORY_ABOVE_NORMAL_KB:
                problems.append("%d MB above the normal %d MB" % ((kb - normal_kb) // 1024,
                                                                  normal_kb // 1024))
            if check_time and seconds > SECONDS:
                problems.append("%.1f s" % seconds)
            line = "%s: %.2f s, %d MB above normal" % (name, seconds, (kb - normal_kb) // 1024)
            if problems:
                failed += 1
                print("FAIL " + line + ": " + "; ".join(problems))
            else:
                print("PASS " + line + ": " + err.strip())
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
