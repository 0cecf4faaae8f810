#!/usr/bin/env python3
"""Generates the public members of the assessment engine and its tariff table.

    gen_members.py MEMBERS_TSV ACCESSORS_TSV TARIF_TSV SONSTIGE_TSV OUT_DIR

Writes
- OUT_DIR/BerechnungMembers.inc: the member declarations, included in the class body of
  clsBerechnung;
- OUT_DIR/BerechnungTable.cpp: the by-name table of the members (get and let of each, matched
  without regard to letter case) and of the values computed at every read (get only; each entry
  says whether its computation writes a member), and the reset of the results at the start of a
  run;
- OUT_DIR/TarifTabelle.inc: the bands of the income-tax tariff and of the tax on other payments
  of cross-border commuters.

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


ACCESSOR_TYPES = {"double": "Double", "bool": "Bool", "int16": "Int16", "variant": "Variant"}
# The readonly column: the kind of entry in the by-name table (clsBerechnung::EntryKind).
READONLY = {"yes": "PureAccessor", "no": "WritingAccessor"}


def read_accessors(path, members):
    accessors = []
    names = {m["name"].lower(): "members" for m in members}
    for lineno, (name, typ, group, readonly) in rows_of(path, ["name", "type", "group", "readonly"]):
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
        accessors.append(dict(name=name, type=typ, kind=READONLY[readonly]))
    return accessors


def read_tarif(path):
    bands = []
    open_seen = False
    last_limit = None
    for lineno, (band, upto, rate, source) in rows_of(path, ["band", "upto", "rate", "source"]):
        if not band.isdigit() or int(band) != len(bands) + 1:
            fail(f"{path}:{lineno}: bands must be numbered 1, 2, 3 … in order")
        try:
            r = float(rate)
        except ValueError:
            fail(f"{path}:{lineno}: rate {rate!r} is no number")
        if upto == "-":
            limit = None
            open_seen = True
        else:
            if open_seen:
                fail(f"{path}:{lineno}: a band with a limit after the open band")
            try:
                limit = float(upto)
            except ValueError:
                fail(f"{path}:{lineno}: limit {upto!r} is no number")
            if last_limit is not None and limit <= last_limit:
                fail(f"{path}:{lineno}: limits must rise")
            last_limit = limit
        if not source:
            fail(f"{path}:{lineno}: every band names its legal source")
        bands.append((limit, r, source))
    if not open_seen:
        fail(f"{path}: the last taxed band must be open")
    if len(bands) != 5:
        fail(f"{path}: the notice shows exactly five bands (ProgStufe1 … ProgStufe5)")
    return bands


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


def read_sonstige(path):
    bands = []
    last = None
    for lineno, (band, upto, pct, source) in rows_of(path, ["band", "upto", "percent", "source"]):
        if not band.isdigit() or int(band) != len(bands) + 1:
            fail(f"{path}:{lineno}: bands must be numbered 1, 2, 3 … in order")
        if bands and bands[-1][0] is None:
            fail(f"{path}:{lineno}: a band after the open band")
        try:
            p = float(pct)
            limit = None if upto == "-" else float(upto)
        except ValueError:
            fail(f"{path}:{lineno}: limit or percent is no number")
        if limit is not None and last is not None and limit <= last:
            fail(f"{path}:{lineno}: limits must rise")
        if limit is not None:
            last = limit
        if not source:
            fail(f"{path}:{lineno}: every band names its legal source")
        bands.append((limit, p, source))
    if not bands or bands[-1][0] is not None:
        fail(f"{path}: the last band must be open")
    return bands


def gen_tarif_inc(bands, sonstige):
    out = [HEADER.format(src="data/engine/tarif.tsv and data/engine/sonstige_bezuege.tsv")]
    out.append("inline constexpr std::array<TarifStufe, 5> Tarif2014{{\n")
    for limit, rate, source in bands:
        lim = "std::nullopt" if limit is None else repr(limit)
        out.append(f"    {{{lim}, {rate!r}}},   // {source}\n")
    out.append("}};\n\n")
    out.append(f"inline constexpr std::array<GrenzsatzStufe, {len(sonstige)}> SonstigeBezuegeGrenzgaenger2014{{{{\n")
    for limit, pct, source in sonstige:
        lim = "std::nullopt" if limit is None else repr(limit)
        out.append(f"    {{{lim}, {pct!r}}},   // {source}\n")
    out.append("}};\n")
    return "".join(out)


def main(argv):
    if len(argv) != 6:
        fail("usage: gen_members.py MEMBERS_TSV ACCESSORS_TSV TARIF_TSV SONSTIGE_TSV OUT_DIR")
    members = read_members(argv[1])
    accessors = read_accessors(argv[2], members)
    bands = read_tarif(argv[3])
    sonstige = read_sonstige(argv[4])
    out = Path(argv[5])
    out.mkdir(parents=True, exist_ok=True)
    write_if_changed(out / "BerechnungMembers.inc", gen_members_inc(members))
    write_if_changed(out / "BerechnungTable.cpp", gen_table_cpp(members, accessors))
    write_if_changed(out / "TarifTabelle.inc", gen_tarif_inc(bands, sonstige))


if __name__ == "__main__":
    main(sys.argv)
