#!/usr/bin/env python3
"""The export tables' generator sends every row: it refuses a table whose row no part of
Abschnitte.tsv sends, or two parts send, and names the table, the line and the row."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GENERATOR = Path(sys.argv.pop(1))
DATA = Path(sys.argv.pop(1))


class Teile(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.data = Path(self.tmp.name, "xmlexport")
        shutil.copytree(DATA, self.data)

    def tearDown(self):
        self.tmp.cleanup()

    def append(self, table, row):
        with open(self.data / table, "a", encoding="utf-8") as f:
            f.write(row + "\n")
        return sum(1 for _ in open(self.data / table, encoding="utf-8"))

    def run_generator(self):
        out = Path(self.tmp.name, "out")
        r = subprocess.run([sys.executable, str(GENERATOR), str(self.data), str(out / "Daten.cpp"), str(out / "xsd")],
                           capture_output=True, text=True)
        return r.returncode, r.stderr, out

    def refuses(self, text):
        code, err, _ = self.run_generator()
        self.assertNotEqual(code, 0, err)
        self.assertIn(text, err)

    def test_the_shipped_tables_are_sent_whole_by_their_parts(self):
        code, err, out = self.run_generator()
        self.assertEqual(code, 0, err)
        teile = (out / "Abschnitte.h").read_text(encoding="utf-8")
        self.assertIn('inline constexpr Abschnitt E1_Kopf{"E1", "E1", 1, 3};', teile)
        self.assertIn('inline constexpr Abschnitt E6_Beteiligte{"E6", "E6A-1GW", 101, 303};', teile)

    def test_a_row_between_the_parts_of_E1(self):
        line = self.append("E1.tsv", "50\tKZ999\tKZ999\t-\t-\tbetrag\t-\t-")
        self.refuses(f"E1.tsv:{line}: row 50 (KZ999) of E1 E1 lies in no part of Abschnitte.tsv")

    def test_a_row_after_the_last_part_of_the_partner_annex(self):
        line = self.append("E6Beteiligte.tsv", "304\tKZ999\tKZ999\t-\t-\tbetrag\t-\t-")
        self.refuses(f"E6Beteiligte.tsv:{line}: row 304 (KZ999) of E6 E6A-1L+F|E6A-1SA|E6A-1GW lies in no part")

    def test_a_row_beyond_a_part_that_runs_to_the_end(self):
        line = self.append("K1.tsv", "1001\tKZ999\tKZ999\t-\t-\tbetrag\t-\t-")
        self.refuses(f"K1.tsv:{line}: row 1001 (KZ999) of K1 K1 lies in no part")

    def test_a_row_that_two_parts_send(self):
        self.append("Abschnitte.tsv", "E1\tE1\tDoppelt\t30\t40")
        self.refuses("row 30 (")
        self.refuses("lies in the parts Person and Doppelt: it would go twice")

    def test_a_part_of_no_sub_form(self):
        line = self.append("Abschnitte.tsv", "E1\tE7\tFremd\t1\t2")
        self.refuses(f"Abschnitte.tsv:{line}: no sub-form E7 of E1")

    def test_a_part_named_twice(self):
        line = self.append("Abschnitte.tsv", "E1\tE1\tKopf\t700\t710")
        self.refuses(f"Abschnitte.tsv:{line}: part Kopf of E1 twice")

    def test_a_part_that_runs_backwards(self):
        line = self.append("Abschnitte.tsv", "E1\tE1\tRueckwaerts\t710\t700")
        self.refuses(f"Abschnitte.tsv:{line}: 710 to 700 is no range")


if __name__ == "__main__":
    unittest.main()
