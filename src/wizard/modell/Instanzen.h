#pragma once
// The wizard reads instances by their keys, never by positions: deleting an instance leaves its
// number free, and the n-th stored value is then not the value of instance n.

#include "Variant.h"
#include "WWCol.h"

#include <QString>
#include <QStringList>

namespace assistent {

// The suffixes ("|1", "|3") of the instances of the field's mask, by their numbers.
QStringList Suffixe(const WWCol& feld);

// The value stored for an instance; Empty when it holds none (without a log line: a missing
// value is the ordinary case of an instance the user never filled).
vb::Variant Wert(const WWCol& feld, const QString& suffix);

}  // namespace assistent
