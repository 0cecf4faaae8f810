-- The installation's database "bts.dll": the tax adviser's record, which the forms and exports
-- name as the submitting representative in adviser mode. The program ships it without a row;
-- the update part adds its own tables.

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
