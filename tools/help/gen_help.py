#!/usr/bin/env python3
"""Builds the help folder html/ of the program folder: one page per mask of the mask database's
text sources (its caption, then each field's caption and help text under an anchor named by the
field's help number), the context map whcshdata.htm that ties help numbers to pages, and the
authored pages of data/help (the topic overview of the tax-law explanations gets the list of mask
pages in the tree's order; the start page gets its backup "home.html~"). The help text of a field
is the one data/help/Feldhilfe.*.tsv holds under its help number; a field without one shows its
tooltip text.

    gen_help.py VARERI_DIR HELP_DIR OUTPUT_DIR
"""

import glob
import html
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import tsvtable  # noqa: E402

# The authored pages and their help numbers; the overview receives the mask list.
AUTHORED = [("Erlaeuterungen", "8000", "steuerrecht.htm"), ("Programmhilfe", "99000", "programmhilfe.htm"),
            ("Musterbriefe", "99002", "musterbriefe.htm"), ("Voransicht", "99001", "formulare.htm")]
START_PAGE = "home.html"
FIELD_HELP = "Feldhilfe."   # data/help/Feldhilfe.<part>.tsv: HelpNr, Maske, Feld, Beschriftung, Text
OVERVIEW = "steuerrecht.htm"
MASK_LIST_MARK = "<!-- MASKENLISTE -->"


def fail_in(path):
    def fail(lineno, message):
        sys.exit(f"{path}:{lineno}: {message}")
    return fail


def read_table(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                columns = line.rstrip("\n").split("\t")
                break
        else:
            sys.exit(f"{path}: no header row")
    rows = tsvtable.read_rows(path, columns, fail_in(path))
    return [dict(zip(columns, cells)) for _, cells in rows]


def page_name(mask):
    return "maske_" + mask.lower() + ".htm"


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def page(title, body):
    return ("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
            f"<title>{html.escape(title)}</title>\n</head>\n<body>\n{body}</body>\n</html>\n")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    vareri, help_dir, out = sys.argv[1:]
    masks = read_table(os.path.join(vareri, "Explorerliste.tsv"))
    controls = []
    for path in sorted(glob.glob(os.path.join(vareri, "Controls*.tsv"))):
        controls.extend(read_table(path))
    os.makedirs(out, exist_ok=True)

    field_help = {}
    for path in sorted(glob.glob(os.path.join(help_dir, FIELD_HELP + "*.tsv"))):
        for row in read_table(path):
            if row["HelpNr"] in field_help:
                sys.exit(f"{path}: help number {row['HelpNr']} twice")
            field_help[row["HelpNr"]] = row

    by_index = {m["Index"]: m for m in masks}
    fields_of = {}
    for c in controls:
        if c["Maske"] not in by_index:
            sys.exit(f"Controls: mask index {c['Maske']} is not in Explorerliste")
        fields_of.setdefault(c["Maske"], []).append(c)

    entries = []  # (map name, help number, page)
    seen = set()

    def add(name, number, target):
        if number and number != "0" and number not in seen:
            seen.add(number)
            entries.append((name, number, target))

    for name, number, target in AUTHORED:
        if not os.path.isfile(os.path.join(help_dir, target)):
            sys.exit(f"{help_dir}: the authored page {target} is missing")
        add(name, number, target)

    listed = []
    for m in masks:
        if not m["HelpNr"] or m["HelpNr"] == "0":
            continue
        target = page_name(m["Name"])
        body = [f"<h2>{html.escape(m['Caption'])}</h2>\n"]
        rows = sorted(fields_of.get(m["Index"], []), key=lambda c: int(c["TabIndex"] or 0))
        for c in rows:
            # Input fields and check boxes; frames and information texts have no help of their own.
            if c["ControlType"] not in ("1", "2", "4"):
                continue
            authored = field_help.get(c["HELPNRC"], {})
            label = c["ControlLabel"].strip().rstrip(":") or authored.get("Beschriftung", "").strip()
            if not label:
                continue
            text = authored.get("Text", "").strip() or c["BubbleHelp"].strip()
            anchor = f"<a name=\"h{c['HELPNRC']}\"></a>" if c["HELPNRC"] else ""
            body.append(f"<h3>{anchor}{html.escape(label)}</h3>\n")
            if text:
                body.append(f"<p>{html.escape(text)}</p>\n")
            add(c["Variable"], c["HELPNRC"], f"{target}#h{c['HELPNRC']}")
        body.append(f"<p><a href=\"{OVERVIEW}\">Übersicht der Erläuterungen</a> · "
                    f"<a href=\"programmhilfe.htm\">Programmhilfe</a></p>\n")
        write(os.path.join(out, target), page(m["Caption"], "".join(body)))
        add(m["Name"], m["HelpNr"], target)
        listed.append((int(m["Level"] or 0), m["Caption"], target))

    for name in os.listdir(help_dir):
        source = os.path.join(help_dir, name)
        if not os.path.isfile(source) or name.startswith(FIELD_HELP):
            continue
        if name == OVERVIEW:
            with open(source, encoding="utf-8") as f:
                text = f.read()
            if MASK_LIST_MARK not in text:
                sys.exit(f"{source}: the mark {MASK_LIST_MARK} is missing")
            items = "".join(
                f"<li style=\"margin-left:{level * 16}px\"><a href=\"{t}\">{html.escape(c)}</a></li>\n"
                for level, c, t in listed)
            write(os.path.join(out, name), text.replace(MASK_LIST_MARK, f"<ul>\n{items}</ul>"))
        else:
            shutil.copyfile(source, os.path.join(out, name))
            if name == START_PAGE:
                # The start page's backup, from which the start page comes back when a content
                # update of the pages lost it.
                shutil.copyfile(source, os.path.join(out, name + "~"))

    # The map in the form the help compiler writes, one statement a line.
    lines = ["<html><head><script type=\"text/javascript\">"]
    lines += [f"SetCsh({i},\"{n}\",{num},\"{t}\");" for i, (n, num, t) in enumerate(entries)]
    lines += ["</script></head><body></body></html>", ""]
    write(os.path.join(out, "whcshdata.htm"), "\r\n".join(lines))


if __name__ == "__main__":
    main()
