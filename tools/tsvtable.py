"""Reading the program's tab-separated source tables: a header row naming the columns, then one
row per line; empty lines and lines starting with "#" are comments."""


def read_rows(path, columns, fail):
    """The data rows as (line number, cells). A header other than `columns`, a row with another
    number of cells or a missing header is reported through fail(line number, message), which
    does not return."""
    rows = []
    header_seen = False
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if not header_seen:
                if cells != list(columns):
                    fail(lineno, f"expected the header {' '.join(columns)}")
                header_seen = True
                continue
            if len(cells) != len(columns):
                fail(lineno, f"expected {len(columns)} columns, found {len(cells)}")
            rows.append((lineno, cells))
    if not header_seen:
        fail(0, "no header row")
    return rows


def field_kinds(path):
    """The registry's fields (data/registry/fields.tsv) by name: their kind (plain, check, repeat,
    simple, multi)."""
    kinds = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.rstrip("\n").split("\t")
            kinds[cells[0]] = cells[2]
    return kinds
