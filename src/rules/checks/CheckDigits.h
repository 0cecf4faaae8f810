#pragma once
// Check digits of Austrian tax numbers and social-insurance numbers. Pure functions: the mask
// checks, the main window's field validation and the XML writers all call these, and nothing
// else decides the question. An empty entry is valid: a missing number is the business of the
// mandatory-field checks.

#include <QString>

namespace modPlausible {

// The tax number of seven characters together with the number of its tax office. "NEU" (any
// letter case) stands for a number not yet given and is valid. A caller that accepts the form
// "123/4567" drops the separator before the call; this function does not.
bool CheckSteuernummer(long v_lngFA, const QString& v_strStNr);

}  // namespace modPlausible

namespace modFeldValidierung {

// A ten-digit social-insurance number (check digit at position 4), or a birth date "ddmmyy" in
// its place.
bool CheckSVNummer(const QString& v_strSVNummer);

}  // namespace modFeldValidierung
