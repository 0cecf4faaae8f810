#pragma once
// The stored numbers that the wizard shows in its whole-number boxes (shares in percent, days,
// years of use, kilometres), read as the masks define their fields. The masks keep a share as an
// amount ("80,00", also "33,33"); the wizard asks for whole numbers of three characters.

#include "Variant.h"

#include <QString>

namespace assistent {

// Whether the field's box on its mask takes decimals: an amount box (a share is one).
bool NimmtNachkomma(const QString& feld);

// The text of a stored number for a whole-number box: a whole value as its digits ("80" for the
// "80,00" of a share, "1500" for "1.500"); a value with decimals as the field's mask box shows it
// ("33,33", "12,50") where the mask takes decimals; anything else (empty, a date, a text) as it is
// stored.
QString GanzzahlText(const QString& feld, const vb::Variant& wert);

}  // namespace assistent
