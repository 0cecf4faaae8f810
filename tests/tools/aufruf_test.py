#!/usr/bin/env python3
"""The command line of every developer tool, as one table: "--help" prints the German usage on
standard output and ends with 0; a bad call prints it on standard error and ends with 2; and
each mode that shows no window runs without a display (no DISPLAY, no platform chosen).

    aufruf_test.py SOURCE_DIR NAME=PATH ...
"""

import os
import subprocess
import sys
import tempfile

SRC = sys.argv[1]
WERKZEUGE = dict(a.split("=", 1) for a in sys.argv[2:])
FAMILIE = os.path.join(SRC, "tests/calc/data/familie.txt")
REGELN = os.path.join(SRC, "tests/rules/tool/familie.txt")
PLAN = os.path.join(SRC, "data/mfaurrlo/FORMS.md")

# Per tool: the window-less calls, each with the exit statuses it may end with and what it must
# leave behind: AUSGABE (text on standard output), a file that must not be empty, or None when
# the status alone says it ({T}: a fresh temporary folder). Each row runs in order, so a later
# call may read what an earlier one wrote.
AUSGABE = "stdout"
OHNE_FENSTER = {
    "pellinor-fields": [(["--header"], {0}, AUSGABE)],
    "pellinor-masks": [([], {0}, AUSGABE)],
    "pellinor-calc": [([FAMILIE], {0}, AUSGABE), (["--notice", FAMILIE], {0}, AUSGABE)],
    "pellinor-rules": [([REGELN], {0}, AUSGABE), (["--neu", REGELN], {0}, AUSGABE)],
    "pellinor-client": [(["write", FAMILIE, "{T}/familie.qdr"], {0}, "{T}/familie.qdr"),
                        (["show", "{T}/familie.qdr"], {0}, AUSGABE),
                        (["fields", "{T}/familie.qdr"], {0}, AUSGABE),
                        (["check", "{T}/familie.qdr"], {0}, AUSGABE),
                        (["copy", "{T}/familie.qdr", "{T}/kopie.qdr"], {0}, "{T}/kopie.qdr")],
    "pellinor-maskbild": [(["PersDaten", "Namestpfl=Huber", "--png", "{T}/maske.png"], {0}, "{T}/maske.png")],
    "pellinor-forms": [([FAMILIE], {0}, AUSGABE), (["--formular", "L1", "--anhang", FAMILIE], {0}, AUSGABE)],
    "pellinor-check": [([FAMILIE], {0, 1}, AUSGABE), (["--maske", "PersDaten", FAMILIE], {0, 1}, AUSGABE),
                       (["--stufe", "fehler", FAMILIE], {0, 1}, AUSGABE)],
    "pellinor-brief": [(["MbFE", "--datum", "03.02.2015"], {0}, AUSGABE),
                       (["MbFE", "--client", FAMILIE, "--pdf", "{T}/brief.pdf"], {0}, "{T}/brief.pdf")],
    # Status 0 of the database check means: no problem found, and nothing printed.
    "pellinor-page": [(["--pruefen"], {0}, None),
                      (["--client", FAMILIE, "--png", "{T}/seite.png", "L1", "1"], {0}, "{T}/seite.png"),
                      (["--client", FAMILIE, "--druck", "--pdf", "{T}/l1.pdf", "--alle", "--anhang", "L1"], {0},
                       "{T}/l1.pdf")],
    "pellinor-xml": [(["u1", "--client", FAMILIE, "--aufrufe", "--trotzdem", "--datei", "{T}/u1.xml"], {0}, "{T}/u1.xml"),
                     (["e1", "--client", FAMILIE, "--datei", "{T}/e1.xml"], {0, 1}, AUSGABE)],
    # Without a maker's id or the pages' address nothing is sent, and no PIN is asked for.
    "pellinor-portal": [(["upload", "--tid", "1", "--benid", "2", "--art", "U30", "--modus", "T", "--hersteller", "",
                          "{T}/u30.xml"], {1}, None),
                        (["lohnzettel", "--tid", "1", "--benid", "2", "--webseiten", "", "--ordner", "{T}/lz"], {1}, None)],
    "seitenplan.py": [([PLAN, "{T}"], {0}, "{T}/Formulare.tsv")],
    "pellinor-assistent": [(["--client", FAMILIE, "--seite", "1"], {0}, AUSGABE)],
    "pellinor-update": [(["schluessel", "{T}/privat.pem", "{T}/oeffentlich.pem"], {0}, "{T}/oeffentlich.pem")],
}

# Calls each tool refuses before it reads anything: an unknown option, a value for a switch, and
# an unknown short switch beside a known one.
FALSCH = [["--gibt-es-nicht"], ["--help=ja"], ["-hx"]]

fehler = []


def ohne_anzeige():
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["PELLINOR_CACHE_CHECK"] = "1"
    return env


def starte(name, args):
    pfad = WERKZEUGE[name]
    befehl = [sys.executable, pfad] if pfad.endswith(".py") else [pfad]
    return subprocess.run(befehl + args, env=ohne_anzeige(), capture_output=True, text=True, timeout=300)


def pruefe(bedingung, text):
    if not bedingung:
        fehler.append(text)


for name in WERKZEUGE:
    aufruf = f"Aufruf: {name}"
    for hilfe in (["--help"], ["-h"], ["--gibt-es-nicht", "--help"]):
        r = starte(name, hilfe)
        pruefe(r.returncode == 0, f"{name} {' '.join(hilfe)}: status {r.returncode}, not 0 ({r.stderr.strip()})")
        pruefe(r.stdout.startswith(aufruf), f"{name} {' '.join(hilfe)}: no usage on stdout: {r.stdout[:80]!r}")
        pruefe(r.stderr == "", f"{name} {' '.join(hilfe)}: stderr not empty: {r.stderr[:200]!r}")
    for falsch in FALSCH:
        r = starte(name, falsch)
        pruefe(r.returncode == 2, f"{name} {' '.join(falsch)}: status {r.returncode}, not 2")
        pruefe(r.stdout == "", f"{name} {' '.join(falsch)}: stdout not empty: {r.stdout[:80]!r}")
        pruefe(aufruf in r.stderr, f"{name} {' '.join(falsch)}: no usage on stderr: {r.stderr[:200]!r}")
        # The reason comes first, under the tool's name.
        pruefe(r.stderr.startswith(name.removesuffix(".py") + ": ") and not r.stderr.startswith(aufruf),
               f"{name} {' '.join(falsch)}: no reason before the usage: {r.stderr[:200]!r}")
    with tempfile.TemporaryDirectory() as t:
        for args, erlaubt, ergebnis in OHNE_FENSTER[name]:
            args = [a.replace("{T}", t) for a in args]
            r = starte(name, args)
            pruefe(r.returncode in erlaubt,
                   f"{name} {' '.join(args)} without a display: status {r.returncode} ({r.stderr.strip()[:300]})")
            if ergebnis == AUSGABE:
                pruefe(r.stdout != "", f"{name} {' '.join(args)}: nothing on stdout")
            elif ergebnis is not None:
                datei = ergebnis.replace("{T}", t)
                pruefe(os.path.isfile(datei) and os.path.getsize(datei) > 0, f"{name} {' '.join(args)}: no {datei}")

pruefe(set(WERKZEUGE) == set(OHNE_FENSTER), f"tools without a row: {set(WERKZEUGE) ^ set(OHNE_FENSTER)}")
for f in fehler:
    print("FAIL:", f)
sys.exit(1 if fehler else 0)
