-- The forms database "mfaurrlo.dll": the forms of each tax year, their pages and the boxes laid
-- over them, and our own description of every page (lines, frames, grey areas and printed
-- texts), which the page renderer draws. Geometry is in twips (1440 per inch); A4 is
-- 11906 × 16838. The program only reads this database.

-- One row per form and year.
CREATE TABLE "Formulare" (
  "FormularKuerzel" TEXT NOT NULL,
  "Jahr" INTEGER NOT NULL,
  "Anz_Seiten" INTEGER,
  UNIQUE ("FormularKuerzel", "Jahr")
);

-- One row per page: SpeicherOrt names the page's description in Seitenbild.
CREATE TABLE "SpeicherOrt" (
  "FormularKuerzel" TEXT NOT NULL,
  "Jahr" INTEGER NOT NULL,
  "Seite" INTEGER NOT NULL,
  "SpeicherOrt" TEXT,
  UNIQUE ("FormularKuerzel", "Jahr", "Seite")
);

-- One row per box, read in Tab_Reihenfolge order.
CREATE TABLE "Felder" (
  "FormularKuerzel" TEXT NOT NULL,
  "Jahr" INTEGER NOT NULL,
  "FeldName" TEXT,
  "FeldTyp" TEXT,
  "x" INTEGER,
  "Y" INTEGER,
  "Breite" INTEGER,
  "Hoehe" INTEGER,
  "Seite" INTEGER,
  "Nullwert_moeglich" BOOLEAN,
  "Wert_ist" TEXT,
  "Anzeigen_Wenn" TEXT,
  "Optionsgruppe" TEXT,
  "Format" TEXT,
  "Tab_Reihenfolge" INTEGER,
  "Standardwert" TEXT,
  "maxLaenge" INTEGER,
  "Schriftgroesse" INTEGER
);

-- A page: its size.
CREATE TABLE "Seitenbild" (
  "Name" TEXT NOT NULL UNIQUE,
  "Breite" INTEGER NOT NULL,
  "Hoehe" INTEGER NOT NULL
);

-- What is printed on a page, drawn in Nr order. Art: "Linie" (from x,Y to x+Breite,Y+Hoehe),
-- "Rahmen" (a rectangle), "Flaeche" (a rectangle filled with Grauwert, 0 black to 255 white),
-- "Text" (wrapped in its rectangle; Ausrichtung "links", "rechts" or "mitte"; Schriftgroesse in
-- points). Linienstaerke is in twips.
CREATE TABLE "Seitenelement" (
  "Seitenbild" TEXT NOT NULL,
  "Nr" INTEGER NOT NULL,
  "Art" TEXT NOT NULL,
  "x" INTEGER NOT NULL,
  "Y" INTEGER NOT NULL,
  "Breite" INTEGER NOT NULL,
  "Hoehe" INTEGER NOT NULL,
  "Text" TEXT,
  "Schriftgroesse" REAL,
  "Fett" BOOLEAN,
  "Ausrichtung" TEXT,
  "Linienstaerke" INTEGER,
  "Grauwert" INTEGER,
  UNIQUE ("Seitenbild", "Nr")
);
