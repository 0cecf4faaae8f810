#!/usr/bin/env python3
"""A stand-in for the tax portal, for the tests: its session and file-upload services (SOAP 1.1)
and the pages the wage-slip download walks, served over TLS on 127.0.0.1.

Usage: fakeportal.py --cert PEM --key PEM --log FILE [--login ok|falsch|ohne-id]
                     [--upload SZENARIO] [--seiten SZENARIO] [--seiten-ordner DIR]

GET /umleiten?nach=ADDRESS answers with a redirect to ADDRESS (for the client's redirect rule).

The services answer only the requests the portal's services take (SERVICES: address, SOAPAction,
request element in its namespace, its children in order, qualified, each once); a request of any
other shape gets a SOAP fault (HTTP 500), as a SOAP stack answers it.

Binds 127.0.0.1 on a free port and prints the port on its first line of standard output. Every
request (method, path, query, headers, body) is appended to the log as one JSON line.
"""
import argparse
import json
import ssl
import sys
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from xml.etree import ElementTree
from xml.sax.saxutils import escape

ZUGANG = {"tid": "123456789012", "benid": "BENUTZER01", "pin": "Geheim1234"}
SITZUNG = "Q7x-41"
KEKS = "FONSESSION=k7f3a"

SOAP_KOPF = ('<?xml version="1.0" encoding="UTF-8"?>'
             '<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/"><soapenv:Body>')
SOAP_FUSS = "</soapenv:Body></soapenv:Envelope>"

SOAP_NS = "http://schemas.xmlsoap.org/soap/envelope/"
SESSION_NS = "https://finanzonline.bmf.gv.at/fon/ws/session"
UPLOAD_NS = "https://finanzonline.bmf.gv.at/fon/ws/fileupload"

# The portal's services: address → SOAPAction → (namespace, request element, its children).
SERVICES = {
    "/fonws/ws/session": {
        "login": (SESSION_NS, "loginRequest", ["tid", "benid", "pin", "herstellerid"]),
        "logout": (SESSION_NS, "logoutRequest", ["tid", "benid", "id"]),
    },
    "/fon/ws/fileupload": {
        "upload": (UPLOAD_NS, "fileuploadRequest", ["tid", "benid", "id", "art", "uebermittlung", "data"]),
    },
}


def fault(code, text):
    return (SOAP_KOPF + "<soapenv:Fault><faultcode>soapenv:%s</faultcode><faultstring>%s</faultstring>"
            "</soapenv:Fault>" % (code, escape(text)) + SOAP_FUSS)


def lies_anfrage(pfad, aktion, typ, body):
    """The operation and its values of a request of the shape the service takes; otherwise
    (None, the fault's text)."""
    dienst = SERVICES.get(pfad)
    if dienst is None:
        return None, "no service at " + pfad
    if not (typ or "").startswith("text/xml"):
        return None, "content type %r is not text/xml" % typ
    operation = (aktion or "").strip('"')
    if operation not in dienst:
        return None, "no operation for SOAPAction %r" % aktion
    ns, element, kinder = dienst[operation]
    try:
        envelope = ElementTree.fromstring(body)
    except ElementTree.ParseError as e:
        return None, "no XML: %s" % e
    if envelope.tag != "{%s}Envelope" % SOAP_NS:
        return None, "no SOAP 1.1 envelope: " + envelope.tag
    bodies = [k for k in envelope if k.tag == "{%s}Body" % SOAP_NS]
    if len(bodies) != 1 or len(bodies[0]) != 1:
        return None, "the envelope holds no body with one element"
    anfrage = bodies[0][0]
    if anfrage.tag != "{%s}%s" % (ns, element):
        return None, "operation %s takes {%s}%s, not %s" % (operation, ns, element, anfrage.tag)
    gefunden = [k.tag for k in anfrage]
    erwartet = ["{%s}%s" % (ns, k) for k in kinder]
    if gefunden != erwartet:
        return None, "%s takes the children %s, not %s" % (element, erwartet, gefunden)
    if any(len(k) for k in anfrage):
        return None, "the children of %s hold text only" % element
    return operation, {k: (e.text or "") for k, e in zip(kinder, anfrage)}


# Answers of the upload by scenario: (HTTP status, body, content type, delay in seconds).
def upload_antwort(szenario):
    ns = UPLOAD_NS
    def soap(inhalt):
        return SOAP_KOPF + '<ns:fileuploadResponse xmlns:ns="%s">%s</ns:fileuploadResponse>' % (ns, inhalt) + SOAP_FUSS
    xml = "text/xml; charset=utf-8"
    return {
        "ok": (200, soap("<ns:rc>0</ns:rc><ns:msg>Die Datei wurde übernommen.</ns:msg>"), xml, 0),
        "ok-ohne-msg": (200, soap("<ns:rc>0</ns:rc><ns:msg></ns:msg>"), xml, 0),
        "fehler": (200, soap("<ns:msg>Die Datei entspricht nicht dem Schema.</ns:msg><ns:rc>-2</ns:rc>"), xml, 0),
        "ohne-rc": (200, soap("<ns:msg>Bearbeitet.</ns:msg>"), xml, 0),
        "fault": (500, SOAP_KOPF + "<soapenv:Fault><faultcode>soapenv:Server</faultcode>"
                  "<faultstring>Interner Fehler im Dienst</faultstring></soapenv:Fault>" + SOAP_FUSS, xml, 0),
        "http500": (500, "Internal Server Error", "text/plain", 0),
        "html": (200, "<html><body><h1>Wartungsarbeiten</h1></body></html>", "text/html", 0),
        "leer": (200, "", xml, 0),
        "kaputt": (200, SOAP_KOPF + "<ns:uploadResponse><rc>0", xml, 0),
        "langsam": (200, soap("<ns:rc>0</ns:rc><ns:msg>spät</ns:msg>"), xml, 30),
    }[szenario]

# The pages of the download by scenario: (list page, detail page).
SEITEN = {
    "ein": ("liste_ein_lohnzettel.html", "detail_ein_lohnzettel.html"),
    "gemischt": ("liste_gemischt.html", "detail_gemischt.html"),
    "import": ("liste_gemischt.html", "import"),
    "bescheide": ("liste_bescheide.html", "detail_bescheide.html"),
    "doppelt": ("liste_zwei_lohnzettel.html", "detail_doppelt.html"),
    "schraeg": ("liste_ein_lohnzettel.html", "detail_schraeg.html"),
    "leer": ("liste_leer.html", None),
    "ohne-marke": ("liste_ein_lohnzettel.html", "detail_ohne_marke.html"),
    "ohne-seitenanfang": ("liste_ohne_seitenanfang.html", None),
    "ohne-suchob": (None, None),
    "ohne-sitzung": (None, None),
    "endlos": ("liste_ein_lohnzettel.html", "endlos"),
    "fremder-host": ("fremder-host", None),
}


def import_seite(text):
    """The mixed detail page with the pension insurer's slip in amounts of its own and no empty
    cell, so that the import can tell the two employers apart and takes every line."""
    davor, letzter = text.rsplit('<TABLE CLASS="detail">', 1)
    for alt, neu in (("32.150,00", "6.420,00"), ("4.900,00", "1.070,00"), ("2.811,40", "0,00"),
                     ("1.750,00", "0,00"), ('"erlaeut">&nbsp;', '"erlaeut">48,10&nbsp;'),
                     ("5.987,22", "512,30"), ("4.102,77", "498,55")):
        letzter = letzter.replace(alt, neu)
    return davor + '<TABLE CLASS="detail">' + letzter


class Portal(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def protokoll(self, body):
        teile = urllib.parse.urlsplit(self.path)
        eintrag = {"method": self.command, "path": teile.path, "query": teile.query,
                   "headers": {k: v for k, v in self.headers.items()}, "body": body.decode("utf-8", "replace")}
        with open(self.server.args.log, "a", encoding="utf-8") as f:
            f.write(json.dumps(eintrag, ensure_ascii=False) + "\n")

    def senden(self, status, text, typ="text/html; charset=utf-8", keks=None):
        daten = text.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", typ)
        self.send_header("Content-Length", str(len(daten)))
        if keks:
            self.send_header("Set-Cookie", keks + "; Path=/; Secure; HttpOnly")
        self.end_headers()
        self.wfile.write(daten)

    def seite(self, name):
        with open(self.server.args.seiten_ordner + "/" + name, encoding="utf-8") as f:
            return f.read().replace("\n", "\r\n")

    def lies(self):
        laenge = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(laenge) if laenge else b""

    def do_GET(self):
        self.protokoll(b"")
        teile = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(teile.query)
        szenario = self.server.args.seiten
        liste, detail = SEITEN.get(szenario, (None, None))
        if teile.path == "/":
            return self.senden(200, "<HTML><BODY><H1>FinanzOnline</H1></BODY></HTML>")
        if teile.path == "/umleiten":
            self.send_response(302)
            self.send_header("Location", query.get("nach", ["/"])[0])
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        angemeldet = KEKS in (self.headers.get("Cookie") or "") and query.get("reqkey") == [SITZUNG]
        if teile.path == "/fon/Dispatcher" and angemeldet:
            return self.senden(200, self.seite("wartung.html" if szenario == "ohne-suchob" else "suche.html"))
        if teile.path == "/fon/Veranlagungsakt1" and angemeldet:
            if query.get("TARGET") == ["Detail"]:
                if detail == "endlos":
                    # Headers and a first part, then nothing more: the page never ends.
                    self.send_response(200)
                    self.send_header("Content-Type", "text/html")
                    self.send_header("Content-Length", "100000")
                    self.end_headers()
                    self.wfile.write(b"<HTML><BODY>")
                    self.wfile.flush()
                    time.sleep(60)
                    return
                if detail == "import":
                    return self.senden(200, import_seite(self.seite("detail_gemischt.html")))
                return self.senden(200, self.seite(detail))
            if liste == "fremder-host":
                text = self.seite("liste_ein_lohnzettel.html").replace(
                    'href="/fon/', 'href="https://fremd.example.net/fon/')
                return self.senden(200, text)
            return self.senden(200, self.seite(liste))
        return self.senden(404, "<HTML><BODY>Seite nicht gefunden</BODY></HTML>")

    def do_POST(self):
        body = self.lies()
        self.protokoll(body)
        pfad = urllib.parse.urlsplit(self.path).path
        if pfad == "/fon/login.do":
            form = urllib.parse.parse_qs(body.decode("utf-8"), keep_blank_values=True)
            richtig = all(form.get(k) == [v] for k, v in ZUGANG.items())
            if not richtig:
                return self.senden(200, self.seite("anmeldung_abgelehnt.html"))
            if self.server.args.seiten == "ohne-sitzung":
                return self.senden(200, self.seite("anmeldung_ohne_sitzung.html"), keks=KEKS)
            return self.senden(200, self.seite("anmeldung.html"), keks=KEKS)
        if pfad not in SERVICES:
            return self.senden(404, "nicht gefunden", "text/plain")
        operation, werte = lies_anfrage(pfad, self.headers.get("SOAPAction"), self.headers.get("Content-Type"), body)
        xml = "text/xml; charset=utf-8"
        if operation is None:
            return self.senden(500, fault("Client", werte), xml)
        if operation == "upload":
            if werte["id"] != SITZUNG or werte["tid"] != ZUGANG["tid"] or werte["benid"] != ZUGANG["benid"]:
                inhalt = "<ns:rc>-1</ns:rc><ns:msg>Die Session ID ist ungültig oder abgelaufen.</ns:msg>"
                antwort = '<ns:fileuploadResponse xmlns:ns="%s">%s</ns:fileuploadResponse>' % (UPLOAD_NS, inhalt)
                return self.senden(200, SOAP_KOPF + antwort + SOAP_FUSS, xml)
            status, text, typ, warten = upload_antwort(self.server.args.upload)
            time.sleep(warten)
            return self.senden(status, text, typ)
        return self.sitzung(operation, werte)

    def sitzung(self, operation, werte):
        ns = SESSION_NS
        xml = "text/xml; charset=utf-8"
        if operation == "logout":
            antwort = '<ns:logoutResponse xmlns:ns="%s"><ns:rc>0</ns:rc><ns:msg></ns:msg></ns:logoutResponse>' % ns
            return self.senden(200, SOAP_KOPF + antwort + SOAP_FUSS, xml)
        login = self.server.args.login
        richtig = all(werte.get(k) == v for k, v in ZUGANG.items())
        if login == "falsch" or not richtig:
            inhalt = "<ns:rc>-4</ns:rc><ns:msg>Die Zugangsdaten sind ungültig.</ns:msg>"
        elif login == "ohne-id":
            # Accepted in words, but no session to upload in.
            inhalt = "<ns:rc>0</ns:rc><ns:msg>OK</ns:msg>"
        else:
            inhalt = "<ns:id>%s</ns:id><ns:rc>0</ns:rc><ns:msg></ns:msg>" % SITZUNG
        antwort = '<ns:loginResponse xmlns:ns="%s">%s</ns:loginResponse>' % (ns, inhalt)
        return self.senden(200, SOAP_KOPF + antwort + SOAP_FUSS, xml)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--cert", required=True)
    p.add_argument("--key", required=True)
    p.add_argument("--log", required=True)
    p.add_argument("--login", default="ok")
    p.add_argument("--upload", default="ok")
    p.add_argument("--seiten", default="ein")
    p.add_argument("--seiten-ordner", default=__file__.rsplit("/", 1)[0] + "/seiten")
    args = p.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", 0), Portal)
    server.daemon_threads = True
    server.args = args
    kontext = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    kontext.load_cert_chain(args.cert, args.key)
    server.socket = kontext.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
