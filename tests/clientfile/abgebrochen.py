"""The file and the journal of a write into a client file cut short (a kill, a power cut), as the
forms window leaves them when it is cut while it stores its boxes: QUELLE is written into in place
with a small cache, so that changed pages reach the file before the commit, and the file and its
journal are copied to ZIEL and ZIEL-journal as the disk holds them at that moment. QUELLE itself
is left as it was.
    abgebrochen.py QUELLE ZIEL"""
import shutil
import sqlite3
import sys

quelle, ziel = sys.argv[1], sys.argv[2]
db = sqlite3.connect(quelle, isolation_level=None)
db.execute("PRAGMA cache_size = 2")
db.execute("BEGIN")
db.execute("DELETE FROM tabFormulare")
for i in range(2000):
    db.execute("INSERT INTO tabFormulare (strFormularKuerzel, lngFormularJahr, strFeldName, strFeldWert) "
               "VALUES ('K10', 2014, ?, ?)", ("KZ%d" % i, "x" * 500))
shutil.copyfile(quelle, ziel)
shutil.copyfile(quelle + "-journal", ziel + "-journal")
db.execute("ROLLBACK")
db.close()
