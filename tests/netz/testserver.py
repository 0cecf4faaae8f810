#!/usr/bin/env python3
"""A local HTTPS server for the tests of the program's transfers.

Usage: testserver.py --cert CERT --key KEY --dir FOLDER
Listens on 127.0.0.1 on a free port, prints "PORT <n>" on one line, and serves until its
standard input closes. GET and HEAD serve FOLDER/<path>. The first path segment may choose a
mode for the file after it:
    /ohne-laenge/<f>   no Content-Length (HEAD and GET)
    /weniger/<f>       GET announces the file's length but sends 100 bytes fewer, then closes
    /mehr/<f>          HEAD announces the file's length, GET sends it with 100 bytes more
    /langsam/<f>       GET sends 1024 bytes every 20 ms
    /status404/<f>     answers 404
A path ending in ".asp" serves the file "newsid-<newsID>" of the query (the download page).
Every request is appended to FOLDER/requests.log as "<verb> <path> <user agent>".
"""
import argparse
import http.server
import os
import ssl
import sys
import threading
import time
import urllib.parse

MODI = ("ohne-laenge", "weniger", "mehr", "langsam", "status404")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    ordner = "."

    def log_message(self, *args):
        pass

    def datei(self):
        teile = urllib.parse.urlsplit(self.path)
        pfad = urllib.parse.unquote(teile.path).lstrip("/")
        modus = ""
        kopf, _, rest = pfad.partition("/")
        if kopf in MODI:
            modus, pfad = kopf, rest
        if pfad.endswith(".asp"):
            query = urllib.parse.parse_qs(teile.query, keep_blank_values=True)
            pfad = "newsid-" + query.get("newsID", [""])[0]
        ziel = os.path.realpath(os.path.join(self.ordner, pfad))
        if not ziel.startswith(os.path.realpath(self.ordner) + os.sep) or not os.path.isfile(ziel):
            return modus, None
        return modus, ziel

    def protokoll(self):
        with open(os.path.join(self.ordner, "requests.log"), "a", encoding="utf-8") as f:
            f.write(f"{self.command} {self.path} {self.headers.get('User-Agent', '')}\n")

    def antworte(self, mit_inhalt):
        self.protokoll()
        modus, ziel = self.datei()
        if ziel is None or modus == "status404":
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        with open(ziel, "rb") as f:
            daten = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if modus == "ohne-laenge":
            self.send_header("Connection", "close")
            self.close_connection = True
        elif modus == "mehr" and mit_inhalt:
            daten = daten + b"x" * 100
            self.send_header("Content-Length", str(len(daten)))
        else:
            self.send_header("Content-Length", str(len(daten)))
        if modus == "weniger":
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        if not mit_inhalt:
            return
        if modus == "weniger":
            daten = daten[:-100]
        if modus == "langsam":
            for i in range(0, len(daten), 1024):
                self.wfile.write(daten[i:i + 1024])
                self.wfile.flush()
                time.sleep(0.02)
        else:
            self.wfile.write(daten)

    def do_GET(self):
        self.antworte(True)

    def do_HEAD(self):
        self.antworte(False)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--cert", required=True)
    p.add_argument("--key", required=True)
    p.add_argument("--dir", required=True)
    a = p.parse_args()
    Handler.ordner = a.dir
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    kontext = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    kontext.load_cert_chain(a.cert, a.key)
    server.socket = kontext.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(f"PORT {server.server_address[1]}", flush=True)
    sys.stdin.read()
    server.shutdown()


if __name__ == "__main__":
    main()
