/*
 * Implements the formula helpers as thin rules over the vb value functions. Numbers go through
 * vb::NumberOrZero with a log tag; value tests go through ValueOf, ParseNumber and CDbl; month and
 * quarter names are matched against exact texts.
 */
#include "modFormeln.h"

#include "Conversion.h"
#include "Format.h"
#include "VariantOps.h"
#include "modDaten.h"

#include <array>

namespace modFormeln {

double Variant2Double(const vb::Variant& v)
{
    return vb::NumberOrZero(v, "clsEingabefelder.Variant2Double");
}

bool IsNonZero(const vb::Variant& v)
{
    return Variant2Double(v) != 0.0;
}

bool HasValue(const vb::Variant& input)
{
    const vb::Variant v = vb::ValueOf(input);
    if (vb::IsEmptyText(v))
        return false;
    // Null counts as a value; only empty text, False and values that come to zero do not.
    if (v.isNull())
        return true;
    if (v.isBoolean())
        return v.boolValue();
    if (v.isString()) {
        // A text that is no number has a value.
        const auto n = vb::ParseNumber(v.stringValue());
        // A text that parses as a number counts only when that number is not 0, so "0" has no
        // value.
        return !n || *n != 0.0;
    }
    return vb::CDbl(v) != 0.0;
}

QString BoolToDigit(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

std::int16_t BoolToInt(bool b)
{
    return b ? 1 : 0;
}

vb::Variant MinOf(const vb::Variant& a, const vb::Variant& b)
{
    return vb::Lt(a, b) ? a : b;
}

vb::Variant MaxOf(const vb::Variant& a, const vb::Variant& b)
{
    return vb::Gt(a, b) ? a : b;
}

std::int16_t MonthNameToInt(const QString& s)
{
    // The engine asks for every month of every child; the names are made once.
    static const std::array<QString, 12> names = [] {
        std::array<QString, 12> n;
        for (int m = 1; m <= 12; ++m)
            n[static_cast<std::size_t>(m - 1)] = vb::MonthName(m);
        return n;
    }();
    for (int m = 1; m <= 12; ++m)
        if (s == names[static_cast<std::size_t>(m - 1)])
            return static_cast<std::int16_t>(m);
    return 0;
}

QString MonthNameToNumber(const QString& s)
{
    const int m = MonthNameToInt(s);
    // The month number is padded to two digits: 3 gives "03".
    return m == 0 ? QString() : QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
}

namespace {
int QuarterNumber(const QString& s)
{
    // The quarter texts are built for each comparison, so only the exact form "n. Quartal", with n
    // from 1 to 4, matches.
    for (int q = 1; q <= 4; ++q)
        if (s == QStringLiteral("%1. Quartal").arg(q))
            return q;
    return 0;
}
}  // namespace

QString QuarterFirstMonth(const QString& s)
{
    const int q = QuarterNumber(s);
    // For example, "2. Quartal" gives q = 2 and first month 3·2−2 = 4, written "04"; its last
    // month, 3·2 = 6, is written "06".
    return q == 0 ? QString() : QStringLiteral("%1").arg(3 * q - 2, 2, 10, QLatin1Char('0'));
}

QString QuarterLastMonth(const QString& s)
{
    const int q = QuarterNumber(s);
    return q == 0 ? QString() : QStringLiteral("%1").arg(3 * q, 2, 10, QLatin1Char('0'));
}

}  // namespace modFormeln

namespace modFormulare {

double Variant2Double(const vb::Variant& v)
{
    return vb::NumberOrZero(v, "modFormulare.Variant2Double");
}

}  // namespace modFormulare
