#!/usr/bin/env python3
"""Checks the links between the libraries of the tree (library_links.tsv, written by CMake).

Fails on a cycle and on a link of a program library to one of a higher layer.
Usage: check_layers.py LINKS.tsv
Each line of LINKS.tsv is "library<TAB>folder<TAB>linked" ("-" for a library that links
nothing). Links to targets that are no library of the tree (Qt, zlib) are not looked at.
"""
import sys

# Bottom to top, by folder; a library may link the ones of its own layer or below, never above.
# A folder's sub-folders are of its layer (the forms view and printout, the rooms of the ui).
SCHICHTEN = [
    ("src/fieldstore", 0),
    ("src/masks", 1),
    ("src/engine", 1),
    ("src/rules", 2),
    ("src/clientfile", 3),
    ("src/wizard/modell", 3),
    ("src/forms", 4),
    ("src/xmlexport", 5),
    ("src/startup", 5),
    ("src/updater", 5),
    ("src/update", 6),
    ("src/ui", 6),
    ("src/wizard", 6),
    ("src/app", 7),
]


def schicht(ordner):
    for wurzel, rang in SCHICHTEN:
        if ordner == wurzel or ordner.startswith(wurzel + "/"):
            return rang
    return None


def lies(pfad):
    kanten, ordner = {}, {}
    with open(pfad, encoding="utf-8") as f:
        for zeile in f:
            teile = zeile.rstrip("\n").split("\t")
            if len(teile) != 3:
                continue
            von, wo, nach = teile
            ordner[von] = wo
            kanten.setdefault(von, set())
            if nach != "-":
                kanten[von].add(nach)
    return kanten, ordner


def zyklus(kanten):
    """A cycle among the libraries as a list of names, or None."""
    farbe, pfad = {}, []

    def besuche(k):
        farbe[k] = 1
        pfad.append(k)
        for n in sorted(kanten[k]):
            if n not in kanten:
                continue
            if farbe.get(n) == 1:
                return pfad[pfad.index(n):] + [n]
            if n not in farbe:
                z = besuche(n)
                if z:
                    return z
        pfad.pop()
        farbe[k] = 2
        return None

    for k in sorted(kanten):
        if k not in farbe:
            z = besuche(k)
            if z:
                return z
    return None


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    kanten, ordner = lies(argv[1])
    if not kanten:
        print(f"{argv[1]}: keine Bibliothek", file=sys.stderr)
        return 1
    fehler = []
    z = zyklus(kanten)
    if z:
        fehler.append("Zyklus: " + " -> ".join(z))
    for von in sorted(kanten):
        for nach in sorted(kanten[von]):
            if nach not in ordner:
                continue
            a, b = schicht(ordner[von]), schicht(ordner[nach])
            if a is not None and b is not None and b > a:
                fehler.append(f"{von} ({ordner[von]}) linkt {nach} ({ordner[nach]}), eine hoehere Schicht")
    for f in fehler:
        print(f, file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
