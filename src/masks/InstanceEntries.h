#pragma once
// The field dictionaries' entries of a new instance record: one per control in FelderAktiv,
// BetriebFelderAktiv and FeldEVisible under the control's name, and for a control with a field
// in VariableMultiple, VariableValidationType and VariableControlType under the field's name and
// in BezeichnungZuVariable (the control's name to the field's). Every name carries the
// instance's suffix; a key that is there already keeps its entry.

#include "BaumKnoten.h"

#include <QString>

namespace modMaske {

// `record` is the new record of the mask `name` with its controls named for `suffix`.
void InstanzEintraege(const BaumKnoten& record, const QString& name, const QString& suffix);

}  // namespace modMaske
