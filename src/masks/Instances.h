#pragma once
// Instances of repeatable masks. Each instance is a record of its own in the mask table,
// copied from the mask's record with the instance suffix on its key and on its controls' names
// and fields, together with copies of its sub-masks and of its rows in the two rule tables:
//
//   Kind          template of a top-level repeatable mask (Multiple), from the mask database
//   Kind|3        instance 3, created by the add command
//   Sub|3         its sub-mask (KindofMultipe), created with it
//   Inner|3|      template of a repeatable mask inside instance 3 (MultipleMultiple)
//   Inner|3|1     an instance of that, created by the add command
//
// The callers put the new nodes into the tree.

#include <QString>

namespace modMaske {

// The suffix of the next instance of the mask that key (its template or any instance) belongs
// to: the highest instance number in use plus one ("|6" after |1, |2, |5; "|2|3" for a nested
// mask inside instance 2). "" for a sub-mask and for a mask that does not repeat. A key without
// a record raises 9; a number beyond 32767 raises 6.
QString NeuerMultipleKey(const QString& key);

// Creates the record newKey as a copy of the record templateKey, with the records of its
// sub-masks and nested templates, their rule rows and dictionary entries; unless keepValues,
// gives the new fields their initial values in the registry. Refuses (raises, changing nothing)
// when templateKey names no record (9), when newKey holds no "|" (5), or when newKey or the key
// of one of the sub-mask records it would create exists already (457).
void MyBaumKnotenNewEntry(const QString& templateKey, const QString& newKey,
                          const QString& parentKey = QString(), bool keepValues = false);

}  // namespace modMaske

namespace modFormeln {

// Copies the field-state rules of the mask for the instance suffix and sorts the table again.
void AddXA_FelderAktivSichtbar(const QString& maskName, const QString& suffix);
// Copies the mask-visibility rules of the mask for the instance suffix.
void ChangeXA_MaskeSichtbar(const QString& maskName, const QString& suffix);

}  // namespace modFormeln
