#!/usr/bin/env python3
"""The database builder: what it builds from good sources, and that it refuses bad ones with the
file and line. Run: databuild_test.py path/to/databuild.py"""

import importlib.util
import os
import sqlite3
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True

SCHEMA = """
CREATE TABLE "Masken" ("Index" INTEGER NOT NULL UNIQUE, "Name" TEXT NOT NULL, "Parent" TEXT,
                       "Sichtbar" BOOLEAN NOT NULL, "Min" REAL);
CREATE TABLE "Liste" ("ID" INTEGER NOT NULL, "Text" TEXT);
"""
MASKEN = "Index\tName\tParent\tSichtbar\tMin\n1\tStart\t\t1\t\n2\tKind\t\"\"\t0\t-1.5\n"
LISTE = "ID\tText\n1\tZeile\\\\nweiter\\tTab\\r\\nEnde\n2\t\n"


def load_builder(path):
    found = importlib.util.spec_from_file_location("databuild", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


class DataBuildTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        self.schema = self.write("schema.sql", SCHEMA)
        self.src = os.path.join(self.dir, "src")
        os.mkdir(self.src)
        self.write("src/Masken.tsv", MASKEN)
        self.write("src/Liste.tsv", LISTE)
        self.out = os.path.join(self.dir, "out", "db.dll")

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, name, text, binary=False):
        path = os.path.join(self.dir, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(text if binary else text.encode("utf-8"))
        return path

    def build(self, *dirs):
        return builder.main(["--schema", self.schema, "--output", self.out, *(dirs or [self.src])])

    def rows(self, sql):
        db = sqlite3.connect(self.out)
        try:
            return db.execute(sql).fetchall()
        finally:
            db.close()

    def test_builds_values_nulls_and_escapes(self):
        self.assertEqual(self.build(), 0)
        self.assertEqual(
            self.rows('SELECT "Index", Name, Parent, Sichtbar, Min FROM Masken ORDER BY rowid'),
            [(1, "Start", None, 1, None), (2, "Kind", "", 0, -1.5)],
        )
        # \\n stays the two characters a backslash and n; \t, \r\n are TAB, CR LF.
        self.assertEqual(self.rows("SELECT Text FROM Liste ORDER BY rowid"), [("Zeile\\nweiter\tTab\r\nEnde",), (None,)])

    def test_same_sources_give_the_same_file(self):
        self.assertEqual(self.build(), 0)
        with open(self.out, "rb") as f:
            first = f.read()
        os.unlink(self.out)
        self.assertEqual(self.build(), 0)
        with open(self.out, "rb") as f:
            self.assertEqual(f.read(), first)

    def test_a_later_folder_replaces_whole_tables(self):
        overlay = os.path.join(self.dir, "overlay")
        self.write("overlay/Liste.tsv", "ID\n7\n")
        self.assertEqual(self.build(self.src, overlay), 0)
        self.assertEqual(self.rows("SELECT ID, Text FROM Liste"), [(7, None)])
        self.assertEqual(len(self.rows("SELECT * FROM Masken")), 2)

    def test_a_split_table_reads_its_main_file_then_its_parts_by_name(self):
        self.write("src/Liste.20-zwei.tsv", "ID\tText\n20\tzwei\n")
        self.write("src/Liste.10-eins.tsv", "ID\tText\n10\teins\n11\t\n")
        self.write("src/Liste.30-leer.tsv", "ID\tText\n")
        self.assertEqual(self.build(), 0)
        self.assertEqual(
            self.rows("SELECT ID, Text FROM Liste ORDER BY rowid"),
            [(1, "Zeile\\nweiter\tTab\r\nEnde"), (2, None), (10, "eins"), (11, None), (20, "zwei")],
        )

    def test_a_table_may_consist_of_parts_only(self):
        os.unlink(os.path.join(self.src, "Liste.tsv"))
        self.write("src/Liste.b.tsv", "ID\n2\n")
        self.write("src/Liste.a.tsv", "ID\n1\n")
        self.assertEqual(self.build(), 0)
        self.assertEqual(self.rows("SELECT ID FROM Liste ORDER BY rowid"), [(1,), (2,)])

    def test_a_later_folder_replaces_every_part_of_a_table(self):
        self.write("src/Liste.b.tsv", "ID\n2\n")
        overlay = os.path.join(self.dir, "overlay")
        self.write("overlay/Liste.x.tsv", "ID\n7\n")
        self.assertEqual(self.build(self.src, overlay), 0)
        self.assertEqual(self.rows("SELECT ID FROM Liste"), [(7,)])

    def test_refuses_bad_sources_naming_file_and_line(self):
        masken = "Masken.tsv"
        cases = [
            # (file to write, its text, expected text of the message)
            ("Fremd.tsv", "ID\n1\n", "Fremd.tsv: unknown table 'Fremd'"),
            ("Masken.tsv", "Index\tName\tFarbe\tSichtbar\n", f"{masken}:1: unknown column 'Farbe'"),
            ("Masken.tsv", "Index\tName\tName\tSichtbar\n", f"{masken}:1: column 'Name' appears twice"),
            ("Masken.tsv", "Index\tSichtbar\n", f"{masken}:1: the required column Name is missing"),
            ("Masken.tsv", "Index\tName\tSichtbar\n1\tStart\n", f"{masken}:2: 2 fields, the header has 3"),
            ("Masken.tsv", "Index\tName\tSichtbar\n1\tA\t1\nzwei\tB\t1\n", f"{masken}:3: column Index: 'zwei' is not a whole number"),
            ("Masken.tsv", "Index\tName\tSichtbar\tMin\n1\tA\t1\t1,5\n", f"{masken}:2: column Min: '1,5' is not a number"),
            ("Masken.tsv", "Index\tName\tSichtbar\n1\tA\t2\n", f"{masken}:2: column Sichtbar: '2' is not 0 or 1"),
            ("Masken.tsv", "Index\tName\tSichtbar\n1\t\t1\n", f"{masken}:2: column Name must not be empty"),
            ("Masken.tsv", "Index\tName\tSichtbar\n1\tA\\x\t1\n", f"{masken}:2: unknown escape"),
            ("Masken.tsv", "Index\tName\tSichtbar\r\n1\tA\t1\r\n", f"{masken}:1: CR in the line"),
            ("Masken.tsv", "Index\tName\tSichtbar\n1\tA\t1\n1\tB\t1\n", f"{masken}:3: UNIQUE constraint failed"),
            ("Masken.tsv", "Index\tName\tSichtbar\n\n", f"{masken}:2: empty line"),
            # Parts of a split table.
            ("Liste..tsv", "ID\n", "Liste..tsv: the part name is missing"),
            ("liste.b.tsv", "ID\n", "liste.b.tsv: the file must be named Liste.b.tsv"),
            ("Liste.b.tsv", "Text\tID\n", "Liste.b.tsv:1: the header differs from that of Liste.tsv"),
            ("Liste.b.tsv", "ID\n", "Liste.b.tsv:1: the header differs from that of Liste.tsv"),
            # A key clash between two parts is reported at the part's own line.
            ("Masken.b.tsv", MASKEN.splitlines()[0] + "\n3\tNeu\t\t1\t\n1\tDoppelt\t\t1\t\n",
             "Masken.b.tsv:3: UNIQUE constraint failed"),
        ]
        for number, (name, text, message) in enumerate(cases):
            with self.subTest(message=message):
                src = os.path.join(self.dir, f"case{number}")
                out = os.path.join(self.dir, f"out{number}", "db.dll")
                self.write(f"case{number}/Masken.tsv", MASKEN)
                self.write(f"case{number}/Liste.tsv", LISTE)
                self.write(f"case{number}/{name}", text)
                with self.assertRaises(builder.BuildError) as raised:
                    builder.build(self.schema, [src], out)
                self.assertIn(os.sep + message, str(raised.exception))
                # Nothing is left behind, not even the temporary file.
                folder = os.path.dirname(out)
                self.assertFalse(os.path.isdir(folder) and os.listdir(folder))

    def test_refuses_a_file_that_is_not_utf8(self):
        self.write("src/Liste.tsv", b"ID\tText\n1\tGr\xfc\xdfe\n", binary=True)
        with self.assertRaises(builder.BuildError) as raised:
            builder.build(self.schema, [self.src], self.out)
        self.assertIn("Liste.tsv:2: not UTF-8", str(raised.exception))

    def test_refuses_a_missing_table_file(self):
        os.unlink(os.path.join(self.src, "Liste.tsv"))
        with self.assertRaises(builder.BuildError) as raised:
            builder.build(self.schema, [self.src], self.out)
        self.assertIn("no source file for the table(s) Liste", str(raised.exception))

    def test_a_failed_build_keeps_the_old_database(self):
        self.assertEqual(self.build(), 0)
        self.write("src/Liste.tsv", "ID\tText\nx\ty\n")
        self.assertEqual(self.build(), 1)
        self.assertEqual(len(self.rows("SELECT * FROM Liste")), 2)


# The tax offices' addresses: list 1 of Combo, each street with its source in Finanzamtsanschriften.
AEMTER_SCHEMA = """
CREATE TABLE "Combo" ("ID" INTEGER NOT NULL, "ItemData" INTEGER NOT NULL, "Text" TEXT, "Text1" TEXT);
CREATE TABLE "Finanzamtsanschriften" ("Amt" TEXT NOT NULL UNIQUE, "Name" TEXT NOT NULL, "Strasse" TEXT,
  "Ort" TEXT NOT NULL, "Quelle" TEXT, "Titel" TEXT, "Stand" TEXT, "Auszug" TEXT, "Hinweis" TEXT);
"""
COMBO = ("ID\tItemData\tText\tText1\n"
         "1\t1\t57 - Klagenfurt\tFinanzamt Klagenfurt\\r\\nKempfstraße\\r\\n9020 Klagenfurt\n"
         "1\t2\t21 - Waldviertel (Horn)\tFinanzamt Waldviertel\\r\\n3580 Horn\n"
         "1\t3\t02 - Wien AUFGELÖST\t\n"
         "2\t1\tledig\tZweite\\r\\nDritte\n")
QUELLEN_KOPF = "Amt\tName\tStrasse\tOrt\tQuelle\tTitel\tStand\tAuszug\tHinweis\n"
KLAGENFURT = ("57 - Klagenfurt\tFinanzamt Klagenfurt\tKempfstraße\t9020 Klagenfurt\tkaernten.orf.at/news/stories/2839582"
              "\tFinanzorganisationen ziehen zusammen\t2017-04\tIm Finanzamt in der Kempfstraße wurden Ordner gepackt\t\n")
HORN = "21 - Waldviertel (Horn)\tFinanzamt Waldviertel\t\t3580 Horn\t\t\t\t\tkeine Quelle\n"


class OfficeAddressTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        self.schema = os.path.join(self.dir, "schema.sql")
        with open(self.schema, "w", encoding="utf-8") as f:
            f.write(AEMTER_SCHEMA)

    def tearDown(self):
        self.tmp.cleanup()

    def build(self, combo, quellen):
        src = os.path.join(self.dir, "src")
        os.makedirs(src, exist_ok=True)
        for name, text in (("Combo.tsv", combo), ("Finanzamtsanschriften.tsv", quellen)):
            with open(os.path.join(src, name), "w", encoding="utf-8") as f:
                f.write(text)
        builder.build(self.schema, [src], os.path.join(self.dir, "out", "vareri.dll"))

    def test_sourced_streets_and_offices_without_a_street_build(self):
        self.build(COMBO, QUELLEN_KOPF + KLAGENFURT + HORN)

    def test_refuses_an_address_line_without_its_source_naming_file_and_row(self):
        unbelegt = COMBO.replace("Kempfstraße\\r", "Siebenhügelstraße 1\\r")
        cases = [
            # (Combo.tsv, Finanzamtsanschriften.tsv, the message's parts, each after a path)
            (unbelegt, QUELLEN_KOPF + KLAGENFURT + HORN,
             "Combo.tsv:2: the address line 'Siebenhügelstraße 1' of the office '57 - Klagenfurt' has no source: ",
             "Finanzamtsanschriften.tsv:2 gives Finanzamt Klagenfurt / Kempfstraße / 9020 Klagenfurt"),
            (COMBO.replace("Waldviertel\\r\\n3580", "Waldviertel\\r\\nHamerlingstraße 17\\r\\n3580"),
             QUELLEN_KOPF + KLAGENFURT + HORN, "Combo.tsv:3: the address line 'Hamerlingstraße 17' of the office '21 - "),
            (COMBO, QUELLEN_KOPF + KLAGENFURT,
             "Combo.tsv:3: the address of the office '21 - Waldviertel (Horn)' has no row in Finanzamtsanschriften"),
            # A street in the table needs its source's address, date and words.
            (COMBO, QUELLEN_KOPF + KLAGENFURT.replace("kaernten.orf.at/news/stories/2839582", "") + HORN,
             "Finanzamtsanschriften.tsv:2: the street 'Kempfstraße' of '57 - Klagenfurt' has no source (Quelle empty)"),
            (COMBO, QUELLEN_KOPF + KLAGENFURT.replace("2017-04", "") + HORN, "Finanzamtsanschriften.tsv:2: the street "),
            (COMBO, QUELLEN_KOPF + KLAGENFURT.replace("2017-04", "April 2017") + HORN,
             "Finanzamtsanschriften.tsv:2: Stand 'April 2017' is no date"),
            (COMBO, QUELLEN_KOPF + KLAGENFURT.replace("in der Kempfstraße", "in der Stadt") + HORN,
             "Finanzamtsanschriften.tsv:2: the street 'Kempfstraße' of '57 - Klagenfurt' is not in the quoted words"),
            # A row no office prints stands for nothing.
            (COMBO, QUELLEN_KOPF + KLAGENFURT + HORN + HORN.replace("21 - Waldviertel (Horn)", "99 - Nirgends"),
             "Finanzamtsanschriften.tsv:4: '99 - Nirgends' is no office of list 1"),
        ]
        for combo, quellen, *message in cases:
            with self.subTest(message=message[0]):
                with self.assertRaises(builder.BuildError) as raised:
                    self.build(combo, quellen)
                for part in message:
                    self.assertIn(os.sep + part, str(raised.exception))
                self.assertFalse(os.path.exists(os.path.join(self.dir, "out", "vareri.dll")))


if __name__ == "__main__":
    builder = load_builder(sys.argv.pop(1))
    unittest.main()
