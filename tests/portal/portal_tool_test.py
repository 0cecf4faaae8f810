#!/usr/bin/env python3
"""pellinor-portal against the fake portal on 127.0.0.1, as two tables of calls. The upload:
accepted, refused for wrong access data, refused by the portal's schema check, the addresses from
Pelnor15.ini, an untrusted certificate and a missing maker's id (both: not one request). The
wage-slip download: one slip, two notices with the year by default and the address from the
settings, wrong access data, an empty year, an untrusted certificate. The PIN comes on standard
input; the fake's log must show it in the login's POST body only, and the tool must never print it.

    portal_tool_test.py TOOL FAKEPORTAL CERT_DIR
"""

import json
import os
import re
import subprocess
import sys
import tempfile

TOOL, FAKE, ZERT = sys.argv[1:4]
PIN = "Geheim1234"
ZUGANG = ["--tid", "123456789012", "--benid", "BENUTZER01"]
CA = os.path.join(ZERT, "ca.pem")
# The maker's id missing: what it is, and the line to write in the settings file of the run.
KEIN_HERSTELLER = ("Die Hersteller-ID, die FinanzOnline für dieses Programm vergeben hat, ist nicht eingestellt. "
                   "Ohne sie nimmt das Portal keine Übermittlung an.\n\nTragen Sie die Hersteller-ID in der "
                   "Datei „{}“ im Abschnitt „[Portal]“ als Zeile „HerstellerID=…“ ein.")

fehler = []


def pruefe(bedingung, text):
    if not bedingung:
        fehler.append(text)


class Fake:
    def __init__(self, ordner, szenario):
        self.log = os.path.join(ordner, "anfragen.log")
        self.prozess = subprocess.Popen(
            [sys.executable, FAKE, "--cert", os.path.join(ZERT, "server.pem"), "--key",
             os.path.join(ZERT, "server-key.pem"), "--log", self.log] + szenario,
            stdout=subprocess.PIPE, text=True)
        self.port = int(self.prozess.stdout.readline())

    def adresse(self, pfad):
        return "https://127.0.0.1:%d%s" % (self.port, pfad)

    def anfragen(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8") as f:
            return [json.loads(z) for z in f if z.strip()]

    def ende(self):
        self.prozess.kill()
        self.prozess.wait()


def operation(anfrage):
    body = anfrage["body"]
    if anfrage["path"] == "/fon/login.do":
        return "login"
    if "loginRequest" in body:
        return "login"
    if "logoutRequest" in body:
        return "logout"
    return "upload" if "fileuploadRequest" in body else anfrage["path"]


def ohne_praefix(text):
    """The XML text with its elements' namespace prefixes dropped ("<ns:art>" → "<art>")."""
    return re.sub(r"<(/?)[A-Za-z0-9_]+:", r"<\1", text)


# name, fake's scenario, the call's options over the common ones (ADDR: the fake's two services
# and a maker's id as options; INI: the same as settings), exit status, lines on standard output
# (None: nothing), a text on standard error, operations the fake saw, texts the upload's body holds.
FAELLE = [
    ("angenommen", [], ["ADDR", "--ca", CA, "--art", "U30", "--modus", "T"], 0,
     ["rc 0", "msg Die Datei wurde übernommen."], "", ["login", "upload", "logout"],
     ["<art>U30</art>", "<uebermittlung>T</uebermittlung>"]),
    ("aus-einstellungen", [], ["INI", "--ca", CA, "--art", "U31", "--modus", "P"], 0,
     ["rc 0", "msg Die Datei wurde übernommen."], "", ["login", "upload", "logout"],
     ["<art>SB</art>", "<uebermittlung>P</uebermittlung>"]),
    ("falsche-zugangsdaten", ["--login", "falsch"], ["ADDR", "--ca", CA, "--art", "L1", "--modus", "T"], 1,
     ["rc -4", "msg Die Zugangsdaten sind ungültig."], "", ["login"], []),
    ("schema-abgelehnt", ["--upload", "fehler"], ["ADDR", "--ca", CA, "--art", "JAHR_ERKL", "--modus", "T"], 1,
     ["rc -2", "msg Die Datei entspricht nicht dem Schema."], "", ["login", "upload", "logout"],
     ["<art>JAHR_ERKL</art>"]),
    ("fremde-ca", [], ["ADDR", "--art", "U30", "--modus", "T"], 1,
     ["rc", "msg Die Verbindung zum Portal ist nicht sicher: "], "", [], []),
    ("ohne-hersteller", [], ["ADDR-OHNE-HERSTELLER", "--ca", CA, "--art", "U30", "--modus", "T"], 1,
     None, KEIN_HERSTELLER, [], []),
    ("art-ohne-webservice", [], ["ADDR", "--ca", CA, "--art", "AS30", "--modus", "T"], 1,
     ["rc", "msg Diese Datei kann nicht über den Webservice übermittelt werden."], "", [], []),
]


def starte(t, args, ini="", pin=PIN):
    """The tool with the PIN on standard input and the settings of this run only: a configuration
    folder of its own, empty unless `ini` gives the section [Portal]."""
    if ini:
        os.makedirs(os.path.join(t, "config/Pelnor15"))
        with open(os.path.join(t, "config/Pelnor15/Pelnor15.ini"), "w", encoding="utf-8") as f:
            f.write("[Portal]\n" + ini)
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(t, "config"))
    return subprocess.run([TOOL] + args, input=pin + "\n", env=env, capture_output=True, text=True, timeout=120)


def pruefe_pin(name, r, anfragen, pin=PIN):
    """The PIN travels in the login's POST body and nowhere else: not in a path, a query, a
    header or another request's body, nor in what the tool prints."""
    pruefe(pin not in r.stdout + r.stderr, f"{name}: the PIN was printed")
    for a in anfragen:
        ausser_body = a["path"] + a["query"] + json.dumps(a["headers"])
        pruefe(pin not in ausser_body, f"{name}: the PIN outside a body: {ausser_body}")
        login = operation(a) == "login"
        pruefe(not login or a["method"] == "POST", f"{name}: a login by {a['method']}")
        pruefe((pin in a["body"]) == login, f"{name}: PIN in the body of {operation(a)}: {pin in a['body']}")


for name, szenario, optionen, status, ausgabe, meldung, ops, inhalt in FAELLE:
    with tempfile.TemporaryDirectory() as t:
        fake = Fake(t, szenario)
        try:
            datei = os.path.join(t, "erklaerung.xml")
            with open(datei, "wb") as f:
                f.write(b'<?xml version="1.0" encoding="ISO-8859-1"?><ERKLAERUNGS_UEBERMITTLUNG>\xe4</ERKLAERUNGS_UEBERMITTLUNG>')
            session, upload = fake.adresse("/fonws/ws/session"), fake.adresse("/fon/ws/fileupload")
            args, ini = [], ""
            for o in optionen:
                if o == "ADDR":
                    args += ["--session", session, "--upload", upload, "--hersteller", "ATU12345678"]
                elif o == "ADDR-OHNE-HERSTELLER":
                    args += ["--session", session, "--upload", upload]
                elif o == "INI":
                    ini = "Session=%s\nUpload=%s\nHerstellerID=ATU12345678\n" % (session, upload)
                else:
                    args.append(o)
            r = starte(t, ["upload"] + ZUGANG + args + [datei], ini)
            anfragen = fake.anfragen()
        finally:
            fake.ende()
        pruefe(r.returncode == status, f"{name}: status {r.returncode}, not {status} ({r.stderr.strip()})")
        zeilen = r.stdout.splitlines()
        if ausgabe is None:
            pruefe(r.stdout == "", f"{name}: output {r.stdout!r}")
        else:
            pruefe(len(zeilen) == len(ausgabe) and all(z.startswith(a) for z, a in zip(zeilen, ausgabe))
                   and zeilen[0] == ausgabe[0], f"{name}: output {zeilen}, not {ausgabe}")
        meldung = meldung.format(os.path.join(t, "config/Pelnor15/Pelnor15.ini"))
        pruefe(meldung in r.stderr, f"{name}: {meldung!r} not on stderr: {r.stderr!r}")
        pruefe([operation(a) for a in anfragen] == ops, f"{name}: requests {[operation(a) for a in anfragen]}, not {ops}")
        pruefe_pin(name, r, anfragen)
        uploads = [ohne_praefix(a["body"]) for a in anfragen if operation(a) == "upload"]
        for text in inhalt:
            pruefe(uploads and text in uploads[0], f"{name}: {text} not in the upload's body")

# A file the tool cannot read as its declaration says, or as UTF-8 without one: refused with its
# name, exit 1, not one request (it was once sent as mangled UTF-8, with status 0).
KODIERUNG = [
    ("latin1-ohne-deklaration", b"<ERKLAERUNGS_UEBERMITTLUNG>\xe4</ERKLAERUNGS_UEBERMITTLUNG>",
     "hat keine XML-Deklaration mit ihrer Kodierung und ist nicht in UTF-8 geschrieben."),
    ("latin1-als-utf8", b'<?xml version="1.0" encoding="UTF-8"?><ERKLAERUNGS_UEBERMITTLUNG>\xe4</ERKLAERUNGS_UEBERMITTLUNG>',
     "ist nicht in der Kodierung „UTF-8“ geschrieben, die ihre XML-Deklaration nennt."),
]
for name, inhalt_bytes, text in KODIERUNG:
    with tempfile.TemporaryDirectory() as t:
        fake = Fake(t, [])
        try:
            datei = os.path.join(t, "erklaerung.xml")
            with open(datei, "wb") as f:
                f.write(inhalt_bytes)
            args = ["--session", fake.adresse("/fonws/ws/session"), "--upload", fake.adresse("/fon/ws/fileupload"),
                    "--hersteller", "ATU12345678", "--ca", CA, "--art", "U30", "--modus", "T"]
            r = starte(t, ["upload"] + ZUGANG + args + [datei])
            anfragen = fake.anfragen()
        finally:
            fake.ende()
        pruefe(r.returncode == 1, f"{name}: status {r.returncode}, not 1")
        pruefe(r.stdout.splitlines() == ["rc", "msg Die Datei „%s“ %s" % (datei, text)], f"{name}: output {r.stdout!r}")
        pruefe(anfragen == [], f"{name}: requests {[operation(a) for a in anfragen]}")

# The download: name, the fake's scenario, options (WEB: the fake's pages as --webseiten; INI: as
# the setting), the PIN typed, exit status, how many files it prints and leaves in the folder, a
# text on standard error, whether the fake saw any request.
ABGELEHNT = "Mit den eingegebenen Zugangsdaten ist die Anmeldung im FA-Online nicht möglich."
LOHNZETTEL = [
    ("ein-lohnzettel", ["--seiten", "ein"], ["WEB", "--ca", CA, "--jahr", "2014"], PIN, 0, 1, "", True),
    ("bescheide-aus-einstellungen", ["--seiten", "bescheide"], ["INI", "--ca", CA], PIN, 0, 2, "", True),
    ("falsche-zugangsdaten", ["--seiten", "ein"], ["WEB", "--ca", CA], "Falsch99", 1, 0, ABGELEHNT, True),
    ("leeres-jahr", ["--seiten", "leer"], ["WEB", "--ca", CA], PIN, 0, 0, "", True),
    ("fremde-ca", ["--seiten", "ein"], ["WEB"], PIN, 1, 0, "nicht sicher", False),
]

for name, szenario, optionen, pin, status, anzahl, meldung, angefragt in LOHNZETTEL:
    with tempfile.TemporaryDirectory() as t:
        fake = Fake(t, szenario)
        ordner = os.path.join(t, "lohnzettel")
        try:
            args = ["lohnzettel"] + ZUGANG + ["--ordner", ordner]
            args += sum((["--webseiten", fake.adresse("")] if o == "WEB" else [] if o == "INI" else [o]
                         for o in optionen), [])
            r = starte(t, args, "Webseiten=%s\n" % fake.adresse("") if "INI" in optionen else "", pin)
            anfragen = fake.anfragen()
        finally:
            fake.ende()
        pruefe(r.returncode == status, f"{name}: status {r.returncode}, not {status} ({r.stderr.strip()})")
        pruefe(meldung in r.stderr, f"{name}: {meldung!r} not on stderr: {r.stderr!r}")
        gedruckt = r.stdout.splitlines()
        im_ordner = sorted(os.path.join(ordner, d) for d in os.listdir(ordner)) if os.path.isdir(ordner) else []
        pruefe(len(gedruckt) == anzahl and sorted(gedruckt) == im_ordner,
               f"{name}: printed {gedruckt}, the folder holds {im_ordner}, not {anzahl} files")
        pruefe(bool(anfragen) == angefragt, f"{name}: {len(anfragen)} requests")
        # The year asked is the tax year, 2014 unless --jahr says otherwise.
        if status == 0:
            pruefe(any("SUCHJAHR=2014" in a["query"] for a in anfragen), f"{name}: no search for 2014")
        pruefe_pin(name, r, anfragen, pin)

for f in fehler:
    print("FAIL:", f)
sys.exit(1 if fehler else 0)
