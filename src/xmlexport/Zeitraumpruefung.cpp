/*
 * Tests a period's year and month texts in a fixed order. It gives either the period as YYYY-MM or
 * the first failing test as a flag with its log line.
 */
#include "Zeitraumpruefung.h"

namespace xmlexport {

namespace {
bool NurZiffern(const QString& s)
{
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The value of a digit text; long texts of zeros in front stay small.
long long Wert(const QString& ziffern)
{
    // A digit text too long for long long gives 99999, which fails both the year and the month
    // range.
    bool ok = false;
    const long long w = ziffern.toLongLong(&ok);
    return ok ? w : 99999;
}
}  // namespace

ZeitraumFehler PruefeJahrMonat(const QString& name, const QString& year, const QString& month, QString& periode,
                               QString& logZeile)
{
    auto fehler = [&](ZeitraumFehler f, const char* text, const QString& wert) {
        logZeile = name + QString::fromLatin1(text) + wert;
        return f;
    };
    // Emptiness is tested first, then digits, then ranges. For example, a year "abc" with an empty
    // month is reported as a month fault.
    if (year.isEmpty())
        return fehler(ZeitraumFehler::Jahr, " => Len(Jahr) = 0", QString());
    if (month.isEmpty())
        return fehler(ZeitraumFehler::Monat, " => Len(Monat) = 0", QString());
    if (!NurZiffern(year))
        return fehler(ZeitraumFehler::Jahr, " => NonDigits in Jahr: ", year);
    if (!NurZiffern(month))
        return fehler(ZeitraumFehler::Monat, " => NonDigits in Monat: ", month);
    const long long jahr = Wert(year);
    const long long monat = Wert(month);
    if (jahr <= 1900 || jahr >= 2100)
        return fehler(ZeitraumFehler::Jahr, " => Jahr out of range: ", year);
    if (monat < 1 || monat > 12)
        return fehler(ZeitraumFehler::Monat, " => Monat out of range: ", month);
    // QString::number drops leading zeros and the month is padded to two digits: "02014" with
    // "003" gives "2014-03".
    periode = QString::number(jahr) + QLatin1Char('-') + QStringLiteral("%1").arg(monat, 2, 10, QLatin1Char('0'));
    logZeile.clear();
    return ZeitraumFehler::Keiner;
}

}  // namespace xmlexport
