/*
 * Checks a social-insurance number against its check digit, or a six-digit birth date in place of
 * the number.
 */
#include "modFeldValidierung.h"

#include "Conversion.h"

namespace {
int Ziffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : 0;
}
}  // namespace

namespace modFeldValidierung {

bool CheckSVNummer(const QString& svNummer)
{
    const QString t = svNummer.trimmed();
    if (t.isEmpty())
        return true;
    if (t.size() == 6) {
        // "ddmmyy" becomes "dd.mm.yy" for the date parser: "010185" gives "01.01.85".
        const QString datum = t.mid(0, 2) + QLatin1Char('.') + t.mid(2, 2) + QLatin1Char('.') + t.mid(4, 2);
        return vb::IsDate(vb::Variant(datum));
    }
    if (t.size() <= 4)
        return false;
    // Drops the fourth character, the check digit: for "1234010185", s is "123010185", the
    // weighted sum 92 leaves 4, which matches the fourth digit.
    const QString s = t.left(3) + t.mid(4);
    if (s.size() < 9)
        return false;
    static const int gewichte[9] = {3, 7, 9, 5, 8, 4, 2, 1, 6};
    int summe = 0;
    for (int i = 0; i < 9; ++i)
        summe += Ziffer(s[i]) * gewichte[i];
    const int pruef = summe % 11;
    return pruef < 10 && Ziffer(t[3]) == pruef;
}

}  // namespace modFeldValidierung
