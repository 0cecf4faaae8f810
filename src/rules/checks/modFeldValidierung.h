#pragma once
// Check digits of the numbers a user types into the masks.

#include <QString>

namespace modFeldValidierung {

// A social-insurance number: ten digits whose fourth is the check digit (the weighted sum of the
// other nine with the weights 3 7 9 5 8 4 2 1 6, modulo 11; a remainder of 10 never matches),
// or a birth date of six digits (ddmmyy) in its place. Empty passes; characters after the tenth
// are not looked at, a character that is no digit counts as 0.
bool CheckSVNummer(const QString& svNummer);

}  // namespace modFeldValidierung
