#!/usr/bin/env python3
"""Mask keys and control names that the code writes must match the mask database exactly.

A text literal in src/ that equals a mask key or a control name of data/vareri/ without regard
to letter case, but differs in case, is a name the program would never find (keys and control
names compare case-sensitively). Usage: names_in_code_test.py REPO_ROOT
"""

import csv
import re
import sys
from pathlib import Path


def names(root):
    data = root / "data" / "vareri"
    found = set()
    with open(data / "Explorerliste.tsv", encoding="utf-8") as f:
        for row in csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE):
            found.add(row["Name"])
    for part in sorted(data.glob("Controls*.tsv")):
        with open(part, encoding="utf-8") as f:
            for row in csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE):
                if row.get("Bezeichnung"):
                    found.add(row["Bezeichnung"])
    return found


def switches(root):
    """The switch keys of the mask-visibility table (ChkboxName): field names, which the code
    passes to the mask visibility as they stand there."""
    with open(root / "data" / "vareri" / "MaskeSichtbar.tsv", encoding="utf-8") as f:
        return {row["ChkboxName"] for row in csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE)}


def literals(root):
    pattern = re.compile(r'"([A-Za-z][A-Za-z0-9_]{2,})"')
    # A row of a form's box table (src/forms) begins with the name of a box of the official
    # form, spelt as the forms name their boxes, not as a mask name.
    box_row = re.compile(r'^\s*FZ(_[A-Z]+)?\(\s*"')
    # So does the first text of a box written from a step of code (fill::Text, Betrag, Marke).
    box_write = re.compile(r'^\s*fill::(Text|Betrag|Marke)\(')
    # So does the caption paired with its control in a window's layout table ({"USt", cboX}): a
    # text the user reads.
    caption_row = re.compile(r'^\s*(Anordnen\(|Eintragszeile\(\w+,)?\s*\{*"[^"]*",\s*(txt|cbo)\w+\}')
    # So does a word of the portal's XML files (an attribute or its value), which the XML
    # writers declare once as a kXml constant, spelt as the portal spells it.
    xml_word = re.compile(r'^\s*inline const QString kXml\w+ = QStringLiteral\("')
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".cpp", ".h", ".inc"):
            continue
        for lineno, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            code = line.split("//", 1)[0]   # comments may name a field any way they like
            matches = list(pattern.finditer(code))
            if box_row.match(code) or box_write.match(code) or caption_row.match(code) or xml_word.match(code):
                matches = matches[1:]
            for m in matches:
                yield path.relative_to(root), lineno, m.group(1)


def main():
    root = Path(sys.argv[1])
    known = names(root)
    switch_keys = switches(root)
    by_lower = {}
    for n in known:
        by_lower.setdefault(n.lower(), set()).add(n)
    problems = []
    for path, lineno, text in literals(root):
        exact = by_lower.get(text.lower())
        # An upper-case literal is compared with an upper-cased name on purpose.
        if exact and text not in exact and not text.isupper() and text not in switch_keys:
            problems.append(f"{path}:{lineno}: '{text}' is spelt '{'/'.join(sorted(exact))}' in the mask database")
    for p in problems:
        print(p)
    print(f"{len(known)} names in the mask database; {len(problems)} spelt otherwise in the code")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
