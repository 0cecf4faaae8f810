#!/usr/bin/env python3
"""Generates the public members of the assessment engine and its box accessors.

    gen_members.py MEMBERS_TSV ACCESSORS_TSV FIELDS_TSV OUT_DIR

Writes
- OUT_DIR/BerechnungMembers.inc: the member declarations, included in the class body of
  clsBerechnung;
- OUT_DIR/BerechnungTable.cpp: the by-name table of the members (get and let of each, matched
  without regard to letter case) and of the values computed at every read (get only; each entry
  says whether its computation writes a member), and the reset of the results at the start of a
  run.

The tables are checked strictly: a row that the generator does not understand stops the build
with the file and the line.
"""

import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True   # no cache files in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import tsvtable  # noqa: E402

TYPES = {
    # type of the table: its C++ type
    "double": "double",
    "bool": "bool",
    "text": "QString",
    "int16": "std::int16_t",
}
RESETS = {"run", "keep"}
NAME = re.compile(r"^[A-Za-z][A-Za-z0-9_]*$")


def fail(msg):
    sys.stderr.write(f"gen_members: {msg}\n")
    sys.exit(1)


def rows_of(path, columns):
    """The data rows of a tab-separated table after its header row, as (line number, cells)."""
    def report(lineno, msg):
        fail(f"{path}:{lineno}: {msg}" if lineno else f"{path}: {msg}")

    return tsvtable.read_rows(path, columns, report)


def initial_literal(path, lineno, typ, initial):
    if typ == "double":
        try:
            float(initial)
        except ValueError:
            fail(f"{path}:{lineno}: initial value {initial!r} is no number")
        return repr(float(initial))
    if typ == "int16":
        if not re.fullmatch(r"-?\d+", initial) or not -32768 <= int(initial) <= 32767:
            fail(f"{path}:{lineno}: initial value {initial!r} is no 16-bit whole number")
        return initial
    if typ == "bool":
        if initial not in ("True", "False"):
            fail(f"{path}:{lineno}: initial value {initial!r} is neither True nor False")
        return "true" if initial == "True" else "false"
    if not (initial.startswith('"') and initial.endswith('"') and len(initial) >= 2):
        fail(f"{path}:{lineno}: initial text {initial!r} must be quoted")
    inner = initial[1:-1]
    return "QString()" if inner == "" else f'QStringLiteral("{inner}")'


def read_members(path):
    members = []
    seen = {}
    for lineno, (name, typ, initial, reset, group, meaning) in rows_of(
        path, ["name", "type", "initial", "reset", "group", "meaning"]
    ):
        if not NAME.match(name):
            fail(f"{path}:{lineno}: {name!r} is no member name")
        if name.lower() in seen:
            fail(f"{path}:{lineno}: {name} repeats line {seen[name.lower()]} (names match without letter case)")
        seen[name.lower()] = lineno
        if typ not in TYPES:
            fail(f"{path}:{lineno}: unknown type {typ!r}")
        if reset not in RESETS:
            fail(f"{path}:{lineno}: unknown reset {reset!r}")
        if not group or not meaning:
            fail(f"{path}:{lineno}: group and meaning must not be empty")
        members.append(
            dict(name=name, type=typ, init=initial_literal(path, lineno, typ, initial), reset=reset, group=group,
                 meaning=meaning)
        )
    return members


ACCESSOR_TYPES = {"double": "Double", "bool": "Bool", "int16": "Int16", "variant": "Variant",
                  "childtext": "ChildText", "childperiod": "ChildPeriod"}
# The readonly column: the kind of entry in the by-name table (clsBerechnung::EntryKind).
READONLY = {"yes": "PureAccessor", "no": "WritingAccessor"}


# The forms of the `from` column: a value read from the registry of the open client. The terms
# are added and subtracted from left to right, as written.
#   field:NAME   a plain field as a number (an empty or non-numeric entry counts 0)
#   value:NAME   a computed field's value, computed at this read, as a number
#   number:NAME  a check box as a number (a ticked box is -1)
#   sum:NAME     the numbers of a repeatable field over the instances in the tree
#   e17:NAME     a field of the cross-border annex over its instances, in euros
#   flag:NAME    a check box as a flag (only alone, for a bool accessor)
#   filled:NAME  whether a plain field holds any entry (only alone, for a bool accessor)
#   none         0: a box that this year's return leaves empty
# "-" marks an accessor written by hand in src/engine.
TERMS = {
    # form: (field kinds allowed, C++ of the term, result type)
    "field": ({"plain"}, "V2D(f.{})", "double"),
    "value": ({"simple"}, "V2D(f.{}.Value())", "double"),
    "number": ({"check"}, "V2D(vb::Variant(f.{}))", "double"),
    "sum": ({"repeat", "multi"}, "Summe(f.{})", "double"),
    "e17": ({"repeat"}, "E17Summe(f.{})", "double"),
    "flag": ({"check"}, "f.{}", "bool"),
    "filled": ({"plain"}, "!vb::TextOf(f.{}).isEmpty()", "bool"),
}


def parse_from(path, lineno, name, typ, text, fields):
    """The C++ expression of a `from` entry, or None for "-"."""
    if text == "-":
        return None
    if text == "none":
        if typ != "double":
            fail(f"{path}:{lineno}: {name}: 'none' gives a number, not {typ}")
        return "0.0"
    tokens = text.split(" ")
    if len(tokens) % 2 == 0:
        fail(f"{path}:{lineno}: {name}: terms are joined by ' + ' or ' - '")
    parts = []
    for i, token in enumerate(tokens):
        if i % 2 == 1:
            if token not in ("+", "-"):
                fail(f"{path}:{lineno}: {name}: {token!r} joins no terms (use + or -)")
            parts.append(token)
            continue
        form, _, field = token.partition(":")
        if form not in TERMS or not field:
            fail(f"{path}:{lineno}: {name}: unknown term {token!r}")
        allowed, cpp, result = TERMS[form]
        if field not in fields:
            fail(f"{path}:{lineno}: {name}: unknown field {field!r}")
        if fields[field] not in allowed:
            fail(f"{path}:{lineno}: {name}: {field} is a {fields[field]} field, {form}: reads {' or '.join(sorted(allowed))}")
        if result != typ or (result == "bool" and len(tokens) > 1):
            fail(f"{path}:{lineno}: {name}: {form}: gives a {result} alone, the row is {typ}")
        parts.append(cpp.format(field))
    return " ".join(parts)


def read_accessors(path, members, fields):
    accessors = []
    names = {m["name"].lower(): "members" for m in members}
    for lineno, (name, typ, group, readonly, source) in rows_of(path, ["name", "type", "group", "readonly", "from"]):
        if not NAME.match(name):
            fail(f"{path}:{lineno}: {name!r} is no member name")
        if name.lower() in names:
            fail(f"{path}:{lineno}: {name} is already in the {names[name.lower()]} (names match without letter case)")
        names[name.lower()] = "accessors"
        if typ not in ACCESSOR_TYPES:
            fail(f"{path}:{lineno}: unknown type {typ!r}")
        if not group:
            fail(f"{path}:{lineno}: group must not be empty")
        if readonly not in READONLY:
            fail(f"{path}:{lineno}: readonly must be yes or no, not {readonly!r}")
        expr = parse_from(path, lineno, name, typ, source, fields)
        if expr is not None and readonly != "yes":
            fail(f"{path}:{lineno}: {name} only reads fields: readonly is yes")
        accessors.append(dict(name=name, type=typ, group=group, kind=READONLY[readonly], expr=expr))
    return accessors


HEADER = "// Generated by tools/engine/gen_members.py from {src} - edit that table.\n"


def write_if_changed(path, text):
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def gen_members_inc(members):
    out = [HEADER.format(src="data/engine/members.tsv")]
    group = None
    for m in members:
        if m["group"] != group:
            group = m["group"]
            out.append(f"\n    // {group}\n")
        out.append(f"    {TYPES[m['type']]} {m['name']} = {m['init']};   // {m['meaning']}\n")
    return "".join(out)


def gen_table_cpp(members, accessors):
    out = [HEADER.format(src="data/engine/members.tsv"), """
#include "clsBerechnung.h"

#include "Conversion.h"

namespace {

using Table = byname::NameTable<clsBerechnung>;
using Entry = Table::Entry;

// A member read as a plain value; a let converts as an assignment to a typed variable would
// (a text that is no number raises 13).
template <double clsBerechnung::*M>
vb::Variant GetDouble(clsBerechnung& self, const Entry&, byname::Args args)
{
    byname::RequireArgs(args, 0);
    return vb::Variant(self.*M);
}
template <double clsBerechnung::*M>
void LetDouble(clsBerechnung& self, const Entry&, byname::Args args)
{
    byname::RequireArgs(args, 1);
    self.*M = vb::CDbl(args[0]);
}
template <bool clsBerechnung::*M>
vb::Variant GetBool(clsBerechnung& self, const Entry&, byname::Args args)
{
    byname::RequireArgs(args, 0);
    return vb::Variant(self.*M);
}
template <bool clsBerechnung::*M>
void LetBool(clsBerechnung& self, const Entry&, byname::Args args)
{
    byname::RequireArgs(args, 1);
    self.*M = vb::CBool(args[0]);
}
template <QString clsBerechnung::*M>
vb::Variant GetText(clsBerechnung& self, const Entry&, byname::Args args)
{
    byname::RequireArgs(args, 0);
    return vb::Variant(self.*M);
}
template <QString clsBerechnung::*M>
void LetText(clsBerechnung& self, const Entry&, byname::Args args)
{
    byname::RequireArgs(args, 1);
    self.*M = vb::CStr(args[0]);
}
template <std::int16_t clsBerechnung::*M>
vb::Variant GetInt16(clsBerechnung& self, const Entry&, byname::Args args)
{
    byname::RequireArgs(args, 0);
    return vb::Variant::Integer(self.*M);
}
template <std::int16_t clsBerechnung::*M>
void LetInt16(clsBerechnung& self, const Entry&, byname::Args args)
{
    byname::RequireArgs(args, 1);
    self.*M = vb::CInt(args[0]);
}

// A value computed at every read; it cannot be written.
template <double (clsBerechnung::*F)()>
vb::Variant CallDouble(clsBerechnung& self, const Entry&, byname::Args args)
{
    byname::RequireArgs(args, 0);
    return vb::Variant((self.*F)());
}
template <bool (clsBerechnung::*F)()>
vb::Variant CallBool(clsBerechnung& self, const Entry&, byname::Args args)
{
    byname::RequireArgs(args, 0);
    return vb::Variant((self.*F)());
}
template <std::int16_t (clsBerechnung::*F)()>
vb::Variant CallInt16(clsBerechnung& self, const Entry&, byname::Args args)
{
    byname::RequireArgs(args, 0);
    return vb::Variant::Integer((self.*F)());
}
template <vb::Variant (clsBerechnung::*F)()>
vb::Variant CallVariant(clsBerechnung& self, const Entry&, byname::Args args)
{
    byname::RequireArgs(args, 0);
    return (self.*F)();
}
// A text about the n-th child with maintenance, the number as the one argument.
template <QString (clsBerechnung::*F)(std::int16_t)>
vb::Variant CallChildText(clsBerechnung& self, const Entry&, byname::Args args)
{
    byname::RequireArgs(args, 1);
    return vb::Variant((self.*F)(vb::CInt(args[0])));
}
// The same with the end of the period ("von", "bis") as an optional second argument.
template <QString (clsBerechnung::*F)(std::int16_t, const QString&)>
vb::Variant CallChildPeriod(clsBerechnung& self, const Entry&, byname::Args args)
{
    if (args.size() != 1)
        byname::RequireArgs(args, 2);
    return vb::Variant((self.*F)(vb::CInt(args[0]), args.size() == 2 ? vb::CStr(args[1]) : QString()));
}

constexpr int Member = static_cast<int>(clsBerechnung::EntryKind::Member);
constexpr int PureAccessor = static_cast<int>(clsBerechnung::EntryKind::PureAccessor);
constexpr int WritingAccessor = static_cast<int>(clsBerechnung::EntryKind::WritingAccessor);

Table BuildTable()
{
    Table t;
"""]
    suffix = {"double": "Double", "bool": "Bool", "text": "Text", "int16": "Int16"}
    for m in members:
        s = suffix[m["type"]]
        n = m["name"]
        out.append(
            f'    t.Add({{QStringLiteral("{n}"), &Get{s}<&clsBerechnung::{n}>, &Let{s}<&clsBerechnung::{n}>, Member}});\n'
        )
    for a in accessors:
        n = a["name"]
        out.append(
            f'    t.Add({{QStringLiteral("{n}"), &Call{ACCESSOR_TYPES[a["type"]]}<&clsBerechnung::{n}>, nullptr, {a["kind"]}}});\n'
        )
    out.append("""    return t;
}

}  // namespace

const byname::NameTable<clsBerechnung>& clsBerechnung::MemberTable()
{
    static const Table table = BuildTable();
    return table;
}

void clsBerechnung::ErgebnisseZuruecksetzen()
{
""")
    for m in members:
        if m["reset"] == "run":
            out.append(f"    {m['name']} = {m['init']};\n")
    out.append("}\n")
    return "".join(out)


CPP_TYPES = {"double": "double", "bool": "bool"}


def gen_felder_inc(accessors):
    out = [HEADER.format(src="data/engine/accessors.tsv"),
           "// The accessors read from the registry (column `from`), included in the class body.\n\npublic:\n"]
    group = None
    for a in accessors:
        if a["expr"] is None:
            continue
        if a["group"] != group:
            group = a["group"]
            out.append(f"    // {group}\n")
        out.append(f"    {CPP_TYPES[a['type']]} {a['name']}();\n")
    return "".join(out)


def gen_felder_cpp(accessors):
    out = [HEADER.format(src="data/engine/accessors.tsv"), """
// Each reads the engine's registry anew, so a value changed between two calls is seen
// at the second one. Nothing is rounded here; the run rounds where the law says so.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "clsEingabefelder.h"

"""]
    for a in accessors:
        if a["expr"] is None:
            continue
        reads = "    clsEingabefelder& f = Eingabe();\n" if "f." in a["expr"] else ""
        out.append(f"{CPP_TYPES[a['type']]} clsBerechnung::{a['name']}()\n{{\n{reads}"
                   f"    return {a['expr']};\n}}\n\n")
    return "".join(out).rstrip("\n") + "\n"


def main(argv):
    if len(argv) != 5:
        fail("usage: gen_members.py MEMBERS_TSV ACCESSORS_TSV FIELDS_TSV OUT_DIR")
    members = read_members(argv[1])
    accessors = read_accessors(argv[2], members, tsvtable.field_kinds(argv[3]))
    out = Path(argv[4])
    out.mkdir(parents=True, exist_ok=True)
    write_if_changed(out / "BerechnungMembers.inc", gen_members_inc(members))
    write_if_changed(out / "BerechnungTable.cpp", gen_table_cpp(members, accessors))
    write_if_changed(out / "BerechnungFelder.inc", gen_felder_inc(accessors))
    write_if_changed(out / "BerechnungFelder.cpp", gen_felder_cpp(accessors))


if __name__ == "__main__":
    main(sys.argv)
