-- The installation's database "bts.dll": the tax adviser's record, which the forms and exports
-- name as the submitting representative in adviser mode, and the update settings. The program
-- ships both tables without a row.

-- At most one row. StbIdent: the office number (2 characters) and the adviser's tax number;
-- the address columns hold the texts as entered. StbWSTeilnID: the tax portal's participant id,
-- scrambled with the installation's key; Null when there is none. The portal PIN is never kept.
CREATE TABLE "tabStb" (
  "StbIdent" TEXT,
  "StbName" TEXT,
  "StbPlzOrt" TEXT,
  "StbStrasse" TEXT,
  "StbTelefon" TEXT,
  "StbWSTeilnID" TEXT
);

-- The update settings: the first row is the one in use; shipped without a row, so that no check
-- runs until the user saves the update settings. bolAuto: 1 checks by itself at the start, 0
-- only on demand (Null counts as 0). intTage: the interval in days, Null or 0 at every start.
CREATE TABLE "UPDATEDATA" (
  "bolAuto" INTEGER CHECK ("bolAuto" IN (0, 1)),
  "intTage" INTEGER
);
