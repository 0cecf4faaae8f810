#!/usr/bin/env python3
"""The engine's member generator refuses tables it does not understand and names the
file and the line."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GENERATOR = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else Path(__file__).parent / "gen_members.py"
MEMBERS = "name\ttype\tinitial\treset\tgroup\tmeaning\n"
ACCESSORS = "name\ttype\tgroup\treadonly\nKZ245\tdouble\tK\tyes\nKZ380\tdouble\tK\tno\n"


class Generator(unittest.TestCase):
    def run_generator(self, members, accessors=ACCESSORS):
        with tempfile.TemporaryDirectory() as d:
            paths = [Path(d, n) for n in ("members.tsv", "accessors.tsv")]
            for p, text in zip(paths, (members, accessors)):
                p.write_text(text, encoding="utf-8")
            r = subprocess.run([sys.executable, str(GENERATOR), *map(str, paths), os.path.join(d, "out")],
                               capture_output=True, text=True)
            out = {}
            if r.returncode == 0:
                for n in ("BerechnungMembers.inc", "BerechnungTable.cpp"):
                    out[n] = Path(d, "out", n).read_text(encoding="utf-8")
            return r.returncode, r.stderr, out

    def refuses(self, text, members=MEMBERS + "A\tdouble\t0\trun\tG\tm\n", **tables):
        code, err, _ = self.run_generator(members, **tables)
        self.assertNotEqual(code, 0)
        self.assertIn(text, err)

    def test_generates_members_table_and_reset(self):
        code, err, out = self.run_generator(
            MEMBERS + "Jahr\tint16\t2014\tkeep\tG\tyear\nWert\tdouble\t0\trun\tG\tvalue\n"
            "Option\ttext\t\"\"\tkeep\tG\toption\nFlag\tbool\tFalse\trun\tG\tflag\n")
        self.assertEqual(code, 0, err)
        self.assertIn("std::int16_t Jahr = 2014;", out["BerechnungMembers.inc"])
        self.assertIn('QStringLiteral("Wert")', out["BerechnungTable.cpp"])
        reset = out["BerechnungTable.cpp"].split("ErgebnisseZuruecksetzen()")[1]
        self.assertIn("Wert = 0.0;", reset)
        self.assertIn("Flag = false;", reset)
        self.assertNotIn("Option", reset)
        self.assertNotIn("Jahr", reset)
        self.assertIn('QStringLiteral("KZ245"), &CallDouble<&clsBerechnung::KZ245>, nullptr, PureAccessor',
                      out["BerechnungTable.cpp"])
        self.assertIn('QStringLiteral("KZ380"), &CallDouble<&clsBerechnung::KZ380>, nullptr, WritingAccessor',
                      out["BerechnungTable.cpp"])
        self.assertIn('QStringLiteral("Wert"), &GetDouble<&clsBerechnung::Wert>, &LetDouble<&clsBerechnung::Wert>, Member',
                      out["BerechnungTable.cpp"])

    def test_refuses_bad_member_rows(self):
        self.refuses("members.tsv:3: a repeats line 2", MEMBERS + "A\tdouble\t0\trun\tG\tm\na\tdouble\t0\trun\tG\tm\n")
        self.refuses("members.tsv:2: unknown type", MEMBERS + "A\tfloat\t0\trun\tG\tm\n")
        self.refuses("members.tsv:2: unknown reset", MEMBERS + "A\tdouble\t0\tnever\tG\tm\n")
        self.refuses("no 16-bit whole number", MEMBERS + "A\tint16\t40000\trun\tG\tm\n")
        self.refuses("expected 6 columns", MEMBERS + "A\tdouble\t0\trun\tG\n")
        self.refuses("expected the header", "name\ttype\n")

    def test_refuses_bad_accessor_rows(self):
        head = "name\ttype\tgroup\treadonly\n"
        self.refuses("accessors.tsv:2: a is already in the members", accessors=head + "a\tdouble\tK\tyes\n")
        self.refuses("accessors.tsv:3: kz1 is already in the accessors",
                     accessors=head + "KZ1\tdouble\tK\tyes\nkz1\tdouble\tK\tyes\n")
        self.refuses("unknown type", accessors=head + "KZ1\ttext\tK\tyes\n")
        # Whether a value writes a member is said for every row, in so many words.
        self.refuses("accessors.tsv:2: readonly must be yes or no", accessors=head + "KZ1\tdouble\tK\t\n")
        self.refuses("accessors.tsv:2: readonly must be yes or no", accessors=head + "KZ1\tdouble\tK\t1\n")
        self.refuses("expected the header", accessors="name\ttype\tgroup\nKZ1\tdouble\tK\n")


if __name__ == "__main__":
    unittest.main()
