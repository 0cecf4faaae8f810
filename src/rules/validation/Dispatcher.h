#pragma once
// The one entry of the dependency rules for a single changed field. The field's handler (a check
// box, a list-only combo box, the wage-slip import, the children dialog, the wizard) calls it
// right after it has stored the new value; the rules then open, close, clear or exclude the
// fields that depend on it, and the shown mask is redrawn.

#include <QString>

namespace modValidation {

// key is the field key ("FBBezug|2", "Eheg"), or an action key without a field ("DeleteKind").
// A key no rule knows only runs the closing steps. A failing rule is logged, the busy flag is
// cleared and the error reaches the caller; the mask is then not redrawn.
void ValidateField(const QString& key);

// After a text box stored an amount: the standard-taxation lock (a turnover may have changed)
// and, for the unit values of a farm taxed at a flat rate, the boxes and masks that follow its
// total unit value.
void BetragGespeichert(const QString& key);

// The trigger a field key's field is compared as: the field with its rules' own spelling
// ("HabeWBK" is "Habewbk", "GrundFB" is "GRUNDFB"); every other name as it is.
QString Ausloeser(const QString& feld);

}  // namespace modValidation
