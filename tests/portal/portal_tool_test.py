#!/usr/bin/env python3
"""pellinor-portal against the fake portal on 127.0.0.1, as one table of calls: the upload
accepted, refused for wrong access data, refused by the portal's schema check, the addresses from
Pelnor15.ini, an untrusted certificate and a missing maker's id (both: not one request). The
PIN comes on standard input; the fake's log must show it in the login's POST body only, and the
tool must never print it.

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
KEINE_ADRESSE = "Die Adresse des Portals ist nicht eingestellt (Einstellung „[Portal] HerstellerID“)."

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
    if "loginRequest" in body:
        return "login"
    if "logoutRequest" in body:
        return "logout"
    return "upload" if ":upload" in body else anfrage["path"]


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
     None, KEINE_ADRESSE, [], []),
    ("art-ohne-webservice", [], ["ADDR", "--ca", CA, "--art", "AS30", "--modus", "T"], 1,
     ["rc", "msg Diese Datei kann nicht über den Webservice übermittelt werden."], "", [], []),
]


for name, szenario, optionen, status, ausgabe, meldung, ops, inhalt in FAELLE:
    with tempfile.TemporaryDirectory() as t:
        fake = Fake(t, szenario)
        try:
            datei = os.path.join(t, "erklaerung.xml")
            with open(datei, "wb") as f:
                f.write(b'<?xml version="1.0" encoding="ISO-8859-1"?><ERKLAERUNGS_UEBERMITTLUNG>\xe4</ERKLAERUNGS_UEBERMITTLUNG>')
            session, upload = fake.adresse("/fonws/ws/session"), fake.adresse("/fonws/ws/fileupload")
            args = []
            for o in optionen:
                if o == "ADDR":
                    args += ["--session", session, "--upload", upload, "--hersteller", "ATU12345678"]
                elif o == "ADDR-OHNE-HERSTELLER":
                    args += ["--session", session, "--upload", upload]
                elif o == "INI":
                    os.makedirs(os.path.join(t, "config/Pelnor15"))
                    with open(os.path.join(t, "config/Pelnor15/Pelnor15.ini"), "w", encoding="utf-8") as f:
                        f.write("[Portal]\nSession=%s\nUpload=%s\nHerstellerID=ATU12345678\n" % (session, upload))
                else:
                    args.append(o)
            # The settings of this run only: a configuration folder of its own, empty unless INI.
            env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(t, "config"))
            r = subprocess.run([TOOL, "upload"] + ZUGANG + args + [datei], input=PIN + "\n", env=env,
                               capture_output=True, text=True, timeout=120)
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
        pruefe(meldung in r.stderr, f"{name}: {meldung!r} not on stderr: {r.stderr!r}")
        pruefe(PIN not in r.stdout + r.stderr, f"{name}: the PIN was printed")
        pruefe([operation(a) for a in anfragen] == ops, f"{name}: requests {[operation(a) for a in anfragen]}, not {ops}")
        # The PIN travels in the login's POST body and nowhere else: not in a path, a query, a
        # header or another request's body.
        for a in anfragen:
            pruefe(a["method"] == "POST", f"{name}: a {a['method']} request")
            ausser_body = a["path"] + a["query"] + json.dumps(a["headers"])
            pruefe(PIN not in ausser_body, f"{name}: the PIN outside a body: {ausser_body}")
            im_body = PIN in a["body"]
            pruefe(im_body == (operation(a) == "login"), f"{name}: PIN in the body of {operation(a)}: {im_body}")
        uploads = [ohne_praefix(a["body"]) for a in anfragen if operation(a) == "upload"]
        for text in inhalt:
            pruefe(uploads and text in uploads[0], f"{name}: {text} not in the upload's body")

for f in fehler:
    print("FAIL:", f)
sys.exit(1 if fehler else 0)
