#pragma once
// The boxes 9690 and 9700 of a farm taxed at a flat rate, and the masks of the social-insurance
// option, follow its total unit value (KZ9610 + KZ9620 − KZ9630) and the option.

#include <QString>

namespace modValidation {

// Whether the field is one of those the states depend on.
bool EinheitswertEingabe(const QString& feld);
// Sets the states of business instance s ("|2").
void EinheitswertLock(const QString& s);

}  // namespace modValidation
