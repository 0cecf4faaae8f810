-- The empty client file "rire.dll". Every client file is a copy of it (or of another client
-- file), so it fixes the whole structure: the program never creates a table or a column.
-- Nr grows with every row written and never falls back (AUTOINCREMENT), so reading in Nr order
-- gives the rows in the order in which the last save wrote them. Yes/no columns hold 0 and 1;
-- texts have no size limit. The built template holds no rows.
-- Texts are stored in UTF-16, the program's own form of them: a client's few thousand texts were
-- converted from UTF-8 on every open and back on every save. Files written in UTF-8 read as well.
PRAGMA encoding = "UTF-16le";

-- One row per node of the tree of masks, depth first in the order of the tree's display.
CREATE TABLE "Masken" (
  "Nr" INTEGER PRIMARY KEY AUTOINCREMENT,
  "MaskKey" TEXT,
  "ParentKey" TEXT,
  "Expanded" INTEGER,
  "NodeText" TEXT,
  "WasSeen" INTEGER
);

-- One row per stored field value: the field key (name, or name and instance suffix) and the value.
CREATE TABLE "Felder" (
  "Nr" INTEGER PRIMARY KEY AUTOINCREMENT,
  "Feldkey" TEXT,
  "FeldInhalt" TEXT
);

-- The income receipts; Art is the key of the owning instance.
CREATE TABLE "BelegeEin" (
  "Nr" INTEGER PRIMARY KEY AUTOINCREMENT,
  "Datum" TEXT,
  "Ust" TEXT,
  "Preis" TEXT,
  "BelegNr" TEXT,
  "Kategorie" TEXT,
  "Belegtext" TEXT,
  "Art" TEXT
);

-- The expense receipts; Art is the key of the owning instance.
CREATE TABLE "BelegeAus" (
  "Nr" INTEGER PRIMARY KEY AUTOINCREMENT,
  "Datum" TEXT,
  "Ust" TEXT,
  "Privat" TEXT,
  "Preis" TEXT,
  "WertBetrieblich" TEXT,
  "BelegNr" TEXT,
  "Kategorie" TEXT,
  "Belegtext" TEXT,
  "Art" TEXT
);

-- The node selected when the client was saved (one row).
CREATE TABLE "AktuelleMaske" (
  "MaskKey" TEXT
);

-- The version of the program that wrote the file (one row): 21, 2, 0.
CREATE TABLE "Version" (
  "Haupt" INTEGER,
  "Neben" INTEGER,
  "Revision" INTEGER
);

-- Box values of official forms edited in the forms window; the save of a client leaves them.
CREATE TABLE "tabFormulare" (
  "strFormularKuerzel" TEXT,
  "lngFormularJahr" INTEGER,
  "strFeldName" TEXT,
  "strFeldWert" TEXT
);
CREATE INDEX "tabFormulare_Formular" ON "tabFormulare" ("strFormularKuerzel", "lngFormularJahr");
