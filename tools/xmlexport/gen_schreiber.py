#!/usr/bin/env python3
"""Generates the tables of the program's own writers (C++) from data/xmlexport: the AS30 tax
types (Abgabenarten.tsv), the U31 tax types (U31Abgabenarten.tsv), the L1 writer's element properties (L1Eigenschaften.tsv) with their
accessors, its state codes (L1Staaten.tsv) and professional groups (L1Berufsgruppen.tsv), and the
boxes the L1 export hands to the writer (L1Kaesten.tsv).

Usage: gen_schreiber.py DATA_DIR OUT_CPP OUT_H OUT_INC

OUT_H declares the L1 properties (an enum in document order), OUT_INC holds their Get and Let,
included inside the class. Refused, with file and line: an empty cell, a name that stands
twice, a code that is not all digits, an unknown group, type or form, a field name missing
where a form reports with it, a box that stands twice in its part, a property L1Eigenschaften.tsv
does not declare.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tsvtable import read_rows  # noqa: E402
from gen_xmlexport import cstr, fail_in  # noqa: E402


def abgabenarten(data_dir):
    path = os.path.join(data_dir, "Abgabenarten.tsv")
    fail = fail_in(path)
    seen = set()
    rows = []
    for lineno, (kurz, code) in read_rows(path, ("kurz", "code"), fail):
        if not kurz or not code:
            fail(lineno, "empty cell")
        if kurz in seen:
            fail(lineno, f"tax type {kurz} stands twice")
        if not code.isdigit():
            fail(lineno, f"code {code} is not all digits")
        seen.add(kurz)
        rows.append((kurz, code))
    return rows


def u31_abgabenarten(data_dir):
    path = os.path.join(data_dir, "U31Abgabenarten.tsv")
    fail = fail_in(path)
    seen = set()
    rows = []
    for lineno, (text, code, hinweis) in read_rows(path, ("text", "code", "hinweis"), fail):
        if not text or not code or not hinweis:
            fail(lineno, "empty cell")
        if text in seen:
            fail(lineno, f"tax type {text} stands twice")
        if not code.isdigit() or not 2 <= len(code) <= 3:
            fail(lineno, f"code {code} is not two or three digits")
        if hinweis not in ("-", "KA/KB"):
            fail(lineno, f"unknown note {hinweis}")
        seen.add(text)
        rows.append((text, code, hinweis != "-"))
    return rows


GROUPS = ("ALLGEMEINE_DATEN", "SONDERAUSGABEN", "WERBUNGSKOSTEN", "ALLGEMEIN", "BEHINDERUNG_STEUERPFLICHTIGER",
          "BEHINDERUNG_PARTNER", "FREIBETRAGSBESCHEID", "INTERNATIONAL")
XML_TYPES = ("-", "kz", "monat", "monattag")
FORMS = {
    "betrag": "Betrag", "betrag0": "BetragNull", "kennzeichen": "Kennzeichen", "passnr": "Passnr",
    "beruf": "Beruf", "monat": "Monat", "anzahl": "Anzahl", "prozent": "Prozent", "lohnzettel": "Lohnzettel",
    "staat": "Staat", "staatohnea": "StaatOhneA", "berufsgruppe": "Berufsgruppe", "zeitraum": "Zeitraum",
}
# The forms whose checks report on a field name of their own.
FORMS_WITH_FIELD = {"monat", "anzahl", "prozent", "lohnzettel", "staat", "staatohnea", "berufsgruppe", "beruf"}


def l1_properties(data_dir):
    path = os.path.join(data_dir, "L1Eigenschaften.tsv")
    fail = fail_in(path)
    seen = set()
    rows = []
    columns = ("eigenschaft", "element", "gruppe", "typ", "form", "feld")
    for lineno, cells in read_rows(path, columns, fail):
        name, element, group, typ, form, field = cells
        if not all(cells):
            fail(lineno, "empty cell")
        if not name.isidentifier() or not element.isidentifier():
            fail(lineno, f"{name} / {element} is no plain name")
        if name in seen:
            fail(lineno, f"property {name} stands twice")
        if group not in GROUPS:
            fail(lineno, f"unknown group {group}")
        if typ not in XML_TYPES:
            fail(lineno, f"unknown type {typ}")
        if form not in FORMS:
            fail(lineno, f"unknown form {form}")
        if form in FORMS_WITH_FIELD and field == "-":
            fail(lineno, f"the form {form} needs a field name")
        seen.add(name)
        rows.append((name, element, group, typ, form, field))
    return rows


BOX_PARTS = {"vor": "VorBerufsgruppen", "nach": "NachBerufsgruppen", "l1i": "L1i"}


def l1_boxes(data_dir, props):
    """The boxes of each part, in file order: (box, property)."""
    path = os.path.join(data_dir, "L1Kaesten.tsv")
    fail = fail_in(path)
    names = {p[0] for p in props}
    parts = {part: [] for part in BOX_PARTS}
    for lineno, (part, box, prop) in read_rows(path, ("teil", "kasten", "eigenschaft"), fail):
        if part not in BOX_PARTS:
            fail(lineno, f"unknown part {part}")
        if not box.isidentifier():
            fail(lineno, f"box {box} is no plain name")
        if prop not in names:
            fail(lineno, f"property {prop} is not declared in L1Eigenschaften.tsv")
        if any(b == box for b, _ in parts[part]):
            fail(lineno, f"box {box} stands twice in part {part}")
        parts[part].append((box, prop))
    return parts


def code_list(data_dir, name):
    path = os.path.join(data_dir, name)
    fail = fail_in(path)
    seen = []
    for lineno, (code,) in read_rows(path, ("kuerzel",), fail):
        if not code or code in seen:
            fail(lineno, f"empty or repeated code {code}")
        seen.append(code)
    return seen


def write_if_changed(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path) and open(path, encoding="utf-8").read() == text:
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    if len(sys.argv) != 5:
        sys.exit("usage: gen_schreiber.py DATA_DIR OUT_CPP OUT_H OUT_INC")
    data_dir, out_cpp, out_h, out_inc = sys.argv[1:]
    props = l1_properties(data_dir)
    source = ("data/xmlexport/Abgabenarten.tsv, U31Abgabenarten.tsv, L1Eigenschaften.tsv, L1Staaten.tsv, "
              "L1Berufsgruppen.tsv, L1Kaesten.tsv")
    lines = [
        f"// Generated by tools/xmlexport/gen_schreiber.py: edit {source}.",
        '#include "SchreiberTabellen.h"',
        '#include "L1Eigenschaften.h"',
        "",
        "namespace xmlexport {",
        "",
        "const std::vector<Abgabenart>& Abgabenarten()",
        "{",
        "    static const std::vector<Abgabenart> tabelle = {",
    ]
    for kurz, code in abgabenarten(data_dir):
        lines.append(f"        {{{cstr(kurz)}, {cstr(code)}}},")
    lines += ["    };", "    return tabelle;", "}", ""]
    lines += ["const std::vector<U31Abgabenart>& U31Abgabenarten()", "{",
              "    static const std::vector<U31Abgabenart> tabelle = {"]
    for text, code, hinweis in u31_abgabenarten(data_dir):
        lines.append(f"        {{{cstr(text)}, {cstr(code)}, {'true' if hinweis else 'false'}}},")
    lines += ["    };", "    return tabelle;", "}", ""]
    for func, name in (("L1Staaten", "L1Staaten.tsv"), ("L1Berufsgruppen", "L1Berufsgruppen.tsv")):
        codes = code_list(data_dir, name)
        lines += [f"const std::vector<const char*>& {func}()", "{",
                  "    static const std::vector<const char*> tabelle = {"]
        for i in range(0, len(codes), 12):
            lines.append("        " + " ".join(cstr(c) + "," for c in codes[i:i + 12]))
        lines += ["    };", "    return tabelle;", "}", ""]
    lines += ["}  // namespace xmlexport", "", "namespace l1 {", "",
              "const Zeile& Eigenschaft(Eig e)", "{",
              "    static const Zeile zeilen[] = {"]
    for name, element, group, typ, form, field in props:
        typ_text = "" if typ == "-" else typ
        field_text = "" if field == "-" else field
        lines.append(f"        {{{cstr(name)}, {cstr(element)}, {cstr(group)}, {cstr(typ_text)}, Form::{FORMS[form]}, "
                     f"{cstr(field_text)}}},")
    lines += ["    };", "    return zeilen[static_cast<int>(e)];", "}", ""]
    lines += ["const std::vector<Kasten>& Kaesten(Teil teil)", "{"]
    for part, boxes in l1_boxes(data_dir, props).items():
        lines.append(f"    static const std::vector<Kasten> {part} = {{")
        for box, prop in boxes:
            lines.append(f"        {{{cstr(box)}, Eig::{prop}}},")
        lines.append("    };")
    lines += ["    switch (teil) {"]
    for part, enum in BOX_PARTS.items():
        lines += [f"    case Teil::{enum}:", f"        return {part};"]
    lines += ["    }", "    return vor;", "}", "", "}  // namespace l1", ""]
    write_if_changed(out_cpp, "\n".join(lines))

    header = [
        f"// Generated by tools/xmlexport/gen_schreiber.py: edit data/xmlexport/L1Eigenschaften.tsv.",
        "#pragma once",
        "",
        "namespace l1 {",
        "",
        "// The L1 writer's element properties, in document order.",
        "enum class Eig : int {",
    ]
    header += [f"    {p[0]}," for p in props]
    header += [
        "};",
        f"inline constexpr int kAnzahl = {len(props)};",
        "",
        "enum class Form { " + ", ".join(FORMS.values()) + " };",
        "",
        "struct Zeile {",
        "    const char* Name;",
        "    const char* Element;",
        "    const char* Gruppe;",
        "    const char* Typ;     // the attribute \"type\"; \"\" none",
        "    l1::Form Form;",
        "    const char* Feld;    // UTF-8; \"\" none",
        "};",
        "const Zeile& Eigenschaft(Eig e);",
        "",
        "}  // namespace l1",
        "",
    ]
    write_if_changed(out_h, "\n".join(header))

    inc = ["// Generated by tools/xmlexport/gen_schreiber.py: edit data/xmlexport/L1Eigenschaften.tsv.",
           "// The Get and Let of every element property, inside the class clsL1XML."]
    for name, element, group, typ, form, field in props:
        inc.append(f"QString {name}() const {{ return Wert(l1::Eig::{name}); }}")
        if form != "zeitraum":
            inc.append(f"void {name}(const QString& s) {{ Setze(l1::Eig::{name}, s); }}")
    write_if_changed(out_inc, "\n".join(inc) + "\n")


if __name__ == "__main__":
    main()
