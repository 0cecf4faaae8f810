#!/usr/bin/env python3
"""Builds an SQLite database file of the program (the mask database "vareri.dll", and in the
same way "mfaurrlo.dll", "bts.dll" and "rire.dll") from reviewable text sources:

    SCHEMA      an SQL file with the CREATE TABLE statements (schema.sql)
    SOURCE_DIR  the files of each table, named after the table: <Table>.tsv, and, for a table
                that several people author side by side, further parts <Table>.<part>.tsv
                (Controls.10-personal.tsv); a table may also consist of parts only

A table's files are read as one: <Table>.tsv first, then its parts in the order of their names,
each with the same header line. Later source folders may follow; a table with files in a later
folder takes only those, all files of that table in earlier folders are dropped (a test variant
then holds only the tables it changes).

The format of a table file (see README.md beside this script):
  - UTF-8, lines end with LF, fields separated by TAB;
  - the first line names the columns (any subset of the table's columns, any order);
  - every further line is one row with exactly as many fields as the header;
  - an empty field is NULL; the field "" (two double quotes) is the empty text;
  - in a field, \\t, \\n, \\r and \\\\ stand for TAB, LF, CR and one backslash; any other
    backslash is an error;
  - INTEGER columns take whole numbers, REAL columns decimal numbers with a point, BOOLEAN
    columns 0 or 1, TEXT columns any text.

The builder is strict: an unknown table or column, a wrong number of fields, a value that does
not fit its column and a missing value where the schema forbids NULL stop the build with the
file and line. So does a tax office's address line without its public source, where the schema
has the offices' table Finanzamtsanschriften beside Combo (check_office_addresses). The output is written to a temporary file first and renamed at the end, so a
failed build never leaves a half-written database behind.
"""

import argparse
import os
import re
import sqlite3
import sys
import tempfile

INT_RE = re.compile(r"^[+-]?[0-9]+$")
REAL_RE = re.compile(r"^[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?$")
ESCAPES = {"t": "\t", "n": "\n", "r": "\r", "\\": "\\"}


class BuildError(Exception):
    def __init__(self, where, message):
        super().__init__(f"{where}: {message}")


class Column:
    def __init__(self, name, declared, notnull, default):
        self.name = name
        self.notnull = bool(notnull)
        self.has_default = default is not None
        t = (declared or "").upper()
        if t in ("BOOLEAN", "BOOL", "YESNO"):
            self.kind = "bool"
        elif "INT" in t:
            self.kind = "int"
        elif any(k in t for k in ("REAL", "DOUBLE", "FLOAT", "NUMERIC", "DECIMAL")):
            self.kind = "real"
        elif any(k in t for k in ("TEXT", "CHAR", "CLOB")):
            self.kind = "text"
        else:
            self.kind = None
            self.declared = declared


def read_schema(path):
    """The tables of the schema: {table: {column_lower: Column}} plus the schema text."""
    try:
        with open(path, encoding="utf-8") as f:
            sql = f.read()
    except (OSError, UnicodeDecodeError) as e:
        raise BuildError(path, f"cannot read the schema: {e}")
    db = sqlite3.connect(":memory:")
    try:
        db.executescript(sql)
    except sqlite3.Error as e:
        raise BuildError(path, f"invalid schema: {e}")
    tables = {}
    for (name,) in db.execute(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid"
    ):
        columns = {}
        for _cid, col, declared, notnull, default, _pk in db.execute(f'PRAGMA table_info("{name}")'):
            c = Column(col, declared, notnull, default)
            if c.kind is None:
                raise BuildError(path, f"table {name}, column {col}: unsupported type {declared!r}")
            columns[col.lower()] = c
        tables[name] = columns
    db.close()
    if not tables:
        raise BuildError(path, "the schema defines no table")
    return sql, tables


def find_sources(dirs, tables):
    """{table: [path, ...]}: the table's files in reading order, later folders replacing earlier ones."""
    by_lower = {t.lower(): t for t in tables}
    sources = {}
    for d in dirs:
        if not os.path.isdir(d):
            raise BuildError(d, "no such source folder")
        found = {}
        for entry in os.listdir(d):
            if not entry.endswith(".tsv"):
                continue
            path = os.path.join(d, entry)
            stem = entry[: -len(".tsv")]
            name, dot, part = stem.partition(".")
            table = by_lower.get(name.lower())
            if table is None:
                raise BuildError(path, f"unknown table {name!r} (not in the schema)")
            if table != name:
                raise BuildError(path, f"the file must be named {table}{dot}{part}.tsv")
            if dot and not part.strip():
                raise BuildError(path, f"the part name is missing (use {table}.<part>.tsv)")
            # Sorting by the name without ".tsv" puts <Table>.tsv before its parts.
            found.setdefault(table, []).append((stem, path))
        for table, files in found.items():
            sources[table] = [path for _stem, path in sorted(files)]
    missing = [t for t in tables if t not in sources]
    if missing:
        raise BuildError(dirs[0], "no source file for the table(s) " + ", ".join(missing))
    return sources


def read_parts(paths, table, columns):
    """The columns of the table's header and its rows as (path, line number, values), the files one
    after the other. Every part must repeat the first file's header exactly."""
    names = None
    rows = []
    for path in paths:
        header, file_rows = read_table(path, table, columns)
        if names is None:
            names, first = header, path
        elif header != names:
            raise BuildError(
                f"{path}:1",
                f"the header differs from that of {os.path.basename(first)} "
                f"({' '.join(c.name for c in names)})",
            )
        rows.extend((path, number, values) for number, values in file_rows)
    return names, rows


def unescape(text, where):
    if text == '""':
        return ""
    if "\\" not in text:
        return text
    out = []
    i = 0
    while i < len(text):
        ch = text[i]
        if ch == "\\":
            if i + 1 >= len(text) or text[i + 1] not in ESCAPES:
                raise BuildError(where, f"unknown escape {text[i:i + 2]!r} (use \\\\ for a backslash)")
            out.append(ESCAPES[text[i + 1]])
            i += 2
        else:
            out.append(ch)
            i += 1
    return "".join(out)


def convert(field, column, where):
    if field == "":
        if column.notnull:
            raise BuildError(where, f"column {column.name} must not be empty")
        return None
    if column.kind == "text":
        return unescape(field, where)
    if column.kind == "int":
        if not INT_RE.match(field):
            raise BuildError(where, f"column {column.name}: {field!r} is not a whole number")
        return int(field)
    if column.kind == "bool":
        if field not in ("0", "1"):
            raise BuildError(where, f"column {column.name}: {field!r} is not 0 or 1")
        return int(field)
    if not REAL_RE.match(field):
        raise BuildError(where, f"column {column.name}: {field!r} is not a number (use a decimal point)")
    return float(field)


def read_table(path, table, columns):
    """The header's columns and the rows as (line number, values)."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        raise BuildError(path, f"cannot read: {e}")
    lines = data.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    if not lines:
        raise BuildError(f"{path}:1", "the header line is missing")
    decoded = []
    for number, raw in enumerate(lines, start=1):
        where = f"{path}:{number}"
        try:
            line = raw.decode("utf-8")
        except UnicodeDecodeError as e:
            raise BuildError(where, f"not UTF-8 ({e.reason})")
        if "\r" in line:
            raise BuildError(where, "CR in the line (lines must end with LF only)")
        decoded.append(line)

    header = decoded[0].lstrip("\ufeff").split("\t")
    names = []
    for name in header:
        c = columns.get(name.lower())
        if c is None:
            raise BuildError(f"{path}:1", f"unknown column {name!r} of table {table}")
        if c.name != name:
            raise BuildError(f"{path}:1", f"column {name!r} is spelt {c.name!r} in the schema")
        if c in names:
            raise BuildError(f"{path}:1", f"column {name!r} appears twice")
        names.append(c)
    for c in columns.values():
        if c.notnull and not c.has_default and c not in names:
            raise BuildError(f"{path}:1", f"the required column {c.name} is missing")

    rows = []
    for number, line in enumerate(decoded[1:], start=2):
        where = f"{path}:{number}"
        if line == "":
            raise BuildError(where, "empty line")
        fields = line.split("\t")
        if len(fields) != len(names):
            raise BuildError(where, f"{len(fields)} fields, the header has {len(names)}")
        rows.append((number, [convert(f, c, where) for f, c in zip(fields, names)]))
    return names, rows


# A tax program prints an office's address as fact, so every street it prints carries its public
# source in the data: list 1 of Combo holds the offices, and each one's second text (name, street,
# postcode and town, joined by CR LF) is made of the lines of its row in Finanzamtsanschriften,
# where a street stands only with the source's address, its date and the words that show it.
OFFICE_LIST = 1
OFFICE_SOURCES = "Finanzamtsanschriften"
DATE_RE = re.compile(r"^[0-9]{4}(-[0-9]{2}(-[0-9]{2})?)?$")


def comparable(text):
    """A street as a source may spell it: "Neusiedler Straße 46" is "Neusiedlerstraße 46"."""
    return re.sub(r"[\s.\-]", "", text.casefold())


def by_name(names, values):
    return {c.name: v for c, v in zip(names, values)}


def check_office_addresses(contents):
    if OFFICE_SOURCES not in contents or "Combo" not in contents:
        return
    names, rows = contents[OFFICE_SOURCES]
    offices = {}
    for path, number, values in rows:
        where = f"{path}:{number}"
        row = by_name(names, values)
        office = row.get("Amt")
        if office in offices:
            raise BuildError(where, f"the office {office!r} stands twice (also {offices[office][1]})")
        offices[office] = (row, where)
        stand = row.get("Stand") or ""
        if stand and not DATE_RE.match(stand):
            raise BuildError(where, f"Stand {stand!r} is no date (YYYY, YYYY-MM or YYYY-MM-DD)")
        street = row.get("Strasse") or ""
        if not street:
            continue
        empty = [c for c in ("Quelle", "Stand", "Auszug") if not (row.get(c) or "").strip()]
        if empty:
            raise BuildError(where, f"the street {street!r} of {office!r} has no source ({', '.join(empty)} empty)")
        if comparable(street) not in comparable(row["Auszug"]):
            raise BuildError(where, f"the street {street!r} of {office!r} is not in the quoted words of its source")

    names, rows = contents["Combo"]
    printed = set()
    for path, number, values in rows:
        row = by_name(names, values)
        if row.get("ID") != OFFICE_LIST or not row.get("Text1"):
            continue
        where = f"{path}:{number}"
        office = row.get("Text") or ""
        lines = row["Text1"].split("\r\n")
        if office not in offices:
            raise BuildError(where, f"the address of the office {office!r} has no row in {OFFICE_SOURCES}, "
                                    f"so its street {lines[1] if len(lines) > 2 else ''!r} has no source")
        source, source_where = offices[office]
        sourced = [source["Name"]] + ([source["Strasse"]] if source.get("Strasse") else []) + [source["Ort"]]
        if lines != sourced:
            unsourced = [line for line in lines if line not in sourced]
            what = f"the address line {unsourced[0]!r}" if unsourced else "the address"
            raise BuildError(where, f"{what} of the office {office!r} has no source: "
                                    f"{source_where} gives {' / '.join(sourced)}")
        printed.add(office)
    for office, (_row, where) in offices.items():
        if office not in printed:
            raise BuildError(where, f"{office!r} is no office of list {OFFICE_LIST} of Combo with an address")


def build(schema_path, dirs, output):
    sql, tables = read_schema(schema_path)
    sources = find_sources(dirs, tables)
    contents = {t: read_parts(sources[t], t, tables[t]) for t in tables}
    check_office_addresses(contents)

    folder = os.path.dirname(os.path.abspath(output))
    os.makedirs(folder, exist_ok=True)
    fd, temp = tempfile.mkstemp(prefix=".databuild-", suffix=".tmp", dir=folder)
    os.close(fd)
    os.unlink(temp)
    db = None
    try:
        db = sqlite3.connect(temp)
        db.executescript(sql)
        for table, (names, rows) in contents.items():
            cols = ", ".join(f'"{c.name}"' for c in names)
            marks = ", ".join("?" for _ in names)
            statement = f'INSERT INTO "{table}" ({cols}) VALUES ({marks})'
            for path, number, values in rows:
                try:
                    db.execute(statement, values)
                except sqlite3.Error as e:
                    raise BuildError(f"{path}:{number}", str(e))
        db.commit()
        db.close()
        db = None
        os.replace(temp, output)
    finally:
        if db is not None:
            db.close()
        for leftover in (temp, temp + "-journal"):
            if os.path.exists(leftover):
                os.unlink(leftover)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Builds an SQLite database from a schema and TSV tables.")
    parser.add_argument("--schema", required=True, help="SQL file with the CREATE TABLE statements")
    parser.add_argument("--output", required=True, help="the database file to write")
    parser.add_argument("sources", nargs="+", help="folders of <Table>.tsv and <Table>.<part>.tsv files; later ones replace tables")
    args = parser.parse_args(argv)
    try:
        build(args.schema, args.sources, args.output)
    except BuildError as e:
        print(f"databuild: error: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
