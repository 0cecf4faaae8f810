-- The mask database "vareri.dll": masks, their controls, combo lists, the rules that switch
-- masks on, the field-state rules and the line template of the assessment notice.
-- BOOLEAN columns hold 0 and 1. The program only reads this database.
-- Its texts are kept in UTF-16, the program's own form of text: the start reads every text of it,
-- and each one was converted from UTF-8 on the way.
PRAGMA encoding = "UTF-16le";

-- One row per mask (tree node), loaded in ascending Index.
CREATE TABLE "Explorerliste" (
  "Index" INTEGER NOT NULL UNIQUE,
  "Name" TEXT NOT NULL UNIQUE,
  "Caption" TEXT NOT NULL,
  "Visible" BOOLEAN NOT NULL,
  "Lohnsteuer" BOOLEAN NOT NULL,
  "Reihenfolge" INTEGER NOT NULL,
  "Level" INTEGER NOT NULL,
  "Parent" TEXT,
  "HelpNr" INTEGER,
  "Multiple" BOOLEAN NOT NULL,
  "KindofMultipe" BOOLEAN NOT NULL,
  "MultipleMultiple" BOOLEAN NOT NULL,
  "MultipleMax" INTEGER NOT NULL,
  "MultipleCountVariable" TEXT,
  "Grafik" TEXT,
  "MultipleCountCaption" TEXT,
  "ImportArt" INTEGER
);

-- One row per input element of a mask (Maske = Explorerliste.Index), in load order.
CREATE TABLE "Controls" (
  "Maske" INTEGER NOT NULL,
  "TabIndex" INTEGER NOT NULL,
  "ControlType" INTEGER NOT NULL,
  "ValidationType" INTEGER NOT NULL,
  "EVisible" BOOLEAN NOT NULL,
  "LVisible" BOOLEAN NOT NULL,
  "GlobalVar" BOOLEAN NOT NULL,
  "Waehrung" BOOLEAN NOT NULL,
  "NurWerteAusListe" BOOLEAN NOT NULL,
  "CLeft" INTEGER,
  "CTop" INTEGER,
  "CWidth" INTEGER,
  "CHeight" INTEGER,
  "HELPNRC" INTEGER,
  "BubbleSize" INTEGER,
  "MaxLength" INTEGER,
  "Combo" INTEGER,
  "SignCheck" INTEGER,
  "Min" REAL,
  "Max" REAL,
  "LabelLeft" INTEGER,
  "ControlLabel" TEXT,
  "Variable" TEXT,
  "Vorgabe" TEXT,
  "BubbleHelp" TEXT,
  "Bezeichnung" TEXT,
  "FieldName" TEXT,
  "WriteTextToField" TEXT,
  "Container" TEXT,
  "ContainerX" INTEGER NOT NULL,
  "ContainerY" INTEGER NOT NULL,
  "WertFormel" BOOLEAN NOT NULL,
  "ImportArt" INTEGER,
  "OverrideImportArt" BOOLEAN
);

-- The names of the item lists.
CREATE TABLE "ComboBezeichnung" (
  "NR" INTEGER NOT NULL,
  "Bezeichnung" TEXT NOT NULL
);

-- The items of the lists (ID = ComboBezeichnung.NR), ordered by ItemData.
CREATE TABLE "Combo" (
  "ID" INTEGER NOT NULL,
  "ItemData" INTEGER NOT NULL,
  "Text" TEXT,
  "Text1" TEXT
);

-- The tax offices' address blocks (the Text1 of list 1 of Combo: Name, Strasse when a source
-- shows it, Ort, joined by CR LF) with the public source of each street: Quelle (its address as
-- stored), Titel, Stand (its date, YYYY, YYYY-MM or YYYY-MM-DD) and Auszug (the words that show
-- the street). A street no dated source shows is left out: the office's name, postcode and town
-- stand alone. Hinweis says what the source leaves open and what the list held before. The build
-- refuses a list 1 address that is not this table's, and a street without its source.
CREATE TABLE "Finanzamtsanschriften" (
  "Amt" TEXT NOT NULL UNIQUE,
  "Name" TEXT NOT NULL,
  "Strasse" TEXT,
  "Ort" TEXT NOT NULL,
  "Quelle" TEXT,
  "Titel" TEXT,
  "Stand" TEXT,
  "Auszug" TEXT,
  "Hinweis" TEXT
);

-- Masks that a check box switches on: MName shown while the field ChkboxName (on the mask
-- MNameChkbox) is set.
CREATE TABLE "MaskeSichtbar" (
  "MName" TEXT NOT NULL,
  "MNameChkbox" TEXT NOT NULL,
  "ChkboxName" TEXT NOT NULL
);

-- Field-state rules; kept in step with the mask instances.
CREATE TABLE "FelderAktivSichtbar" (
  "AufMaske" TEXT NOT NULL,
  "IstFeld" TEXT NOT NULL,
  "AktivSichtbar" TEXT NOT NULL,
  "WennAufMaske" TEXT NOT NULL,
  "DasFeld" TEXT NOT NULL,
  "Wert" TEXT NOT NULL,
  "OderID" INTEGER NOT NULL
);

-- The line template of the assessment notice; "\n" (two characters) in text separates lines.
CREATE TABLE "Bescheid" (
  "ID" INTEGER NOT NULL,
  "Ausgeben" BOOLEAN NOT NULL,
  "text" TEXT,
  "Spalte1" TEXT,
  "Formatierung1" TEXT,
  "Spalte2" TEXT,
  "Formatierung2" TEXT,
  "Spalte3" TEXT,
  "Formatierung3" TEXT,
  "Anzeigen wenn" TEXT,
  "Format" TEXT,
  "Einrueckung" REAL,
  "Fett" BOOLEAN,
  "Überstreichen1" BOOLEAN,
  "Überstreichen2" BOOLEAN,
  "Überstreichen3" BOOLEAN,
  "SeitenUmbruch" BOOLEAN
);

-- The initial states the add command gives a new instance of a repeatable mask, applied to every
-- record of the mask that an add creates (the instance, or a sub-mask's record made with it).
-- Art: "gesperrt" the control Name starts disabled; "gesperrt-text" the same with the state
-- stored as the text "0" (for rules that read it as a text); "wert" the bound field Name starts
-- with Wert; "knoten" the node of the sub-mask Name comes into the tree with the instance.
-- ErsteInstanz: when a template becomes instance 1; WeitereInstanz: for every later instance.
CREATE TABLE "Anfangszustand" (
  "Maske" TEXT NOT NULL,
  "Art" TEXT NOT NULL,
  "Name" TEXT NOT NULL,
  "Wert" TEXT,
  "ErsteInstanz" BOOLEAN NOT NULL,
  "WeitereInstanz" BOOLEAN NOT NULL
);
