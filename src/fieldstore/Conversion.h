#pragma once
// Conversions of values with the platform's rules, fixed to the Austrian regional format
// (decimal separator ",", thousands separator ".", dates "dd.mm.yyyy") whatever the locale of
// the machine. A conversion that the platform refuses throws vb::VbError (13 "Typen
// unverträglich", 6 "Überlauf", 94 for Null).

#include "Variant.h"
#include "VbError.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace vb {

inline constexpr int ErrInvalidUseOfNull = 94;   // "Unzulässige Verwendung von Null"

// A number text as the platform reads it: blanks around it, a sign in front or behind, or
// parentheses for a negative number, "€", thousands points between digits (anywhere in the
// whole part: "1.5" reads as 15), a decimal comma, an exponent ("1,5E3"), and "&H"/"&O" for
// hexadecimal and octal. Returns nothing when the text is not a number.
std::optional<double> ParseNumber(QStringView text);

// The value itself, or for an object its default member read without an argument.
Variant ValueOf(const Variant& v);

// The number test: numbers, Booleans and Empty pass, and texts that ParseNumber reads.
// Null, dates, other texts and "" fail.
bool IsNumeric(const Variant& v);
bool IsDate(const Variant& v);

double CDbl(const Variant& v);
std::int16_t CInt(const Variant& v);   // half to even, 6 outside -32768..32767
std::int32_t CLng(const Variant& v);
bool CBool(const Variant& v);          // texts: numbers, "True"/"False", "Wahr"/"Falsch"
QString CStr(const Variant& v);        // Empty gives "", Null fails with 94
Variant CDate(const Variant& v);

// The text form of a value, never failing: Empty and Null give "".
QString TextOf(const Variant& v);

// True for Empty and "" (the empty-text test of the program: 0, False and Null are not empty).
bool IsEmptyText(const Variant& v);

// A double as the platform writes it: up to 15 significant digits, decimal comma,
// "1E+16" / "1E-05" outside 1E-4 … 1E15.
QString NumberText(double x);

}  // namespace vb
