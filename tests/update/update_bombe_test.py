#!/usr/bin/env python3
# A gzip bomb: half a megabyte that unpacks to 520 MiB, more than a package may. The maker's tool
# unpacks it as the starter does; it is refused, nothing of it is written, and the unpack's peak
# memory stays small (the package is read a block at a time, never held whole).
# Usage: update_bombe_test.py PATH_TO_pellinor-update WORK_FOLDER
import io
import os
import resource
import shutil
import subprocess
import sys
import tarfile

HOECHSTENS_KB = 100 * 1024  # peak resident memory allowed, in KiB
GROESSE = 520 * 1024 * 1024


class Nullen:
    """520 MiB of zero bytes, made as they are read."""

    def __init__(self, n):
        self.rest = n

    def read(self, n=-1):
        n = self.rest if n < 0 else min(n, self.rest)
        self.rest -= n
        return bytes(n)


def main():
    werkzeug, arbeit = sys.argv[1], sys.argv[2]
    shutil.rmtree(arbeit, ignore_errors=True)
    os.makedirs(arbeit)
    bombe = os.path.join(arbeit, "Pelnor_Bombe.tar.gz")
    with tarfile.open(bombe, "w:gz", format=tarfile.USTAR_FORMAT, compresslevel=9) as tar:
        versionen = b"produkt\tPellinor2015\nkomponente\tPelnor15\t15.0.9.0\n"
        info = tarfile.TarInfo("paket.tsv")
        info.size = len(versionen)
        tar.addfile(info, io.BytesIO(versionen))
        info = tarfile.TarInfo("Pelnor15")
        info.size = GROESSE
        tar.addfile(info, Nullen(GROESSE))
    ziel = os.path.join(arbeit, "ziel")
    lauf = subprocess.run([werkzeug, "entpacken", bombe, ziel], capture_output=True, text=True)
    spitze = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    print("Paket %d Bytes, entpackt %d Bytes; Spitze %d KiB; %s" % (
        os.path.getsize(bombe), GROESSE, spitze, lauf.stderr.strip()))
    fehler = []
    if lauf.returncode != 1 or "Paket zu groß" not in lauf.stderr:
        fehler.append("nicht als zu groß abgewiesen (%d): %s" % (lauf.returncode, lauf.stderr))
    if os.path.exists(ziel) and os.listdir(ziel):
        fehler.append("geschrieben: %s" % os.listdir(ziel))
    if spitze >= HOECHSTENS_KB:
        fehler.append("Speicherspitze %d KiB, erlaubt unter %d KiB" % (spitze, HOECHSTENS_KB))
    for f in fehler:
        print(f, file=sys.stderr)
    shutil.rmtree(arbeit, ignore_errors=True)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
