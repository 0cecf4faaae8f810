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
// hexadecimal and octal; and whole euros written ",-" or ",--" ("60.000,-" is 60000, not a
// sign behind the number). Returns nothing when the text is not a number.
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

// Whether a check box's stored value means "ticked". A check box holds 0, 1 (or 2, greyed)
// and every value but 0 counts as set; its field may also hold the Boolean of a plain check
// box (True is -1), the text "1"/"0" of a client file or a rule, or a truth text ("Wahr").
// Empty, "", Null and any value that is no truth value are not ticked. Never fails, never logs.
bool IsTicked(const Variant& v);
QString CStr(const Variant& v);        // Empty gives "", Null fails with 94
Variant CDate(const Variant& v);

// The two ways the program reads a number out of any value without failing.
//
// An amount (silent): Empty, "", Null, a text that is no number and a value that does not
// convert give 0; a number, True (-1), False, a number text and a date (its day number)
// convert. Nothing is logged. Numbers take the short way here: the engine converts every amount
// it reads.
inline double AmountOrZero(const Variant& v);
// A number by the number test (logged): the number of a value that passes IsNumeric, else 0
// (a date fails the test). Unless logAs is null, a value that fails the test and is not Empty or
// "" writes "Error in <logAs>: 0 - " to the error log, and a conversion that fails writes its
// error's number and text in place of "0 - ".
double NumberOrZero(const Variant& v, const char* logAs);

// The text form of a value, never failing: Empty and Null give "".
QString TextOf(const Variant& v);

// True for Empty and "" (the empty-text test of the program: 0, False and Null are not empty).
bool IsEmptyText(const Variant& v);

// A double as the platform writes it: up to 15 significant digits, decimal comma,
// "1E+16" / "1E-05" outside 1E-4 … 1E15.
QString NumberText(double x);

namespace detail {
double AmountOrZeroGeneral(const Variant& v);
}

inline double AmountOrZero(const Variant& v)
{
    switch (v.type()) {
    case VarType::Empty:
    case VarType::Null: return 0.0;
    case VarType::Double: return v.doubleValue();
    case VarType::Integer:
    case VarType::Long: return v.longValue();
    default: return detail::AmountOrZeroGeneral(v);
    }
}

}  // namespace vb
