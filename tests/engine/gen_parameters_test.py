#!/usr/bin/env python3
"""The parameter generator refuses a table it does not understand and names the file and line."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GENERATOR = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else Path(__file__).parents[2] / "tools/parameters/gen_parameters.py"
HEAD = "name\tyear\tvalue\tunit\tbyname\tconfidence\tsource\n"
SH = "schedule\tupto\tvalue\tconfidence\tsource\n"
SCHEDULES = SH + "S\t-\tP_A\tsure\t§ 1 Gesetz\n"


def rows(name="P_A", value="1", years=range(2001, 2015), unit="amount", conf="sure", source="§ 1 Gesetz"):
    return "".join(f"{name}\t{y}\t{value}\t{unit}\tyes\t{conf}\t{source}\n" for y in years)


class Generator(unittest.TestCase):
    def run_generator(self, params, schedules=SCHEDULES, outputs=None):
        with tempfile.TemporaryDirectory() as d:
            p, s = Path(d, "parameters.tsv"), Path(d, "schedules.tsv")
            p.write_text(params, encoding="utf-8")
            s.write_text(schedules, encoding="utf-8")
            r = subprocess.run([sys.executable, str(GENERATOR), str(p), str(s), os.path.join(d, "out")],
                               capture_output=True, text=True)
            if outputs is not None and r.returncode == 0:
                for f in Path(d, "out").iterdir():
                    outputs[f.name] = f.read_text(encoding="utf-8")
            return r.returncode, r.stderr

    def refuses(self, params, text, schedules=SCHEDULES):
        code, err = self.run_generator(params, schedules)
        self.assertNotEqual(code, 0)
        self.assertIn(text, err)

    def test_accepts_a_complete_table(self):
        self.assertEqual(self.run_generator(HEAD + rows())[0], 0)

    def test_headers_name_the_rows_and_only_the_sources_hold_the_values(self):
        out = {}
        self.assertEqual(self.run_generator(HEAD + rows(value="29.2"), outputs=out)[0], 0)
        self.assertIn("extern const Jahreswerte P_A;", out["ParameterZeilen.inc"])
        self.assertNotIn("29.2", out["ParameterZeilen.inc"])
        self.assertIn('P_A{"P_A", Einheit::Betrag, true, {{29.2,', out["ParameterWerte.cpp"])
        self.assertIn("extern const Staffel S;", out["StaffelNamen.inc"])
        self.assertIn("{true, {}, {&P_A, 0.0}}", out["StaffelWerte.cpp"])

    def test_schedule_with_unknown_confidence(self):
        self.refuses(HEAD + rows(), "confidence must be sure or check", SH + "S\t-\t1\tmaybe\t§ 1 G\n")

    def test_missing_year(self):
        self.refuses(HEAD + rows(years=range(2001, 2014)), "has no row for 2014")

    def test_repeated_year(self):
        self.refuses(HEAD + rows() + rows(years=[2014]), "out of order or repeated")

    def test_unsorted_names(self):
        self.refuses(HEAD + rows("P_B") + rows("P_A"), "parameters.tsv:16: P_A 2001 is out of order")

    def test_value_not_canonical(self):
        self.refuses(HEAD + rows(value="132.0"), "not a number in canonical form")

    def test_decimal_comma(self):
        self.refuses(HEAD + rows(value="29,2"), "not a number in canonical form")

    def test_source_without_paragraph(self):
        self.refuses(HEAD + rows(source="EStG"), "must name the §")

    def test_unknown_confidence(self):
        self.refuses(HEAD + rows(conf="maybe"), "confidence must be sure or check")

    def test_unknown_unit(self):
        self.refuses(HEAD + rows(unit="per week"), "unknown unit")

    def test_year_outside_the_table(self):
        self.refuses(HEAD + rows(years=[2000]), "outside 2001-2014")

    def test_schedule_with_unknown_parameter(self):
        self.refuses(HEAD + rows(), "unknown parameter 'P_X'", SH + "S\t-\tP_X\tsure\t§ 1 G\n")

    def test_schedule_without_open_bracket(self):
        self.refuses(HEAD + rows(), "must end with an open bracket", SH + "S\t5\t1\tsure\t§ 1 G\n")

    def test_schedule_limits_must_rise(self):
        self.refuses(HEAD + rows(), "the limits must rise",
                     SH + "S\t5\t1\tsure\t§ 1 G\nS\t5\t2\tsure\t§ 1 G\nS\t-\t3\tsure\t§ 1 G\n")


if __name__ == "__main__":
    unittest.main()
