#!/usr/bin/env python3
"""pellinor-masks on damaged copies of a mask database: each is reported in German with the
table (and record and column where there is one), and the tool exits non-zero.

    mask_tool_corrupt_test.py TOOL DATABASE FIELDS
"""
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile


def without_constraints(table, update):
    return [f"CREATE TABLE t2 AS SELECT * FROM {table}", f"DROP TABLE {table}",
            f"ALTER TABLE t2 RENAME TO {table}", update]


# name, statements on the copy, text the report must hold
CASES = [
    ("NullInLVisible", without_constraints("Controls", "UPDATE Controls SET LVisible = NULL"),
     "Tabelle Controls, Datensatz 1, Spalte LVisible: Wert fehlt"),
    ("RenamedFilterColumn", ["ALTER TABLE Controls RENAME COLUMN Maske TO Formular"],
     "Der Tabelle Controls fehlt die Spalte Maske."),
    ("NullInAusgeben", without_constraints("Bescheid", "UPDATE Bescheid SET Ausgeben = NULL"),
     "Tabelle Bescheid, Datensatz 1, Spalte Ausgeben: Wert fehlt"),
    ("ControlOfAnUnknownMask", ["UPDATE Controls SET Maske = 999 WHERE rowid = 1"],
     "Tabelle Controls, Datensatz 1, Spalte Maske: eine Maske mit dem Index 999 gibt es nicht"),
    ("RepeatableMaskWithoutLimit", ["UPDATE Explorerliste SET MultipleMax = 0 WHERE Multiple = 1"],
     "Spalte MultipleMax: die wiederholbare Maske"),
    ("EmptyDatabase", ["DELETE FROM Explorerliste"], "Die Datenbank ist leer und wird daher nicht geöffnet."),
    ("DroppedTable", ["DROP TABLE Combo"], "Die Tabelle Combo lässt sich nicht lesen: no such table: Combo"),
    ("OversizedText", ["UPDATE Explorerliste SET Caption = replace(hex(zeroblob(5000)), '0', 'x') WHERE rowid = 1"],
     "Spalte Caption: Text zu lang (10000 Zeichen, höchstens 4000)"),
    ("ParentCircle", ["UPDATE Explorerliste SET Parent = 'Ausland', Lohnsteuer = 0 WHERE Name = 'Gesamt'",
                      "UPDATE Explorerliste SET Parent = 'Gesamt' WHERE Name = 'Ausland'"],
     "Spalte Parent: die übergeordneten Masken bilden einen Kreis (Ausland → Gesamt → Ausland)"),
    ("EmptyRuleTable", ["DELETE FROM MaskeSichtbar"], "Die Tabelle MaskeSichtbar ist leer."),
    ("EmptyNotice", ["DELETE FROM Bescheid"], "Die Tabelle Bescheid ist leer."),
    ("EmptyInitialStates", ["DELETE FROM Anfangszustand"], "Die Tabelle Anfangszustand ist leer."),
    ("EmptyCombo", ["DELETE FROM Combo"], "Die Tabelle Combo ist leer."),
    ("GarbledCondition", ["UPDATE Bescheid SET [Anzeigen wenn] = 'Abgabenschuld 0 > >' WHERE rowid = "
                          "(SELECT min(rowid) FROM Bescheid WHERE [Anzeigen wenn] <> '' AND Ausgeben = 1)"],
     "Spalte Anzeigen wenn: \">\" fehlen Werte"),
    ("IstFeldNull", without_constraints("FelderAktivSichtbar",
                                        "INSERT INTO FelderAktivSichtbar VALUES ('PersDaten', '1', '1', 'PersDaten', "
                                        "'Namestpfl', '1', 0)") + ["UPDATE FelderAktivSichtbar SET IstFeld = NULL"],
     "Tabelle FelderAktivSichtbar, Datensatz 1, Spalte IstFeld: Wert fehlt"),
    ("ControlType99", ["UPDATE Controls SET ControlType = 99 WHERE rowid = 1"],
     "Spalte ControlType: unbekannte Art 99 (1 bis 5)"),
    ("NoticeTextOfAMillionLines",
     ["UPDATE Bescheid SET text = replace(hex(zeroblob(500000)), '0', '\\n') WHERE rowid = 1"],
     "Tabelle Bescheid, Datensatz 1, Spalte text: Text zu lang (2000000 Zeichen, höchstens 4000)"),
]


def main():
    tool, database, fields = sys.argv[1:4]
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for name, statements, expected in CASES:
            copy = os.path.join(tmp, name + ".dll")
            shutil.copyfile(database, copy)
            os.chmod(copy, 0o600)
            con = sqlite3.connect(copy)
            for s in statements:
                con.execute(s)
            con.commit()
            con.close()
            run = subprocess.run([tool, "--fields", fields, copy], capture_output=True, text=True)
            output = run.stdout + run.stderr
            if run.returncode == 0:
                print(f"FAIL {name}: exit status 0\n{output}")
                failures += 1
            elif expected not in output:
                print(f"FAIL {name}: the report lacks: {expected}\n{output}")
                failures += 1
            else:
                print(f"ok {name}: exit {run.returncode}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
