#pragma once
// Rounding and amount texts. Every rounding of an amount in the program goes through these
// helpers; they round the decimal value (1,005 → 1,01; 19 % of 42,50 → 8,08), not the binary
// double.

#include "Variant.h"

#include <QString>

namespace modMaske {

// x rounded to n decimals, half away from zero; n < 0 rounds to tens, hundreds …
double Runden(double x, int n);

// x cut towards zero to n decimals. Unlike the old helper it keeps the sign of a negative
// value (-12,349 → -12,34).
double Abschneiden(double x, int n);

// "1.234,--" for a whole amount, "1.234,50" otherwise.
vb::Variant FormatBetrag(double x);

}  // namespace modMaske
