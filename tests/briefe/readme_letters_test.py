#!/usr/bin/env python3
"""The README counts the sample letters as the menu shows them: all letters with a visible menu
item, the appeals among them and the requests to extend the deadline.
Usage: readme_letters_test.py REPO_ROOT
"""

import re
import sys
from pathlib import Path

NUMBERS = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6, "seven": 7, "eight": 8, "nine": 9,
           "ten": 10, "eleven": 11, "twelve": 12}


def source(root, name):
    found = sorted((root / "src").rglob(name))
    if len(found) != 1:
        sys.exit(f"FAIL: {name} found {len(found)} times below src/")
    return found[0].read_text(encoding="utf-8")


def main():
    root = Path(sys.argv[1])
    # The letter kinds with their menu item and parent menu caption.
    kinds = re.findall(r'\{"(Mb\w+)", "(Mnu_\w+)", "([^"]*)", "[^"]*", (?:true|false)\}', source(root, "Musterbrief.cpp"))
    # Every action with its visibility at load.
    visible = {m.group(1): m.group(2) == "true"
               for m in re.finditer(r'\{"(Mnu_\w+)", "[^"]*", "[^"]*", [^,]+, (true|false),', source(root, "Aktionen.cpp"))}
    missing = [item for _, item, _ in kinds if item not in visible]
    if not kinds or missing:
        print(f"FAIL: letters {len(kinds)}, menu items not found: {missing}")
        return 1
    shown = [(kind, parent) for kind, item, parent in kinds if visible[item]]
    expected = {
        "sample letters": len(shown),
        "appeals": sum(1 for _, parent in shown if parent == "Berufun&g"),
        "requests to extend": sum(1 for _, parent in shown if parent.startswith("&Fristverl")),
    }
    readme = " ".join((root / "README.md").read_text(encoding="utf-8").split())
    failed = 0
    for words, count in expected.items():
        m = re.search(r"(\w+) " + words, readme)
        said = NUMBERS.get(m.group(1)) if m else None
        if said != count:
            print(f"FAIL: the menu shows {count} {words}, the README says {m.group(1) if m else 'nothing'}")
            failed = 1
    print(f"{len(kinds)} letters, {len(shown)} in the menu: {expected}")
    return failed


if __name__ == "__main__":
    sys.exit(main())
