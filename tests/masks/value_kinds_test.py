#!/usr/bin/env python3
"""Every field that the engine, the form content or the checks read as an amount, a month, a
percentage or a count takes on its masks only what reads as such a value.

The readers are found in the code by name (the table READERS below): the registry field named
in a reader's argument is read as that reader's kind. Each control of data/vareri/ bound to such
a field must then be able to produce only a value of that kind, by its control type, validation
type and limits. A field's second entry (the same name with "_1", a second certificate of the
same thing) is held to its kind too. What no mask offers needs no check; a computed control
(WertFormel) is not typed. Usage: value_kinds_test.py REPO_ROOT
"""

import csv
import re
import sys
from pathlib import Path

AMOUNT, MONTH, PERCENT, COUNT = "amount", "month", "percentage", "count"

# Folder, reader (a call whose arguments name fields), kinds of its arguments (None: any
# argument; a list: by position, None for an argument that is no value read).
READERS = [
    ("src/engine", "V2D", AMOUNT),
    ("src/engine", "NumericMaskSum", AMOUNT),
    ("src/engine", "MonthOrZero", MONTH),
    ("src/engine", "Monate", MONTH),
    ("src/engine", "Pflegemonate", [MONTH, MONTH, None]),
    ("src/engine", "GanzerGrad", PERCENT),
    ("src/engine", "FuehrendeGanzeZahl", PERCENT),
    ("src/rules/checks", "Betrag", AMOUNT),
    ("src/rules/checks", "Summe", AMOUNT),
    ("src/rules/checks", "PruefeBehinderungsmonate", [MONTH, MONTH, None]),
    ("src/rules/checks", "PruefeBehinderung", [MONTH, MONTH, None, AMOUNT, None]),
    ("src/forms", "fill::Betrag", [None, None, AMOUNT, None]),
    ("src/forms", "Zahl", AMOUNT),
    ("src/forms", "Differenz", AMOUNT),
    ("src/forms", "ZweiStellig", COUNT),
    ("src/forms", "FZ_NICHT0", [None, AMOUNT]),
]
# Box table rows whose kind is an amount: FZ(box, value, Betrag) and its siblings.
BOX_ROW = re.compile(r"\bFZ(?:_FELD|_INST|_IF)?\(")

# Reviewed exceptions: field and why its masks may hold something else.
EXCEPTIONS = {
    # A free text box whose own rule refuses every text that is no number.
    "E17CHFKurs": "the exchange rate's rule refuses what is no number",
}


def rows(path):
    with open(path, encoding="utf-8") as f:
        yield from csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE)


def registry_fields(root):
    fields = set()
    with open(root / "data" / "registry" / "fields.tsv", encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                fields.add(line.split("\t", 1)[0])
    return fields


def combo_lists(root):
    lists = {}
    for row in rows(root / "data" / "vareri" / "Combo.tsv"):
        lists.setdefault(row["ID"], []).append(row["Text"])
    return lists


def controls(root):
    by_field = {}
    for part in sorted((root / "data" / "vareri").glob("Controls*.tsv")):
        for row in rows(part):
            if row["Variable"]:
                by_field.setdefault(row["Variable"], []).append((part.name, row))
    return by_field


def calls(text, name):
    """The argument lists of every call of name in text, each split at its top-level commas."""
    for m in re.finditer(r"(?<![\w.])" + re.escape(name) + r"\(", text):
        depth, i, start, args = 1, m.end(), m.end(), []
        while i < len(text) and depth:
            c = text[i]
            if c in "([{":
                depth += 1
            elif c in ")]}":
                depth -= 1
            elif c == '"':
                i = text.index('"', i + 1)
            if depth == 1 and c == "," or depth == 0:
                args.append(text[start:i])
                start = i + 1
            i += 1
        yield text.count("\n", 0, m.start()) + 1, args


def named_fields(arg, fields):
    return [m.group(1) for m in re.finditer(r"(?:\.|\bZZZ_|\b)(\w+)\b", arg) if m.group(1) in fields]


def reads(root, fields):
    """(field, kind, where) for every field a reader reads."""
    found = []
    for folder, reader, kinds in READERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h", ".inc"):
                continue
            text = re.sub(r"//[^\n]*", "", path.read_text(encoding="utf-8"))
            for line, args in calls(text, reader):
                for pos, arg in enumerate(args):
                    kind = kinds if isinstance(kinds, str) else (kinds[pos] if pos < len(kinds) else None)
                    if kind is None:
                        continue
                    # A reader given an instance's value reads the field; given the number of
                    # a field's instances, it reads no value of it.
                    arg = re.sub(r"\.item\(([^()]*)\)", "", arg)
                    if re.search(r"\bGetMaskKeys\(|\bCount\(", arg):
                        continue
                    for field in named_fields(arg, fields)[:1]:
                        found.append((field, kind, f"{path.relative_to(root)}:{line} {reader}"))
    for path in sorted((root / "src" / "forms").rglob("*.cpp")):
        text = re.sub(r"//[^\n]*", "", path.read_text(encoding="utf-8"))
        for macro in ("FZ", "FZ_FELD", "FZ_INST", "FZ_IF"):
            for line, args in calls(text, macro):
                if len(args) >= 3 and args[2].strip() in ("Betrag", "BetragOhneNull"):
                    value = args[1]
                    if macro == "FZ":
                        value = re.sub(r"\.item\(([^()]*)\)", "", value)
                    for field in named_fields(value if macro != "FZ_IF" else args[1], fields)[:1]:
                        found.append((field, AMOUNT, f"{path.relative_to(root)}:{line} {macro}"))
    return found


def whole(text):
    return re.fullmatch(r"-?\d+", text or "") is not None


def refusal(kind, row, lists):
    """Why a control may produce a value that is not of the kind, or None."""
    ctype, vtype = row["ControlType"], row["ValidationType"]
    if row["WertFormel"] not in ("", "0"):
        return None   # computed, not typed
    if ctype in ("3", "5"):
        return None   # shows nothing of the field
    low = int(row["Min"]) if whole(row["Min"]) else None
    high = int(row["Max"]) if whole(row["Max"]) else None
    if ctype == "4":
        return None if kind in (AMOUNT, COUNT) else "a check box holds 0 or 1"
    if ctype == "2":
        texts = [t for t in lists.get(row["Combo"], []) if t]
        if row["NurWerteAusListe"] != "1":
            return "an editable combo box takes any text" if vtype != "3" else None
        if kind == MONTH and not all(whole(t) and 1 <= int(t) <= 12 for t in texts):
            return "a list entry that is no month number"
        if kind != MONTH and not all(whole(t) for t in texts):
            return "a list entry that is no number"
        return None
    if kind == AMOUNT:
        return None if vtype in ("3", "5") else f"validation type {vtype} takes other texts than numbers"
    if kind == MONTH:
        if vtype != "3":
            return f"validation type {vtype} takes other texts than whole numbers"
        if low is None or high is None or low < 0 or high > 12:
            return f"limits {row['Min'] or '-'} to {row['Max'] or '-'} let other numbers than months through"
        return None
    if kind == PERCENT:
        if vtype not in ("3", "5"):
            return f"validation type {vtype} takes other texts than numbers"
        if low is None or high is None or low < 0 or high > 100:
            return f"limits {row['Min'] or '-'} to {row['Max'] or '-'} let other numbers than percentages through"
        return None
    if kind == COUNT:
        if vtype != "3":
            return f"validation type {vtype} takes other texts than whole numbers"
        if low is None or low < 0:
            return "no lower limit of 0 or more"
        return None
    return None


def main():
    root = Path(sys.argv[1])
    fields = registry_fields(root)
    by_field = controls(root)
    lists = combo_lists(root)
    kinds = {}
    for field, kind, where in reads(root, fields):
        kinds.setdefault(field, {}).setdefault(kind, where)
        if field + "_1" in fields:
            kinds.setdefault(field + "_1", {}).setdefault(kind, where + " (second entry)")
    problems = []
    for field in sorted(kinds):
        if field in EXCEPTIONS:
            continue
        for kind, where in sorted(kinds[field].items()):
            for part, row in by_field.get(field, []):
                why = refusal(kind, row, lists)
                if why:
                    problems.append(f"{field} is read as {kind} ({where}), but its control on mask {row['Maske']} "
                                    f"({part}): {why}")
    unused = sorted(set(EXCEPTIONS) - set(kinds))
    for field in unused:
        problems.append(f"{field}: listed as an exception, but no reader reads it")
    for p in problems:
        print(p)
    print(f"{len(kinds)} fields read as amounts, months, percentages or counts; {len(problems)} problems")
    return 1 if problems or len(kinds) < 100 else 0


if __name__ == "__main__":
    sys.exit(main())
