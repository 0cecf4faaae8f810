#!/usr/bin/env python3
"""Generates the export library's element tables (C++) and one XML schema per return from the
tables in data/xmlexport.

Usage: gen_xmlexport.py DATA_DIR OUT_CPP SCHEMA_DIR
(the parts of the sub-forms go to Abschnitte.h beside OUT_CPP)

Formulare.tsv names the returns, their sub-forms in document order and each sub-form's table; a
sub-form table holds its elements in call order (a row per call, so an element the callers pass
twice stands twice); a sub-form of several codes ("A|B") has the required attribute "art" that
names the code of an instance. An element "Bet{p}X" is a partner's element whose number the caller sets:
its box names the partner's slot ("Bet1X" or "XBet1", slot 1 to 4), and the element stands for
the partners p = slot, slot + 4, ... up to 40. Refused, with file and line: an unknown value type,
a text, number or code without a length, a length on another type, an element that repeats
without the rule "gleich" or with another type, a rule "summe" on no amount, a partner element
whose box names no slot, an XML name that is no plain name, a table that two sub-forms share.

Abschnitte.tsv names the parts in which the export runs send each sub-form's rows (numbers von to
bis); the runs send parts, never numbers of their own. Refused: a row of a sub-form that lies in
no part of it (it would never be sent) or in two (it would go twice), a part of an unknown
sub-form or with a name that is no C++ name, von after bis, a part named twice in a return.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from tsvtable import read_rows  # noqa: E402

FORM_COLUMNS = ("formular", "unterformular", "xmlname", "tabelle")
SECTION_COLUMNS = ("formular", "unterformular", "abschnitt", "von", "bis")
ELEMENT_COLUMNS = ("nr", "element", "kasten", "umwandlung", "bedingung", "typ", "laenge", "wiederholung")
TYPES = {
    "betrag": "Betrag",
    "betrag0": "Betrag0",
    "kennzeichen": "Kennzeichen",
    "datum": "Datum",
    "tagmonat": "TagMonat",
    "zahl": "Zahl",
    "text": "Text",
    "code": "Code",
    "prozent": "Prozent",
    "aktenzeichen": "Aktenzeichen",
}
NEEDS_LENGTH = {"zahl", "text", "code"}
CONVERSIONS = {"-", "finanzamtskuerzel", "zeitraum", "e1kv", "landescode", "landesname", "datumddmmyyyy",
               "datumausziffern"}
RULES = {"-", "gleich", "summe"}
PARTNER = re.compile(r"^Bet\{p\}([A-Za-z0-9_]+)$")
SLOT = re.compile(r"Bet([1-4])(?![0-9])")
PARTNERS = 40
CONDITIONS = {"-", "kindtest", "kind", "pauschalen"}
# "code=X": the row goes out under the sub-form code X instead of the table's.
CODE_CONDITION = re.compile(r"^code=[A-Za-z0-9+-]+$")
XML_NAME = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")


def fail_in(path):
    def fail(lineno, message):
        sys.exit(f"{path}:{lineno}: {message}")
    return fail


def cstr(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def read_tables(data_dir):
    forms_path = os.path.join(data_dir, "Formulare.tsv")
    fail = fail_in(forms_path)
    subforms = []
    seen_codes, seen_tables = set(), set()
    for lineno, (form, code, xmlname, table) in read_rows(forms_path, FORM_COLUMNS, fail):
        if not XML_NAME.match(xmlname):
            fail(lineno, f"{xmlname} is no XML name")
        for c in code.split("|"):
            key = (form, c.upper())
            if key in seen_codes:
                fail(lineno, f"sub-form {c} of {form} twice")
            seen_codes.add(key)
        rows = []
        for t in table.split("+"):
            if t in seen_tables:
                fail(lineno, f"table {t} named twice")
            seen_tables.add(t)
            rows += read_elements(os.path.join(data_dir, t))
        subforms.append({"form": form, "code": code, "xml": xmlname, "table": table, "rows": rows})
    return subforms


def read_elements(path):
    fail = fail_in(path)
    rows, first = [], {}
    for lineno, cells in read_rows(path, ELEMENT_COLUMNS, fail):
        nr, element, box, conv, cond, typ, length, rule = cells
        if not nr.isdigit():
            fail(lineno, f"number {nr} is no whole number")
        if not XML_NAME.match(element.replace("{p}", "1")):
            fail(lineno, f"{element} is no XML name")
        if typ not in TYPES:
            fail(lineno, f"unknown value type {typ}")
        if conv not in CONVERSIONS:
            fail(lineno, f"unknown conversion {conv}")
        if cond not in CONDITIONS and not CODE_CONDITION.match(cond):
            fail(lineno, f"unknown condition {cond}")
        if typ in NEEDS_LENGTH:
            if not length.isdigit() or int(length) < 1:
                fail(lineno, f"type {typ} needs a length")
        elif length != "-":
            fail(lineno, f"type {typ} takes no length")
        if rule not in RULES:
            fail(lineno, f"unknown repeat rule {rule}")
        if rule == "summe" and typ not in ("betrag", "betrag0"):
            fail(lineno, "the rule summe needs an amount")
        slot = 0
        partner = PARTNER.match(element)
        if partner:
            m = SLOT.search(box)
            if not m:
                fail(lineno, f"box {box} names no partner slot")
            slot = int(m.group(1))
        row = {"nr": int(nr), "element": element, "box": box, "conv": conv,
               "cond": "" if cond == "-" else cond, "typ": typ,
               "length": int(length) if length.isdigit() else 0, "same": rule == "gleich",
               "sum": rule == "summe", "slot": slot, "file": os.path.basename(path), "line": lineno}
        key = (element, slot)
        if key in first:
            other = first[key]
            if not (row["same"] and other["same"]):
                fail(lineno, f"{element} repeats without the rule gleich")
            if (typ, row["length"]) != (other["typ"], other["length"]):
                fail(lineno, f"{element} repeats with another type or length")
        else:
            first[key] = row
        rows.append(row)
    return rows


def find_subform(subforms, form, code):
    for s in subforms:
        if s["form"] == form and code.upper() in (c.upper() for c in s["code"].split("|")):
            return s
    return None


def read_sections(data_dir, subforms):
    """The parts of Abschnitte.tsv, each checked; every row of every sub-form in exactly one."""
    path = os.path.join(data_dir, "Abschnitte.tsv")
    fail = fail_in(path)
    sections, names = [], set()
    for lineno, (form, code, name, von, bis) in read_rows(path, SECTION_COLUMNS, fail):
        subform = find_subform(subforms, form, code)
        if subform is None:
            fail(lineno, f"no sub-form {code} of {form} in Formulare.tsv")
        if not XML_NAME.match(name):
            fail(lineno, f"{name} is no name for the runs' code")
        if (form, name) in names:
            fail(lineno, f"part {name} of {form} twice")
        names.add((form, name))
        if not von.isdigit() or not bis.isdigit() or int(von) > int(bis):
            fail(lineno, f"{von} to {bis} is no range of row numbers")
        sections.append({"form": form, "code": code, "name": name, "von": int(von), "bis": int(bis),
                         "subform": subform})
    for s in subforms:
        own = [p for p in sections if p["subform"] is s]
        for r in s["rows"]:
            inside = [p["name"] for p in own if p["von"] <= r["nr"] <= p["bis"]]
            where = f"{os.path.join(data_dir, r['file'])}:{r['line']}: row {r['nr']} ({r['element']}) of {s['form']} {s['code']}"
            if not inside:
                sys.exit(f"{where} lies in no part of Abschnitte.tsv: no run would send it")
            if len(inside) > 1:
                sys.exit(f"{where} lies in the parts {' and '.join(inside)}: it would go twice")
    return sections


def write_sections(sections, out_h):
    lines = ["// Generated by tools/xmlexport/gen_xmlexport.py from data/xmlexport/Abschnitte.tsv: edit that table.",
             "#pragma once", "", '#include "Elementtabellen.h"', "", "namespace xmlexport::abschnitt {", ""]
    for p in sections:
        lines.append(f"inline constexpr Abschnitt {p['form']}_{p['name']}{{{cstr(p['form'])}, {cstr(p['code'])}, "
                     f"{p['von']}, {p['bis']}}};")
    lines += ["", "}  // namespace xmlexport::abschnitt"]
    write_if_changed(out_h, "\n".join(lines) + "\n")


def write_cpp(subforms, out_cpp):
    lines = ["// Generated by tools/xmlexport/gen_xmlexport.py from data/xmlexport: edit those tables.",
             '#include "Elementtabellen.h"', "", "namespace xmlexport {", "namespace {", ""]
    for i, s in enumerate(subforms):
        lines.append(f"// {s['table']}")
        lines.append(f"const ElementZeile kTabelle{i}[] = {{")
        for r in s["rows"]:
            lines.append(f"    {{{r['nr']}, {cstr(r['element'])}, {cstr(r['box'])}, {cstr(r['conv'] if r['conv'] != '-' else '')}, "
                         f"{cstr(r['cond'])}, Werttyp::{TYPES[r['typ']]}, {r['length']}, {'true' if r['same'] else 'false'}, "
                         f"{'true' if r['sum'] else 'false'}, {r['slot']}}},")
        lines.append("};")
        lines.append("")
    lines.append("}  // namespace")
    lines.append("")
    lines.append("const std::vector<Unterformular>& Unterformulare()")
    lines.append("{")
    lines.append("    static const std::vector<Unterformular> tabellen = {")
    for i, s in enumerate(subforms):
        lines.append(f"        {{{cstr(s['form'])}, {cstr(s['code'])}, {cstr(s['xml'])}, {cstr(s['table'])}, kTabelle{i}}},")
    lines.append("    };")
    lines.append("    return tabellen;")
    lines.append("}")
    lines.append("")
    lines.append("}  // namespace xmlexport")
    write_if_changed(out_cpp, "\n".join(lines) + "\n")


def simple_type(r):
    typ, n = r["typ"], r["length"]
    if typ == "zahl":
        return f'<xs:simpleType><xs:restriction base="xs:string"><xs:pattern value="-?[0-9]+"/><xs:maxLength value="{n}"/></xs:restriction></xs:simpleType>'
    if typ == "text":
        return f'<xs:simpleType><xs:restriction base="xs:string"><xs:minLength value="1"/><xs:maxLength value="{n}"/></xs:restriction></xs:simpleType>'
    if typ == "code":
        return f'<xs:simpleType><xs:restriction base="xs:string"><xs:pattern value="[0-9A-Za-z]+"/><xs:maxLength value="{n}"/></xs:restriction></xs:simpleType>'
    return None


NAMED = {"betrag": "betrag", "betrag0": "betrag", "kennzeichen": "kennzeichen", "datum": "datum",
         "tagmonat": "tagmonat", "prozent": "prozent", "aktenzeichen": "aktenzeichen"}


def element_names(r):
    """The element names a row stands for: itself, or a partner element's names of its slot."""
    if not r["slot"]:
        return [r["element"]]
    return [r["element"].replace("{p}", str(p)) for p in range(r["slot"], PARTNERS + 1, 4)]

def typed(name, base, value):
    """A value type whose elements carry the attribute type="value" for the portal."""
    return (f'\t<xs:complexType name="{name}">\n\t\t<xs:simpleContent>\n\t\t\t<xs:extension base="{base}">\n'
            f'\t\t\t\t<xs:attribute name="type" type="xs:string" fixed="{value}" use="required"/>\n'
            f'\t\t\t</xs:extension>\n\t\t</xs:simpleContent>\n\t</xs:complexType>\n')


MIT_TYP = [typed("betrag", "betragWert", "kz"), typed("datum", "xs:date", "datum"), typed("uhrzeit", "xs:time", "uhrzeit")]

COMMON_TYPES = """\t<xs:simpleType name="betragWert">
\t\t<xs:restriction base="xs:string">
\t\t\t<xs:pattern value="-?[0-9]{1,13}\\.[0-9]{2}"/>
\t\t</xs:restriction>
\t</xs:simpleType>
""" + "".join(MIT_TYP) + """\t<xs:simpleType name="kennzeichen">
\t\t<xs:restriction base="xs:string">
\t\t\t<xs:enumeration value="J"/>
\t\t</xs:restriction>
\t</xs:simpleType>
\t<xs:simpleType name="tagmonat">
\t\t<xs:restriction base="xs:string">
\t\t\t<xs:pattern value="(0[1-9]|[12][0-9]|3[01])\\.(0[1-9]|1[0-2])\\."/>
\t\t</xs:restriction>
\t</xs:simpleType>
\t<xs:simpleType name="aktenzeichen">
\t\t<xs:restriction base="xs:string">
\t\t\t<xs:pattern value="[0-9]{2} [0-9]{3}-[0-9]-[0-9]{4}/[0-9]"/>
\t\t</xs:restriction>
\t</xs:simpleType>
\t<xs:simpleType name="prozent">
\t\t<xs:restriction base="xs:string">
\t\t\t<xs:pattern value="100\\.00|[0-9]{1,2}\\.[0-9]{2}"/>
\t\t</xs:restriction>
\t</xs:simpleType>
\t<xs:simpleType name="ziffern9">
\t\t<xs:restriction base="xs:string">
\t\t\t<xs:pattern value="[0-9]{9}"/>
\t\t</xs:restriction>
\t</xs:simpleType>
\t<xs:simpleType name="index">
\t\t<xs:restriction base="xs:int">
\t\t\t<xs:minInclusive value="0"/>
\t\t</xs:restriction>
\t</xs:simpleType>
"""


def xml_attr(text):
    return text.replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;")


def write_xsd(form, subforms, path):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f"<!-- Generated by tools/xmlexport/gen_xmlexport.py from data/xmlexport: the return {form}. -->",
           '<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" elementFormDefault="qualified">']
    out.append(COMMON_TYPES.rstrip("\n"))
    out.append("""\t<xs:element name="ERKLAERUNGS_UEBERMITTLUNG">
\t\t<xs:complexType>
\t\t\t<xs:sequence>
\t\t\t\t<xs:element name="INFO_DATEN">
\t\t\t\t\t<xs:complexType>
\t\t\t\t\t\t<xs:sequence>
\t\t\t\t\t\t\t<xs:element name="ART_IDENTIFIKATIONSBEGRIFF" type="xs:string" fixed="FASTNR"/>
\t\t\t\t\t\t\t<xs:element name="IDENTIFIKATIONSBEGRIFF" type="ziffern9" minOccurs="0"/>
\t\t\t\t\t\t\t<xs:element name="PAKET_NR" type="xs:positiveInteger"/>
\t\t\t\t\t\t\t<xs:element name="DATUM_ERSTELLUNG" type="datum"/>
\t\t\t\t\t\t\t<xs:element name="UHRZEIT_ERSTELLUNG" type="uhrzeit"/>
\t\t\t\t\t\t\t<xs:element name="ANZAHL_ERKLAERUNGEN" type="xs:positiveInteger"/>
\t\t\t\t\t\t</xs:sequence>
\t\t\t\t\t</xs:complexType>
\t\t\t\t</xs:element>
\t\t\t\t<xs:element name="ERKLAERUNG">
\t\t\t\t\t<xs:complexType>
\t\t\t\t\t\t<xs:sequence>
\t\t\t\t\t\t\t<xs:element name="SATZNR" type="xs:positiveInteger"/>
\t\t\t\t\t\t\t<xs:element name="ALLGEMEINE_DATEN">
\t\t\t\t\t\t\t\t<xs:complexType>
\t\t\t\t\t\t\t\t\t<xs:sequence>""")
    out.append(f'\t\t\t\t\t\t\t\t\t\t<xs:element name="ANBRINGEN" type="xs:string" fixed="{form}"/>')
    out.append("""\t\t\t\t\t\t\t\t\t\t<xs:element name="ZR" type="xs:gYear"/>
\t\t\t\t\t\t\t\t\t\t<xs:element name="FASTNR" type="ziffern9" minOccurs="0"/>
\t\t\t\t\t\t\t\t\t</xs:sequence>
\t\t\t\t\t\t\t\t</xs:complexType>
\t\t\t\t\t\t\t</xs:element>""")
    for s in subforms:
        out.append(f'\t\t\t\t\t\t\t<xs:element name="{s["xml"]}" minOccurs="0" maxOccurs="unbounded">')
        # A sub-form with partner rows lets its elements come in any order: its rows stand for
        # ten partners each, and libxml2 takes seconds to compile a sequence of a thousand optional
        # elements (E6B: 7 s) and some 80 ms to check a document against them as an xs:all. The
        # writer keeps the table's order and writes each element once all the same.
        partner = any(r["slot"] for r in s["rows"])
        group = '<xs:choice minOccurs="0" maxOccurs="unbounded">' if partner else "<xs:sequence>"
        out.append("\t\t\t\t\t\t\t\t<xs:complexType>")
        out.append(f"\t\t\t\t\t\t\t\t\t{group}")
        done = set()
        for r in s["rows"]:
            for name in element_names(r):
                if name in done:
                    continue
                done.add(name)
                inline = simple_type(r)
                if inline:
                    out.append(f'\t\t\t\t\t\t\t\t\t\t<xs:element name="{name}" minOccurs="0">{inline}</xs:element>')
                else:
                    out.append(f'\t\t\t\t\t\t\t\t\t\t<xs:element name="{name}" type="{NAMED[r["typ"]]}" minOccurs="0"/>')
        out.append("\t\t\t\t\t\t\t\t\t</xs:choice>" if partner else "\t\t\t\t\t\t\t\t\t</xs:sequence>")
        out.append('\t\t\t\t\t\t\t\t\t<xs:attribute name="index" type="index" use="required"/>')
        kinds = s["code"].split("|")
        if len(kinds) > 1:
            # One element name for several kinds (the E6a of a trade, an agricultural or a
            # self-employment partnership): the kind is part of the instance's identity.
            out.append('\t\t\t\t\t\t\t\t\t<xs:attribute name="art" use="required">')
            out.append('\t\t\t\t\t\t\t\t\t\t<xs:simpleType><xs:restriction base="xs:string">'
                       + "".join(f'<xs:enumeration value="{xml_attr(k)}"/>' for k in kinds)
                       + '</xs:restriction></xs:simpleType>')
            out.append('\t\t\t\t\t\t\t\t\t</xs:attribute>')
        out.append("\t\t\t\t\t\t\t\t</xs:complexType>")
        out.append("\t\t\t\t\t\t\t</xs:element>")
    out.append("""\t\t\t\t\t\t</xs:sequence>""")
    out.append(f'\t\t\t\t\t\t<xs:attribute name="art" type="xs:string" fixed="{form}" use="required"/>')
    out.append("""\t\t\t\t\t</xs:complexType>
\t\t\t\t</xs:element>
\t\t\t</xs:sequence>
\t\t</xs:complexType>
\t</xs:element>
</xs:schema>""")
    write_if_changed(path, "\n".join(out) + "\n")


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    data_dir, out_cpp, schema_dir = argv[1:]
    subforms = read_tables(data_dir)
    sections = read_sections(data_dir, subforms)
    os.makedirs(os.path.dirname(out_cpp), exist_ok=True)
    os.makedirs(schema_dir, exist_ok=True)
    write_cpp(subforms, out_cpp)
    write_sections(sections, os.path.join(os.path.dirname(out_cpp), "Abschnitte.h"))
    forms = []
    for s in subforms:
        if s["form"] not in forms:
            forms.append(s["form"])
    for form in forms:
        write_xsd(form, [s for s in subforms if s["form"] == form], os.path.join(schema_dir, form + ".xsd"))


if __name__ == "__main__":
    main(sys.argv)
