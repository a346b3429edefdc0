#!/bin/bash
# The manual page, the user's guide, the F1 help and the README against the
# program itself: every option --help lists has an entry in the manual page
# and in the guide, the exit statuses --help names are the manual page's,
# every key --facts prints is documented in the guide and the manual page, no
# page promises a "settings file" (the settings live in saved pictures), the
# final wheel's colours the guide names are the ones a render holds; the
# fields' descriptions are the field table's, the guide's glossary is the
# help's, the README is short with the two commands and a picture on its first
# screen, and every link leads somewhere (tests/support/doc_tables.py).
#
# Usage: docs_match.sh PATH/TO/rolling-circle SOURCE_DIR PATH/TO/doc_tables
set -u
usage="usage: docs_match.sh PATH/TO/rolling-circle SOURCE_DIR PATH/TO/doc_tables"
prog=${1:?$usage}
src=${2:?$usage}
doc_tables=${3:?$usage}
man_page="$src/data/rolling-circle.1"
guide="$src/docs/guide.md"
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
    grep -q "\`${option}[ \`]" "$guide" || fail "the user's guide does not name $option"
done < <(sed -nE 's/^  (-[-a-z0-9A-Z]+).*/\1/p' <<<"$help_text")

exit_section=$(sed -n '/^\.SH EXIT STATUS/,/^\.SH /p' <<<"$man_text")
while read -r status; do
    grep -qx "\.B $status" <<<"$exit_section" ||
        fail "exit status $status of --help is not in the manual page"
done < <(grep -A3 'Exit status:' <<<"$help_text" | grep -oE '(^|[ ,])[0-9]( |$)' | tr -d ' ,')
grep -q -- 'refuse' <<<"$(grep -A4 'max-steps' <<<"$man_text")" ||
    fail "the manual page does not say --max-steps refuses the run"

for page in "$man_page" "$src/Help/HelpWindow.cpp" "$src/README.md" "$src"/docs/*.md; do
    grep -Eqi '(^|[^-])settings file' "$page" && fail "$page promises a settings file"
done

# The guide's Curve facts, up to the next section.
facts_section=$(sed -n '/^## Curve facts/,/^## /p' "$guide")
man_facts=$(sed -n '/^\.SH FACTS/,/^\.SH FILES/p' <<<"$man_text")
for key in $("$prog" --facts | python3 -c 'import json, sys; print(*json.load(sys.stdin))'); do
    grep -q "\`$key\`" <<<"$facts_section" || fail "the user's guide does not document the key $key"
    grep -Eq "^\.B (.*[ ,])?$key(,|$)" <<<"$man_facts" ||
        fail "the manual page does not document the key $key"
done

# The guide's colours of the final wheel, against the default render's
# pixels (the wheel ends on the set-up wheel) and a half turn's.
work=$(mktemp -d)
# shellcheck source=SCRIPTDIR/../scripts/lib/exit.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/exit.sh"
rc_at_exit rm -rf "$work"
if ! "$prog" --render "$work/closed.png" || ! "$prog" --turns 0.5 --render "$work/open.png"; then
    fail "the renders failed"
fi
wheel=$(grep -A5 'the final wheel stays' "$guide")
for rgb in $(grep -oE 'RGB [0-9]+, [0-9]+, [0-9]+' <<<"$wheel" | tr -d 'RGB ' | tr '\n' ' '); do
    count=$(python3 "$src/tests/support/png_colour_count.py" "$rgb" "$work/closed.png" "$work/open.png")
    [ "$count" -gt 0 ] || fail "no pixel of RGB $rgb"
done
grep -qE 'RGB [0-9]+, [0-9]+, [0-9]+' <<<"$wheel" ||
    fail "the user's guide names no colour of the final wheel"

if ! "$doc_tables" fields >"$work/fields.tsv" || ! "$doc_tables" glossary >"$work/glossary.tsv"
then
    fail "the field table or the glossary could not be printed"
fi
table_check=$(python3 "$src/tests/support/doc_tables.py" "$src" "$work/fields.tsv" \
    "$work/glossary.tsv")
table_status=$?
while read -r line; do
    [ -n "$line" ] && fail "${line#FAIL: }"
done <<<"$table_check"
[ "$table_status" -eq 0 ] || [ -n "$table_check" ] ||
    fail "doc_tables.py ended with status $table_status and no reason"

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
