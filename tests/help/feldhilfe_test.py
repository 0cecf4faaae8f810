#!/usr/bin/env python3
"""Every field the user can type into or tick has help: a help number in its control row, and a
German text under that number in data/help/Feldhilfe.*.tsv that names the same mask and field.
No help row is left over without its control.

    feldhilfe_test.py SOURCE_DIR
"""

import glob
import os
import sys

sys.path.insert(0, os.path.join(sys.argv[1], "tools"))
import tsvtable  # noqa: E402

EINGABE = {"1": "Textfeld", "2": "Auswahlfeld", "4": "Kontrollkästchen"}
MINDESTLAENGE = 30   # a sentence, not a caption


def tabelle(pfad):
    with open(pfad, encoding="utf-8") as f:
        for zeile in f:
            if zeile.strip() and not zeile.startswith("#"):
                spalten = zeile.rstrip("\n").split("\t")
                break
    def fehler(nr, text):
        sys.exit(f"{pfad}:{nr}: {text}")
    return [(nr, dict(zip(spalten, zellen))) for nr, zellen in tsvtable.read_rows(pfad, spalten, fehler)]


def main():
    quelle = sys.argv[1]
    probleme = []
    hilfe = {}
    for pfad in sorted(glob.glob(os.path.join(quelle, "data/help/Feldhilfe.*.tsv"))):
        for nr, z in tabelle(pfad):
            ort = f"{os.path.basename(pfad)}:{nr}"
            if z["HelpNr"] in hilfe:
                probleme.append(f"{ort}: Hilfenummer {z['HelpNr']} doppelt")
            hilfe[z["HelpNr"]] = (ort, z)
    if not hilfe:
        probleme.append("data/help: keine Feldhilfe gefunden")

    benutzt = set()
    felder = 0
    for pfad in sorted(glob.glob(os.path.join(quelle, "data/vareri/Controls*.tsv"))):
        for nr, c in tabelle(pfad):
            if c["ControlType"] not in EINGABE:
                continue
            felder += 1
            ort = f"{os.path.basename(pfad)}:{nr} (Maske {c['Maske']}, {EINGABE[c['ControlType']]} {c['Variable']})"
            nummer = c["HELPNRC"].strip()
            if nummer in ("", "0"):
                probleme.append(f"{ort}: keine Hilfenummer")
                continue
            if nummer not in hilfe:
                probleme.append(f"{ort}: kein Hilfetext zur Nummer {nummer}")
                continue
            benutzt.add(nummer)
            hort, h = hilfe[nummer]
            if h["Maske"] != c["Maske"] or h["Feld"] != c["Variable"]:
                probleme.append(f"{hort}: Nummer {nummer} gehört zu Maske {c['Maske']}, Feld {c['Variable']}, "
                                f"nicht zu Maske {h['Maske']}, Feld {h['Feld']}")
            text = h["Text"].strip()
            if len(text) < MINDESTLAENGE:
                probleme.append(f"{hort}: der Hilfetext zu {c['Variable']} ist leer oder kein Satz: {text!r}")
            elif not text.endswith((".", "!", "?", ")", "“")):
                probleme.append(f"{hort}: der Hilfetext zu {c['Variable']} endet nicht mit einem Satzzeichen")
    for nummer, (ort, h) in sorted(hilfe.items()):
        if nummer not in benutzt:
            probleme.append(f"{ort}: Hilfenummer {nummer} ({h['Feld']}) hat kein Feld")

    for p in probleme:
        print("FAIL:", p)
    print(f"{felder} Eingabefelder geprüft, {len(probleme)} Probleme")
    return 1 if probleme else 0


if __name__ == "__main__":
    sys.exit(main())
