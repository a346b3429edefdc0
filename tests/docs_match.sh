#!/bin/bash
# The manual page, the F1 help and the README against the program itself:
# every option --help lists has an entry in the manual page, the exit
# statuses --help names are the manual page's, every key --facts prints is
# documented in both, no page promises a "settings file" (the settings live
# in saved pictures), and the final wheel's colours the README names are the
# ones a render holds.
#
# Usage: docs_match.sh PATH/TO/rolling-circle SOURCE_DIR
set -u
prog=${1:?usage: docs_match.sh PATH/TO/rolling-circle SOURCE_DIR}
src=${2:?usage: docs_match.sh PATH/TO/rolling-circle SOURCE_DIR}
man_page="$src/data/rolling-circle.1"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The manual page's text with groff's escaped dashes as plain ones.
man_text=$(sed 's/\\-/-/g' "$man_page")
help_text=$("$prog" --help)

while read -r option; do
    grep -Eq "^\.B[I]? $option( |$)" <<<"$man_text" ||
        fail "the manual page has no entry for $option"
done < <(sed -nE 's/^  (-[-a-z0-9A-Z]+).*/\1/p' <<<"$help_text")

exit_section=$(sed -n '/^\.SH EXIT STATUS/,/^\.SH /p' <<<"$man_text")
while read -r status; do
    grep -qx "\.B $status" <<<"$exit_section" ||
        fail "exit status $status of --help is not in the manual page"
done < <(grep -A3 'Exit status:' <<<"$help_text" | grep -oE '(^|[ ,])[0-9]( |$)' | tr -d ' ,')
grep -q -- 'refuse' <<<"$(grep -A4 'max-steps' <<<"$man_text")" ||
    fail "the manual page does not say --max-steps refuses the run"

for page in "$man_page" "$src/Help/HelpWindow.cpp" "$src/README.md"; do
    grep -Eqi '(^|[^-])settings file' "$page" && fail "$page promises a settings file"
done

facts_section=$(sed -n '/^## Curve facts/,/^## Tests/p' "$src/README.md")
man_facts=$(sed -n '/^\.SH FACTS/,/^\.SH FILES/p' <<<"$man_text")
for key in $("$prog" --facts | python3 -c 'import json, sys; print(*json.load(sys.stdin))'); do
    grep -q "\`$key\`" <<<"$facts_section" || fail "the README does not document the key $key"
    grep -Eq "^\.B (.*[ ,])?$key(,|$)" <<<"$man_facts" ||
        fail "the manual page does not document the key $key"
done

# The README's colours of the final wheel, against the default render's
# pixels (the wheel ends on the set-up wheel) and a half turn's.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$prog" --render "$work/closed.png" || ! "$prog" --turns 0.5 --render "$work/open.png"; then
    fail "the renders failed"
fi
wheel=$(grep -A5 'the final wheel stays' "$src/README.md")
for rgb in $(grep -oE 'RGB [0-9]+, [0-9]+, [0-9]+' <<<"$wheel" | tr -d 'RGB ' | tr '\n' ' '); do
    python3 - "$rgb" "$work/closed.png" "$work/open.png" <<'PY' || fail "no pixel of RGB $rgb"
import struct, sys, zlib
want = bytes(int(v) for v in sys.argv[1].split(","))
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
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b, c = prev[x], prev[x - bpp] if x >= bpp else 0
            if f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            else:
                line[x] = (line[x] + (0, a, b, (a + b) // 2)[f]) & 255
        prev = line
        for x in range(0, stride, bpp):
            yield bytes(line[x:x + 3])
sys.exit(0 if any(p == want for path in sys.argv[2:] for p in pixels(path)) else 1)
PY
done
grep -qE 'RGB [0-9]+, [0-9]+, [0-9]+' <<<"$wheel" ||
    fail "the README names no colour of the final wheel"

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
