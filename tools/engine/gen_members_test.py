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
AH = "name\ttype\tgroup\treadonly\tfrom\n"
ACCESSORS = AH + "KZ245\tdouble\tK\tyes\t-\nKZ380\tdouble\tK\tno\t-\n"
FIELDS = ("# name\taccessor\tkind\tlet\tget\tmask\ttopic\n"
          "SoAuStB\tZZZ_SoAuStB\tplain\tstore\tmember\t-\tx\n"
          "Kep_KZ460\tZZZ_Kep_KZ460\tplain\tstore\tmember\t-\tx\n"
          "EinkNsa225\tZZZ_EinkNsa225\trepeat\tstore\tmember\tA\tx\n"
          "Check359\tZZZ_Check359\tcheck\tstore\tmember\tA\tx\n")


class Generator(unittest.TestCase):
    def run_generator(self, members, accessors=ACCESSORS):
        with tempfile.TemporaryDirectory() as d:
            paths = [Path(d, n) for n in ("members.tsv", "accessors.tsv", "fields.tsv")]
            for p, text in zip(paths, (members, accessors, FIELDS)):
                p.write_text(text, encoding="utf-8")
            r = subprocess.run([sys.executable, str(GENERATOR), *map(str, paths), os.path.join(d, "out")],
                               capture_output=True, text=True)
            out = {}
            if r.returncode == 0:
                for n in ("BerechnungMembers.inc", "BerechnungTable.cpp", "BerechnungFelder.inc",
                          "BerechnungFelder.cpp"):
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

    def test_children_texts_take_the_childs_number(self):
        code, err, out = self.run_generator(
            MEMBERS, accessors=AH + "KindUHName\tchildtext\tK\tyes\t-\nKindUHVonBis\tchildperiod\tK\tyes\t-\n")
        self.assertEqual(code, 0, err)
        self.assertIn('QStringLiteral("KindUHName"), &CallChildText<&clsBerechnung::KindUHName>, nullptr, PureAccessor',
                      out["BerechnungTable.cpp"])
        self.assertIn('QStringLiteral("KindUHVonBis"), &CallChildPeriod<&clsBerechnung::KindUHVonBis>, nullptr, PureAccessor',
                      out["BerechnungTable.cpp"])
        # Hand-written only: no field reads them.
        self.refuses("gives a double alone, the row is childtext", accessors=AH + "KindUHName\tchildtext\tK\tyes\tfield:SoAuStB\n")

    def test_refuses_bad_member_rows(self):
        self.refuses("members.tsv:3: a repeats line 2", MEMBERS + "A\tdouble\t0\trun\tG\tm\na\tdouble\t0\trun\tG\tm\n")
        self.refuses("members.tsv:2: unknown type", MEMBERS + "A\tfloat\t0\trun\tG\tm\n")
        self.refuses("members.tsv:2: unknown reset", MEMBERS + "A\tdouble\t0\tnever\tG\tm\n")
        self.refuses("no 16-bit whole number", MEMBERS + "A\tint16\t40000\trun\tG\tm\n")
        self.refuses("expected 6 columns", MEMBERS + "A\tdouble\t0\trun\tG\n")
        self.refuses("expected the header", "name\ttype\n")

    def test_refuses_bad_accessor_rows(self):
        head = AH
        self.refuses("accessors.tsv:2: a is already in the members", accessors=head + "a\tdouble\tK\tyes\t-\n")
        self.refuses("accessors.tsv:3: kz1 is already in the accessors",
                     accessors=head + "KZ1\tdouble\tK\tyes\t-\nkz1\tdouble\tK\tyes\t-\n")
        self.refuses("unknown type", accessors=head + "KZ1\ttext\tK\tyes\t-\n")
        # Whether a value writes a member is said for every row, in so many words.
        self.refuses("accessors.tsv:2: readonly must be yes or no", accessors=head + "KZ1\tdouble\tK\t\t-\n")
        self.refuses("accessors.tsv:2: readonly must be yes or no", accessors=head + "KZ1\tdouble\tK\t1\t-\n")
        self.refuses("expected the header", accessors="name\ttype\tgroup\nKZ1\tdouble\tK\n")

    def test_generates_accessors_from_fields(self):
        code, err, out = self.run_generator(
            MEMBERS + "A\tdouble\t0\trun\tG\tm\n",
            accessors=AH + "KZ460\tdouble\tK\tyes\tfield:SoAuStB + field:Kep_KZ460\n"
            "KZ3225\tdouble\tK\tyes\tsum:EinkNsa225\nKZ793\tdouble\tK\tyes\tnone\n"
            "Check359\tdouble\tK\tyes\tnumber:Check359\nCheck\tbool\tK\tyes\tflag:Check359\n")
        self.assertEqual(code, 0, err)
        cpp = out["BerechnungFelder.cpp"]
        self.assertIn("double clsBerechnung::KZ460()", cpp)
        self.assertIn("return V2D(f.SoAuStB) + V2D(f.Kep_KZ460);", cpp)
        self.assertIn("return Summe(f.EinkNsa225);", cpp)
        self.assertIn("return 0.0;", cpp)
        self.assertIn("return V2D(vb::Variant(f.Check359));", cpp)
        self.assertIn("return f.Check359;", cpp)
        self.assertIn("double KZ460();", out["BerechnungFelder.inc"])
        self.assertIn('QStringLiteral("KZ460"), &CallDouble<&clsBerechnung::KZ460>, nullptr, PureAccessor',
                      out["BerechnungTable.cpp"])

    def test_refuses_unknown_or_mistyped_fields(self):
        row = AH + "KZ1\tdouble\tK\tyes\t"
        self.refuses("accessors.tsv:2: KZ1: unknown field 'Nirgends'", accessors=row + "field:Nirgends\n")
        self.refuses("EinkNsa225 is a repeat field, field: reads plain", accessors=row + "field:EinkNsa225\n")
        self.refuses("unknown term 'feld:SoAuStB'", accessors=row + "feld:SoAuStB\n")
        self.refuses("joins no terms", accessors=row + "field:SoAuStB * field:Kep_KZ460\n")
        self.refuses("flag: gives a bool alone", accessors=row + "flag:Check359\n")
        self.refuses("KZ1 only reads fields: readonly is yes", accessors=AH + "KZ1\tdouble\tK\tno\tfield:SoAuStB\n")


if __name__ == "__main__":
    unittest.main()
