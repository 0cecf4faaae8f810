#pragma once
// The mask table's index: the records of modDaten::MyBaumKnoten by name, by parent and by the
// fields their controls bind, and the instance numbers in use under each key prefix. With it,
// making the n-th instance of a mask costs what the first costs; a scan of the whole table per
// instance made a client of a few thousand instances take minutes.
//
// The table's own functions that append or remove a record or set a record's parent (below) keep
// the index as they change the table. Any other change that moves records (one removed, the table loaded
// or assigned anew) changes the table's size or storage, which the index compares before every
// answer; it is then built again. A record found is compared with the key before it is returned.
// With PELLINOR_CACHE_CHECK=1 every answer is compared with a scan of the table.

#include "BaumKnoten.h"

#include <QList>
#include <QString>

namespace modMaske {

// The first record named key exactly; -1 for none (the spare is never found).
int IndexFindeRecord(const QString& key);

// The records whose Parent is parent exactly, in table order.
QList<int> IndexRecordsUnter(const QString& parent);

// Over the records whose Name begins with prefix and is longer than it: the highest number the
// rest of the Name begins with (0 for none, a rest without leading digits counts 0, a number
// beyond 32767 counts 32768), and how many such records there are. An empty prefix has none.
int IndexHoechsteNummer(const QString& prefix);
int IndexAnzahlMitPraefix(const QString& prefix);

// The first record with a control bound to the field, letter case counting or not; -1 for none.
int IndexRecordMitFeld(const QString& field, Qt::CaseSensitivity cs);

// Writes the record into the spare at the end of the table, adds a new spare behind it and
// indexes the record; returns its index.
int HaengeRecordAn(BaumKnoten&& record);

// Removes the record from the table (an index outside the table raises 9); the records behind
// it move up by one.
void EntferneRecord(int record);

// Sets the Parent of a record (an index outside the table raises 9).
void SetzeParent(int record, const QString& parent);

}  // namespace modMaske
