#!/usr/bin/env python3
"""The generator of the start and load states refuses tables it does not understand and names
the file and the line."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GENERATOR = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else Path(__file__).parent / "gen_load_states.py"
START = "key\tstate\nKZ805\t0\nTbBetrag\t1\n"
RULES = "nr\treads\ttest\teffect\tkeys\n"
FIELDS = ("# name\taccessor\tkind\tlet\tget\tmask\ttopic\n"
          "Check805\tZZZ_Check805\tcheck\tstore\tmember\t-\tx\n"
          "UCheckA\tZZZ_UCheckA\tcheck\tstore\tmember\t-\tx\n"
          "famstand\tZZZ_famstand\tplain\tstore\tmember\t-\tx\n"
          "FBBezug\tZZZ_FBBezug\trepeat\tstore\tmember\t-\tx\n")
GOOD = RULES + "3\tCheck805\tnone\tdisable\tKZ805\n"


class Generator(unittest.TestCase):
    def run_generator(self, start=START, load=GOOD, flags=GOOD):
        with tempfile.TemporaryDirectory() as d:
            paths = [Path(d, n) for n in ("start.tsv", "load.tsv", "flags.tsv", "fields.tsv")]
            for p, text in zip(paths, (start, load, flags, FIELDS)):
                p.write_text(text, encoding="utf-8")
            out = Path(d, "out", "Tables.cpp")
            r = subprocess.run([sys.executable, str(GENERATOR), *map(str, paths), str(out)],
                               capture_output=True, text=True)
            return r.returncode, r.stderr, out.read_text(encoding="utf-8") if r.returncode == 0 else ""

    def refuses(self, message, **tables):
        code, err, _ = self.run_generator(**tables)
        self.assertNotEqual(code, 0)
        self.assertIn(message, err)
        self.assertRegex(err, r"\.tsv:\d+: ")

    def test_good_tables(self):
        code, err, out = self.run_generator(
            load=GOOD + "11\tUCheckA\tall\tclear\tUCheckA\n13\tfamstand\teq:Ledig\tdisable\tfamstandseit\n"
                        "6\t-\talways\tcall\tEhepartnerLock\n")
        self.assertEqual(code, 0, err)
        self.assertIn("return !(f.Check805);", out)
        self.assertIn('vb::TextOf(f.famstand) == QStringView(u"Ledig")', out)
        self.assertIn("f.UCheckA = false;", out)
        self.assertIn("void EhepartnerLock();", out)
        self.assertIn('{u"TbBetrag", true}', out)

    def test_unknown_field(self):
        self.refuses("unknown field 'Check806'", load=RULES + "4\tCheck806\tnone\tdisable\tKZ806\n")

    def test_box_test_on_a_repeatable_field(self):
        self.refuses("FBBezug is a repeat field", load=RULES + "1\tFBBezug\tnone\tdisable\tFBVon\n")

    def test_eq_on_a_box(self):
        self.refuses("eq: compares a plain field", load=RULES + "1\tCheck805\teq:1\tdisable\tKZ805\n")

    def test_unknown_effect(self):
        self.refuses("unknown effect 'enable'", load=RULES + "1\tCheck805\tnone\tenable\tKZ805\n")

    def test_clear_of_a_plain_field(self):
        self.refuses("famstand is none", flags=RULES + "1\tCheck805\tall\tclear\tfamstand\n")

    def test_call_of_an_unknown_procedure(self):
        self.refuses("call runs one of", load=RULES + "6\t-\talways\tcall\tSomethingLock\n")

    def test_duplicate_start_key(self):
        self.refuses("KZ805 repeats line", start=START + "KZ805\t1\n")

    def test_bad_state(self):
        self.refuses("neither 0 nor 1", start="key\tstate\nKZ805\t2\n")

    def test_key_with_a_blank(self):
        self.refuses("no list of names", load=RULES + "1\tCheck805\tnone\tdisable\tKZ 805\n")


if __name__ == "__main__":
    unittest.main()
