"""The README, the user's guide and the manual page against the program's
field table and glossary, and against the files they link to.

Usage: doc_tables.py SOURCE_DIR FIELDS GLOSSARY
FIELDS and GLOSSARY are what build/tests/doc_tables prints with "fields" and
"glossary": per field its option (empty where none), label, meaning and
starting text; per word the word and its meaning, the last line "note" and
the sentence after the words. Tab-separated.
Prints one "FAIL: ..." line per disagreement and exits 1 if there is any.
"""
import os
import re
import sys

# A README for the first five minutes: short, with the two commands and a
# picture on its first screen.
README_MAX_LINES = 150
FIRST_SCREEN_LINES = 40

src = sys.argv[1]
failures = []


def fail(message):
    failures.append(message)


def read(path):
    try:
        with open(os.path.join(src, path), encoding="utf-8") as f:
            return f.read()
    except OSError as e:
        fail("%s cannot be read: %s" % (path, e.strerror))
        return ""


def man_plain(text):
    """groff source as plain text: no font escapes, plain dashes and quotes,
    the lines of a paragraph joined, every run of blanks one blank."""
    text = re.sub(r"\\f[BIRP]", "", text)
    text = text.replace("\\-", "-").replace("\\(aq", "'").replace("\\(dq", '"')
    return " ".join(text.split())


def table(path, columns, what):
    with open(path, encoding="utf-8") as f:
        entries = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    if not entries or any(len(e) != columns for e in entries):
        fail("the %s could not be read" % what)
        return []
    return entries


rows = table(sys.argv[2], 4, "field table")
words = table(sys.argv[3], 2, "glossary")

guide = read("docs/guide.md")
guide_lines = guide.splitlines()
man = read("data/rolling-circle.1")
man_all = man_plain(man)

# The option's entry in the manual page: from its .B/.BI line to the next
# macro that starts a paragraph or a section.
def man_entry(option):
    groff_option = option.replace("-", "\\-")
    m = re.search(r"^\.BI? " + re.escape(groff_option) + r"( .*)?\n((?:(?!\.(TP|PP|SH)\b).*\n)*)",
                  man, re.M)
    return man_plain(m.group(2)) if m else None


for option, label, meaning, start in rows:
    # The guide's table of fields: one row each, exactly as the table says.
    shown_option = "`%s`" % option if option else ""
    row = "| %s | %s | %s | `%s` |" % (label, shown_option, meaning, start)
    if row not in guide_lines:
        fail("the guide has no row %s" % row)
    if option:
        entry = man_entry(option)
        if entry is None:
            fail("the manual page has no entry for %s" % option)
        elif not (entry.startswith(label + ":") and meaning in entry and
                  "(default %s)" % start in entry):
            fail("the manual page's %s says \"%s\", not %s: %s (default %s)" %
                 (option, entry, label, meaning, start))
    elif meaning not in man_all or label not in man_all:
        fail("the manual page does not describe %s as %s" % (label, meaning))

# The guide's Words: each word as the help defines it, in one item of the
# list, the meaning's first letter in lower case after the colon; the note
# after the list.
words_section = re.search(r"^## Words\n(.*?)(?=^## |\Z)", guide, re.M | re.S)
words_text = " ".join(words_section.group(1).split()) if words_section else ""
if not words_section:
    fail("the guide has no section Words")
for term, meaning in words:
    if term == "note":
        if meaning not in words_text:
            fail("the guide's Words do not say: %s" % meaning)
        continue
    item = "- **%s**: %s" % (term, meaning[:1].lower() + meaning[1:])
    if item not in words_text:
        fail("the guide's Words do not define %s as the help does: %s" % (term, meaning))

readme = read("README.md")
readme_lines = readme.splitlines()
if len(readme_lines) > README_MAX_LINES:
    fail("the README has %d lines, more than %d" % (len(readme_lines), README_MAX_LINES))
first_screen = "\n".join(readme_lines[:FIRST_SCREEN_LINES])
for command in ("`./run.sh`", "`./test.sh`"):
    if command not in first_screen:
        fail("the README's first %d lines do not name %s" % (FIRST_SCREEN_LINES, command))
if not re.search(r"!\[[^\]]*\]\([^)]+\.(png|gif)\)", first_screen):
    fail("the README's first %d lines show no picture" % FIRST_SCREEN_LINES)

# Every relative link and picture of the README and of docs/ leads to a
# file that is there, and every #anchor into a page to one of its headings.
def anchors(text):
    out = set()
    for heading in re.findall(r"^#+ (.*)$", text, re.M):
        slug = re.sub(r"[^\w\- ]", "", heading.lower()).replace(" ", "-")
        out.add(slug)
    return out


pages = ["README.md"] + ["docs/" + name for name in sorted(os.listdir(os.path.join(src, "docs")))
                         if name.endswith(".md")]
for page in pages:
    text = read(page)
    # Code spans and blocks hold commands, not links.
    text_outside_code = re.sub(r"```.*?```", "", text, flags=re.S)
    text_outside_code = re.sub(r"`[^`\n]*`", "", text_outside_code)
    for target in re.findall(r"\]\(([^)\s]+)\)", text_outside_code):
        if re.match(r"[a-z]+:", target):
            continue
        path, _, anchor = target.partition("#")
        linked = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
        if not os.path.exists(os.path.join(src, linked)):
            fail("%s links to %s, which does not exist" % (page, target))
        elif anchor and linked.endswith(".md") and anchor not in anchors(read(linked)):
            fail("%s links to %s, which has no heading %s" % (page, target, anchor))

for message in failures:
    print("FAIL: " + message)
sys.exit(1 if failures else 0)
