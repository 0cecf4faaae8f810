#include "CheckDigits.h"

#include "Dates.h"

namespace {

// A digit's value; anything else counts 0 but keeps its position.
int DigitValue(QChar c)
{
    return c.isDigit() && c.unicode() < 128 ? c.unicode() - '0' : 0;
}

// Blanks only: the platform's Trim removed spaces, not tabs or line breaks.
QString TrimBlanks(const QString& s)
{
    qsizetype start = 0, end = s.size();
    while (start < end && s[start] == u' ')
        ++start;
    while (end > start && s[end - 1] == u' ')
        --end;
    return s.mid(start, end - start);
}

}  // namespace

namespace modPlausible {

bool CheckSteuernummer(long v_lngFA, const QString& v_strStNr)
{
    const QString t = TrimBlanks(v_strStNr);
    if (t.isEmpty() || t.toUpper() == u"NEU")
        return true;
    if (t.size() != 7)
        return false;

    // Office number (at least two digits) and tax number: the digits at the even positions
    // 2 to 8 count twice (less 9 above 9), position 9 is the check digit itself.
    QString office = QString::number(v_lngFA < 0 ? -v_lngFA : v_lngFA).rightJustified(2, u'0');
    if (v_lngFA < 0)
        office.prepend(u'-');
    const QString s = office + t;
    int sum = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const qsizetype p = i + 1;
        const int value = DigitValue(s[i]);
        if (p == 2 || p == 4 || p == 6 || p == 8) {
            const int twice = 2 * value;
            sum += twice > 9 ? twice - 9 : twice;
        } else if (p != 9) {
            sum += value;
        }
    }
    const int expected = (100 - sum) % 10;
    // Far-out office numbers make the sum exceed 100; the remainder then is negative and can
    // match no digit, as the platform's Mod gave it.
    return DigitValue(t[6]) == expected && t[6].isDigit();
}

}  // namespace modPlausible

namespace modFeldValidierung {

bool CheckSVNummer(const QString& v_strSVNummer)
{
    const QString t = TrimBlanks(v_strSVNummer);
    if (t.isEmpty())
        return true;
    if (t.size() == 6) {
        const QString date = t.mid(0, 2) + u'.' + t.mid(2, 2) + u'.' + t.mid(4, 2);
        return vb::ParseDate(date).has_value();
    }
    if (t.size() <= 4)
        return false;
    const QString s = t.left(3) + t.mid(4);
    if (s.size() < 9)
        return false;
    static constexpr int kWeights[9] = {3, 7, 9, 5, 8, 4, 2, 1, 6};
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += kWeights[i] * DigitValue(s[i]);
    const int expected = sum % 11;
    // A remainder of 10 matches no digit: such a number is never valid.
    return t[3].isDigit() && DigitValue(t[3]) == expected;
}

}  // namespace modFeldValidierung
