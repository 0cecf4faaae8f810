#pragma once
// Mask keys and lookups. A mask key is the Name of a mask ("Kind"); an instance key adds "|"
// and the instance number ("Kind|2"), once per level of nesting ("Inner|2|1"). A repeatable
// mask's template is its record without a suffix, or one whose name ends in "|" ("Inner|2|").
// All comparisons are exact: letter case counts. ZerlegeKey and KeyOhneSuffix are in
// FieldKeys.h of the field store.

#include "FieldKeys.h"

#include <QString>

struct BaumKnoten;

namespace modMaske {

// The key without its last suffix ("Kind|2|1" → "Kind|2"). A key without "|" comes back
// unchanged and, unless quiet, logs a warning; a key whose only "|" is its first character
// comes back unchanged.
QString KeyOhneLastSuffix(const QString& key, bool quiet = false);

// The index of the first record of the mask table named exactly key; -1 when none is.
int ErmittleBKArrInd(const QString& key);

// Whether the record is the template of a repeatable mask (Multiple or KindofMultipe set, and
// a name without "|" or ending in "|"). An index outside the table raises 9.
bool IstMultipleVorlage(int index);
// The same for a record in hand.
bool IstMultipleVorlage(const BaumKnoten& record);

// Whether the tree of masks has a node of that key.
bool KnotenExistiert(const QString& key);

// The image number of an icon letter: "a" 1, "e" 2, "u" 4, anything else 0.
int GrafikIndex(const QString& grafik);

}  // namespace modMaske
