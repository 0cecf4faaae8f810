#pragma once
// Value helpers of the formulas: numbers from any value, value tests, month and quarter names.

#include "Variant.h"

#include <QString>
#include <cstdint>

namespace modFormeln {

// The number when v reads as a number, else 0. A value that is no number and not empty
// (a text such as "abc", Null, a date) is logged.
double Variant2Double(const vb::Variant& v);
bool IsNonZero(const vb::Variant& v);
// False for "", Empty, 0 (also "0"), False; True otherwise (Null and other texts included).
bool HasValue(const vb::Variant& v);
QString BoolToDigit(bool b);
std::int16_t BoolToInt(bool b);
// The smaller / larger by the value comparison; the second on a tie or when either is Null.
vb::Variant MinOf(const vb::Variant& a, const vb::Variant& b);
vb::Variant MaxOf(const vb::Variant& a, const vb::Variant& b);
// "Jänner" … "Dezember" (exact spelling) → 1 … 12, else 0.
std::int16_t MonthNameToInt(const QString& s);
// "Jänner" … "Dezember" → "01" … "12", else "".
QString MonthNameToNumber(const QString& s);
// "1. Quartal" … "4. Quartal" → first / last month "01" … "12", else "".
QString QuarterFirstMonth(const QString& s);
QString QuarterLastMonth(const QString& s);

}  // namespace modFormeln

namespace modFormulare {
// As modFormeln::Variant2Double, logged under the form code's name.
double Variant2Double(const vb::Variant& v);
}  // namespace modFormulare
