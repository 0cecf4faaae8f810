#!/usr/bin/env python3
"""Lays out the pages that data/mfaurrlo/FORMS.md plans and writes the tables of the forms
database from them:

    seitenplan.py [--jahr 2014] FORMS.md OUTPUT_DIR

FORMS.md holds one section "## <Form> Seite <n>" per page with a line "Titel: ..." and, under
optional headings "### ...", tables of boxes (Nr, Feld, Beschriftung, Typ, Format, Länge,
Gruppe). Every box gets a line of its own: its caption on the left, the code number of a
"KZnnn" box right beside it, the box in the box column. A box whose name starts with "+" goes
on the line of the box before it, with its caption in front of it.

Written: Formulare.tsv, SpeicherOrt.tsv, Seitenbild.tsv, Felder.<Form>.tsv and
Seitenelement.<Form>.tsv. The output is meant to be reviewed and checked in; the program never
runs this script. Geometry is in twips.
"""

import argparse
import math
import os
import re
import sys

A4_BREITE, A4_HOEHE = 11906, 16838
RAND_LINKS, RAND_RECHTS = 600, A4_BREITE - 600
INHALT_OBEN = 1250
INHALT_UNTEN = 15800           # the last line ends above this
FUSS_Y = 15900                 # "Seite n von m"; the bottom centimetre stays empty
BOX_X = 4700                   # the box column
KZ_BREITE = 480                # the code number left of a "KZnnn" box
BESCHRIFTUNG_BREITE = BOX_X - KZ_BREITE - 40 - RAND_LINKS
SCHRIFT = 8                    # points, boxes and captions
ZEICHEN = 95                   # twips per caption character at 8 pt (Liberation Sans), for wrapping
ZEICHEN_ZEILE = 100            # the same for a caption on one line, with room to spare
BOX_HOEHE = 260
ZEILE = 330
MARKE = 240
KONTO_ZELLE = 284
KLARTEXT = {"FaKuerzel", "VersnummerSeite2", "VersnummerSeite3", "VersnummerSeite4", "StVName",
            "StVStrNr", "StVPLZOrt", "StVTelNr", "DatumUnterschrift", "Datum"}


class PlanFehler(Exception):
    pass


def lies_plan(pfad):
    seiten = []   # (form, seite, titel, [(überschrift, [box])])
    with open(pfad, encoding="utf-8") as f:
        zeilen = f.read().split("\n")
    aktuell = None
    for nr, z in enumerate(zeilen, start=1):
        m = re.match(r"^## (\S+) Seite (\d+)$", z)
        if m:
            aktuell = {"form": m.group(1), "seite": int(m.group(2)), "titel": "", "abschnitte": []}
            seiten.append(aktuell)
            continue
        if aktuell is None:
            continue
        if z.startswith("Titel: "):
            aktuell["titel"] = z[len("Titel: "):].strip()
        elif z.startswith("### "):
            aktuell["abschnitte"].append((z[4:].strip(), []))
        elif re.match(r"^\| \d+ \|", z):
            teile = [t.strip() for t in z.strip().strip("|").split("|")]
            if len(teile) != 7:
                raise PlanFehler(f"{pfad}:{nr}: sieben Spalten erwartet")
            reihe, feld, text, typ, fmt, laenge, gruppe = teile
            if not aktuell["abschnitte"]:
                aktuell["abschnitte"].append(("", []))
            aktuell["abschnitte"][-1][1].append({
                "nr": int(reihe), "inline": feld.startswith("+"), "name": feld.lstrip("+"),
                "text": text, "typ": typ, "format": fmt, "laenge": int(laenge) if laenge else 0,
                "gruppe": gruppe, "zeile": nr})
    return seiten


def box_breite(b):
    if b["typ"] in ("Checkbox", "Optionbox"):
        return MARKE
    if b["typ"] == "FinanzamtAdresse":
        return 5200
    if b["name"] == "KontoNr":
        return b["laenge"] * KONTO_ZELLE
    if b["name"] in KLARTEXT or b["typ"] != "Textbox":
        return b["laenge"] * 100 + 100
    return b["laenge"] * 24 * SCHRIFT


def box_hoehe(b):
    if b["typ"] in ("Checkbox", "Optionbox"):
        return MARKE
    if b["typ"] == "FinanzamtAdresse":
        return 560
    return BOX_HOEHE


def text_element(x, y, breite, hoehe, text, groesse=SCHRIFT, fett=0, ausrichtung="links"):
    return {"Art": "Text", "x": x, "Y": y, "Breite": breite, "Hoehe": hoehe, "Text": text,
            "Schriftgroesse": groesse, "Fett": fett, "Ausrichtung": ausrichtung}


def setze_seite(s, anzahl, jahr):
    name = f"{s['form']}_{jahr}_{s['seite']}"
    el = [
        text_element(RAND_LINKS, 420, 1250, 480, s["form"], 18, 1),
        text_element(1900, 470, RAND_RECHTS - 1900, 420, s["titel"], 12, 1),
        {"Art": "Linie", "x": RAND_LINKS, "Y": 1050, "Breite": RAND_RECHTS - RAND_LINKS, "Hoehe": 0,
         "Linienstaerke": 20},
    ]
    felder = []
    y = INHALT_OBEN
    for ueberschrift, boxen in s["abschnitte"]:
        if ueberschrift:
            el.append({"Art": "Flaeche", "x": RAND_LINKS, "Y": y, "Breite": RAND_RECHTS - RAND_LINKS,
                       "Hoehe": 300, "Grauwert": 220})
            el.append(text_element(RAND_LINKS + 80, y + 45, RAND_RECHTS - RAND_LINKS - 160, 230, ueberschrift, 9, 1))
            y += 380
        zeile_y = None
        zeile_hoehe = 0
        rechts = 0
        for b in boxen:
            w, h = box_breite(b), box_hoehe(b)
            if b["inline"]:
                if zeile_y is None:
                    raise PlanFehler(f"Zeile {b['zeile']}: \"+\" ohne vorige Box")
                tx = rechts + 200
                tw = len(b["text"]) * ZEICHEN_ZEILE + 60
                bx = tx + tw + 60
                el.append(text_element(tx, zeile_y + 30, tw, 230, b["text"]))
                by = zeile_y + (BOX_HOEHE - h) // 2 if h < BOX_HOEHE else zeile_y
            else:
                if zeile_y is not None:
                    y = zeile_y + zeile_hoehe
                zeile_y = y
                zeilen = max(1, math.ceil(len(b["text"]) * ZEICHEN / BESCHRIFTUNG_BREITE))
                th = 60 + 200 * zeilen
                zeile_hoehe = max(ZEILE, th + 40, h + 70)
                el.append(text_element(RAND_LINKS, y + 30, BESCHRIFTUNG_BREITE, th, b["text"]))
                bx = BOX_X
                by = y + (BOX_HOEHE - h) // 2 if h < BOX_HOEHE else y
                m = re.match(r"^KZ(\d+)$", b["name"])
                if m:
                    el.append(text_element(BOX_X - KZ_BREITE - 40, y + 30, KZ_BREITE, 230, m.group(1), SCHRIFT, 1, "rechts"))
            rechts = bx + w
            if rechts > RAND_RECHTS:
                raise PlanFehler(f"{s['form']} Seite {s['seite']}: {b['name']} reicht über den rechten Rand")
            felder.append({"FeldName": b["name"], "FeldTyp": b["typ"], "x": bx, "Y": by, "Breite": w, "Hoehe": h,
                           "Seite": s["seite"], "Optionsgruppe": b["gruppe"], "Format": b["format"],
                           "Tab_Reihenfolge": b["nr"], "maxLaenge": b["laenge"]})
        if zeile_y is not None:
            y = zeile_y + zeile_hoehe
        y += 80
        if y > INHALT_UNTEN:
            raise PlanFehler(f"{s['form']} Seite {s['seite']}: der Inhalt reicht bis {y}, erlaubt sind {INHALT_UNTEN}")
    el.append(text_element(RAND_LINKS, FUSS_Y, 3000, 250, f"{s['form']} {jahr}", 8))
    el.append(text_element(RAND_LINKS, FUSS_Y, RAND_RECHTS - RAND_LINKS, 250,
                           f"Seite {s['seite']} von {anzahl}", 8, 0, "mitte"))
    el.append(text_element(RAND_RECHTS - 4000, FUSS_Y, 4000, 250, "Ausfüllhilfe (kein amtliches Formular)", 7, 0, "rechts"))
    return name, el, felder


def tsv(pfad, kopf, zeilen):
    def feld(v):
        if v is None:
            return ""
        if v == "":
            return '""'
        return str(v).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")
    with open(pfad, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(kopf) + "\n")
        for z in zeilen:
            f.write("\t".join(feld(z.get(k)) for k in kopf) + "\n")


AUFRUF = """Aufruf: seitenplan.py [--jahr JAHR] PLAN AUSGABE
  Setzt die Seiten, die PLAN (data/mfaurrlo/FORMS.md) plant, und schreibt die Tabellen der
  Formulardatenbank nach AUSGABE (Formulare, SpeicherOrt, Seitenbild, Felder.<Form>,
  Seitenelement.<Form>).
  --jahr JAHR  das Steuerjahr der Formulare (Vorgabe 2014)
"""


class Befehlszeile(argparse.ArgumentParser):
    """The command line as every developer tool answers it: the German usage on standard output
    for --help (exit 0), on standard error with the reason for a bad call (exit 2)."""

    def format_help(self):
        return AUFRUF

    def format_usage(self):
        return AUFRUF

    def error(self, message):
        self.exit(2, f"seitenplan: falscher Aufruf ({message})\n{AUFRUF}")


def main():
    ap = Befehlszeile(prog="seitenplan.py")
    ap.add_argument("--jahr", type=int, default=2014)
    ap.add_argument("plan")
    ap.add_argument("ausgabe")
    a = ap.parse_args()
    try:
        seiten = lies_plan(a.plan)
    except PlanFehler as e:
        sys.exit(f"seitenplan: {e}")
    formen = []
    for s in seiten:
        if s["form"] not in formen:
            formen.append(s["form"])
    formulare, orte, bilder = [], [], []
    elemente = {f: [] for f in formen}
    felder = {f: [] for f in formen}
    try:
        for form in formen:
            eigene = [s for s in seiten if s["form"] == form]
            formulare.append({"FormularKuerzel": form, "Jahr": a.jahr, "Anz_Seiten": len(eigene)})
            for s in eigene:
                name, el, fe = setze_seite(s, len(eigene), a.jahr)
                orte.append({"FormularKuerzel": form, "Jahr": a.jahr, "Seite": s["seite"], "SpeicherOrt": name})
                bilder.append({"Name": name, "Breite": A4_BREITE, "Hoehe": A4_HOEHE})
                for i, e in enumerate(el, start=1):
                    e["Seitenbild"], e["Nr"] = name, i
                elemente[form] += el
                for f in fe:
                    f.update({"FormularKuerzel": form, "Jahr": a.jahr, "Nullwert_moeglich": 0, "Wert_ist": "",
                              "Anzeigen_Wenn": "", "Standardwert": "", "Schriftgroesse": SCHRIFT})
                felder[form] += fe
    except PlanFehler as e:
        sys.exit(f"seitenplan: {e}")
    o = a.ausgabe
    tsv(os.path.join(o, "Formulare.tsv"), ["FormularKuerzel", "Jahr", "Anz_Seiten"], formulare)
    tsv(os.path.join(o, "SpeicherOrt.tsv"), ["FormularKuerzel", "Jahr", "Seite", "SpeicherOrt"], orte)
    tsv(os.path.join(o, "Seitenbild.tsv"), ["Name", "Breite", "Hoehe"], bilder)
    for form in formen:
        tsv(os.path.join(o, f"Seitenelement.{form}.tsv"),
            ["Seitenbild", "Nr", "Art", "x", "Y", "Breite", "Hoehe", "Text", "Schriftgroesse", "Fett", "Ausrichtung",
             "Linienstaerke", "Grauwert"], elemente[form])
        tsv(os.path.join(o, f"Felder.{form}.tsv"),
            ["FormularKuerzel", "Jahr", "FeldName", "FeldTyp", "x", "Y", "Breite", "Hoehe", "Seite", "Nullwert_moeglich",
             "Wert_ist", "Anzeigen_Wenn", "Optionsgruppe", "Format", "Tab_Reihenfolge", "Standardwert", "maxLaenge",
             "Schriftgroesse"], sorted(felder[form], key=lambda f: f["Tab_Reihenfolge"]))


if __name__ == "__main__":
    main()
