#!/usr/bin/env python3
"""Checks the layers of the tree: the links of its libraries and programs, and its includes.

Fails on a cycle among the libraries, on a link or an include up the layers, on a cross link: a
link or include between two top folders of the same layer (src/masks and src/engine know nothing
of each other), and on a library of the model that links or includes Qt Widgets. Up is up inside
a top folder too: the services of src/ui/dienste include no window.
Usage: check_layers.py LINKS.tsv [SOURCE_ROOT QT_HEADERS]
Each line of LINKS.tsv is "target<TAB>folder<TAB>linked[<TAB>kind]" ("-" for a target that links
nothing; kind "library", the default, or "executable"). Links to targets that are no library of
the tree (Qt, zlib) are not looked at. With SOURCE_ROOT, every include of the files below
SOURCE_ROOT/src is checked too, in quotes or angle brackets alike: a header of the tree by its
folder, a Qt header by its module, found in QT_HEADERS (the folder that holds QtCore, QtWidgets …)
when the include names the class alone ("<QWidget>"). A header name the tree holds twice is the
one the including library reaches through its links; when it reaches none or several, every
header of that name is checked.
"""
import os
import re
import sys

# Bottom to top, by folder; the first entry that matches a folder gives its layer ("=folder":
# that folder alone, not the ones below it). A folder may use the folders of its own layer in its
# own top folder (src/ui/fenster and src/ui/formulare are both src/ui) and the layers below, never
# a layer above, not even one of its own top folder (src/ui/dienste, the services the windows
# share, knows no window of src/ui/fenster), nor another top folder of its own layer.
SCHICHTEN = [
    ("src/fieldstore", 0),
    ("src/qvtools", 0),
    # Qt's message box for the prompt service's styles: below the update starter and the windows,
    # which both show it; it knows only the prompt service beneath it.
    ("src/meldungsbox", 1),
    ("src/masks", 1),
    ("src/engine", 1),
    ("src/rules", 2),
    ("src/clientfile", 3),
    ("src/wizard/modell", 4),
    ("src/forms", 4),
    ("src/xmlexport", 5),
    ("src/startup", 5),
    ("src/updater", 5),
    ("src/update/modell", 6),
    ("src/ui/maske", 6),
    ("src/ui/dienste", 7),
    ("src/ui/hauptfenster", 10),
    ("src/ui/start", 11),
    ("=src/ui", 11),
    # The rooms of the windows that the main window puts together: forms, messages, portal.
    ("src/ui", 8),
    ("src/update", 9),
    ("src/wizard", 9),
    ("src/app", 12),
]

# The model: no library of these folders links Qt Widgets, not even through another library (the
# windows of forms/view and forms/print, of src/ui, src/wizard and src/update are the ones that may).
OHNE_WIDGETS = [
    "src/fieldstore",
    "src/masks",
    "src/engine",
    "src/rules",
    "src/clientfile",
    "src/wizard/modell",
    "=src/forms",
    "src/xmlexport",
    "src/startup",
    "src/update/modell",
]
WIDGETS = "Qt6::Widgets"
# The Qt modules whose headers bring widgets along: none of them in the model.
WIDGET_MODULE = {"QtWidgets", "QtPrintSupport", "QtSvgWidgets", "QtOpenGLWidgets"}

ENDUNGEN = (".cpp", ".h")
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)', re.M)


def passt(ordner, wurzel):
    if wurzel.startswith("="):
        return ordner == wurzel[1:]
    return ordner == wurzel or ordner.startswith(wurzel + "/")


def schicht(ordner):
    for wurzel, rang in SCHICHTEN:
        if passt(ordner, wurzel):
            return rang
    return None


def widgets_ueber(kanten, ziel):
    """The library through which ziel links Qt Widgets ("" when directly), or None."""
    gesehen, offen = set(), [(ziel, "")]
    while offen:
        k, ueber = offen.pop()
        for n in sorted(kanten.get(k, ())):
            if n == WIDGETS:
                return ueber
            if n not in gesehen:
                gesehen.add(n)
                offen.append((n, ueber or n))
    return None


def oben(ordner):
    """The top folder: src/ui for src/ui/maske."""
    return "/".join(ordner.split("/")[:2])


def verstoss(von, nach):
    """Why folder von may not use folder nach, or None."""
    a, b = schicht(von), schicht(nach)
    if a is None or b is None:
        return None
    if b > a:
        return "eine hoehere Schicht"
    if b == a and oben(von) != oben(nach):
        return "quer in derselben Schicht"
    return None


def lies(pfad):
    kanten, ordner, programme = {}, {}, set()
    with open(pfad, encoding="utf-8") as f:
        for zeile in f:
            teile = zeile.rstrip("\n").split("\t")
            if len(teile) not in (3, 4):
                continue
            von, wo, nach = teile[:3]
            if len(teile) == 4 and teile[3] == "executable":
                programme.add(von)
            ordner[von] = wo
            kanten.setdefault(von, set())
            if nach != "-":
                kanten[von].add(nach)
    return kanten, ordner, programme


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


def qt_module(qt_ordner):
    """Each Qt header name with the modules whose folder holds it: "QWidget" → ["QtWidgets"]."""
    if not os.path.isdir(os.path.join(qt_ordner, "QtCore")):
        raise SystemExit(f"{qt_ordner}: kein Ordner der Qt-Header (QtCore fehlt)")
    module = {}
    for modul in sorted(os.listdir(qt_ordner)):
        pfad = os.path.join(qt_ordner, modul)
        if not modul.startswith("Qt") or not os.path.isdir(pfad):
            continue
        module.setdefault(modul, []).append(modul)
        for name in os.listdir(pfad):
            module.setdefault(name, []).append(modul)
    return module


def widget_modul(name, module):
    """The widget module an include of Qt names, or None: "QtWidgets/QMessageBox", "QWidget" and
    "qwidget.h" all name QtWidgets. A name that a module without widgets holds too (Qt Widgets
    keeps "qaction.h" for the one of Qt Gui) is not one."""
    erster = name.split("/")[0]
    kandidaten = [erster] if "/" in name and erster.startswith("Qt") else module.get(name, [])
    if kandidaten and all(m in WIDGET_MODULE for m in kandidaten):
        return kandidaten[0]
    return None


def heimat(pfad, ordner):
    """The targets of the folder that holds pfad most closely (a folder may hold a library and
    its program), or an empty set."""
    passend = [o for o in set(ordner.values()) if passt(pfad, o)]
    if not passend:
        return set()
    naechster = max(passend, key=len)
    return {z for z, o in ordner.items() if o == naechster}


def erreichbar(von, ordner, kanten):
    """The targets that the targets of folder von link, themselves included; None when no target
    of the list holds von."""
    gesehen = heimat(von, ordner)
    if not gesehen:
        return None
    offen = list(gesehen)
    while offen:
        for n in kanten.get(offen.pop(), ()):
            if n in ordner and n not in gesehen:
                gesehen.add(n)
                offen.append(n)
    return gesehen


def include_fehler(wurzel, qt_ordner, ordner=None, kanten=None):
    """The includes below wurzel/src that reach a header of a layer they may not use, and the
    includes of Qt Widgets in the model."""
    ordner, kanten = ordner or {}, kanten or {}
    module = qt_module(qt_ordner)
    dateien, header = [], {}
    for verzeichnis, _, namen in os.walk(os.path.join(wurzel, "src")):
        for name in namen:
            if name.endswith(ENDUNGEN):
                pfad = os.path.relpath(os.path.join(verzeichnis, name), wurzel)
                dateien.append(pfad)
                if name.endswith(".h"):
                    header.setdefault(name, []).append(os.path.dirname(pfad))
    fehler = []
    for pfad in sorted(dateien):
        von = os.path.dirname(pfad)
        with open(os.path.join(wurzel, pfad), encoding="utf-8", errors="replace") as f:
            text = f.read()
        modell = any(passt(von, w) for w in OHNE_WIDGETS)
        for in_anfuehrung, in_klammern in INCLUDE.findall(text):
            name = in_anfuehrung or in_klammern
            orte = header.get(os.path.basename(name), [])
            if "/" in name:
                orte = [o for o in orte if (o + "/" + os.path.basename(name)).endswith("/" + name)]
            if not orte:
                modul = widget_modul(name, module) if modell else None
                if modul:
                    fehler.append(f"{pfad} bindet {name} ({modul}) ein, Qt Widgets im Modell")
                continue
            # A header beside the file is the one it means.
            if von in orte:
                continue
            if len(orte) > 1:
                # Twins: the one the library reaches through its links, else each of them.
                ziele = erreichbar(von, ordner, kanten)
                if ziele is not None:
                    gemeint = [o for o in orte if heimat(o, ordner) & ziele]
                    if len(gemeint) == 1:
                        orte = gemeint
            for ort in orte:
                grund = verstoss(von, ort)
                if grund:
                    fehler.append(f"{pfad} bindet {name} ({ort}) ein, {grund}")
    return fehler


def main(argv):
    if len(argv) not in (2, 4):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    kanten, ordner, programme = lies(argv[1])
    if not kanten:
        print(f"{argv[1]}: keine Bibliothek", file=sys.stderr)
        return 1
    fehler = []
    z = zyklus({k: v for k, v in kanten.items() if k not in programme})
    if z:
        fehler.append("Zyklus: " + " -> ".join(z))
    for von in sorted(kanten):
        for nach in sorted(kanten[von]):
            if nach not in ordner or nach in programme:
                continue
            grund = verstoss(ordner[von], ordner[nach])
            if grund:
                art = "Programm " if von in programme else ""
                fehler.append(f"{art}{von} ({ordner[von]}) linkt {nach} ({ordner[nach]}), {grund}")
    for von in sorted(kanten):
        if von in programme or not any(passt(ordner[von], w) for w in OHNE_WIDGETS):
            continue
        ueber = widgets_ueber(kanten, von)
        if ueber is not None:
            fehler.append(f"{von} ({ordner[von]}) linkt Qt Widgets" + (f" ueber {ueber}" if ueber else ""))
    if len(argv) == 4:
        fehler += include_fehler(argv[2], argv[3], ordner, kanten)
    for f in fehler:
        print(f, file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
