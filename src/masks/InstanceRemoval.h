#pragma once
// Deleting an instance of a repeatable mask: its field values and dictionary entries, its rule
// rows, its receipts, its record and its node, and the same for the records of its sub-masks.

#include <QString>

namespace modFormeln {

// Removes the first record named key from the mask table; a key
// without a record logs a warning and changes nothing.
void LoescheMyBaumKnotenEintrag(const QString& key);

}  // namespace modFormeln

namespace modMaske {

// Deletes the instance key with everything that belongs to it, its sub-mask records (those
// whose Parent is the key, and theirs) included, and removes their nodes from the tree. Nothing
// is changed, and a warning is logged, when the key is empty, names no record or is not an
// instance key (a mask of the mask database is never deleted). The checks come first, and the
// steps after them cannot fail, so the tables are never left half-removed. The main window's
// delete command (frmApplication.LoescheAlleDatenZuMaske) and the mask visibility call it.
void LoescheAlleDatenZuMaske(const QString& key);

}  // namespace modMaske
