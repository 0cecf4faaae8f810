/*
 * Turns a value and a format pattern into display text in the Austrian conventions. A named format
 * is first replaced by its pattern; the pattern is split into sections with quoting resolved, and
 * then the numeric path, the date path or a plain copy renders it. Numbers are rounded on their
 * decimal digits by decimal::ToFixed and printed with "," as decimal separator and "." for
 * thousands; negative values take the second section and zero the third. Dates are broken into
 * parts by SplitDate and printed with German month and weekday names; an "m" run right after an
 * hour run means minutes.
 */
#include "Format.h"

#include "Conversion.h"
#include "Dates.h"
#include "Decimal.h"

#include <QList>
#include <cmath>

namespace vb {

namespace {

// One pattern character after quotes and backslashes are resolved; a literal one is never read as
// a digit place, separator or date letter.
struct FChar {
    QChar c;
    bool literal = false;   // quoted or escaped: printed as it stands
};

// Splits a format into its sections at unquoted ";" and resolves quotes and backslashes.
QList<QList<FChar>> Sections(QStringView fmt)
{
    // Starts with one empty section, so even an empty format yields sections[0]; each unquoted ";"
    // opens the next, so "0;;x" gives three sections with the middle one empty.
    QList<QList<FChar>> sections(1);
    for (qsizetype i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt[i];
        if (c == QLatin1Char('"')) {
            // Characters up to the closing quote are literal; the loop leaves i on the closing
            // quote, which the for step skips, and an unclosed quote makes the rest of the format
            // literal.
            ++i;
            while (i < fmt.size() && fmt[i] != QLatin1Char('"'))
                sections.back().append(FChar{fmt[i++], true});
        } else if (c == QLatin1Char('\\')) {
            // A backslash makes the next character literal; a backslash at the very end is
            // dropped.
            if (i + 1 < fmt.size())
                sections.back().append(FChar{fmt[++i], true});
        } else if (c == QLatin1Char(';')) {
            sections.append(QList<FChar>());
        } else {
            sections.back().append(FChar{c, false});
        }
    }
    return sections;
}

bool IsPlaceholder(const FChar& f)
{
    return !f.literal && (f.c == QLatin1Char('0') || f.c == QLatin1Char('#'));
}

bool IsDateFormat(const QList<FChar>& sec)
{
    for (const auto& f : sec) {
        if (f.literal)
            continue;
        // One unquoted date or time letter, in either case, is enough to make the section a date
        // pattern.
        switch (f.c.toLower().unicode()) {
        case 'd': case 'm': case 'y': case 'h': case 'n': case 's': case 'w': case 'q': case 'c':
            return true;
        default: break;
        }
    }
    return false;
}

bool HasUnquoted(const QList<FChar>& sec, char c)
{
    for (const auto& f : sec)
        if (!f.literal && f.c == QLatin1Char(c))
            return true;
    return false;
}

// A pattern with a digit placeholder is numeric, and so is one whose decimal point stands without
// any: "." formats 0 as the decimal separator alone (the regional check asks for exactly that),
// and 5 as "5,". Taken as literals, the point came back as "." whatever the separator.
bool IsNumericFormat(const QList<QList<FChar>>& sections)
{
    // A digit place in any section, not only the first, makes the whole pattern numeric.
    for (const auto& sec : sections)
        for (const auto& f : sec)
            if (IsPlaceholder(f))
                return true;
    for (const auto& sec : sections)
        if (HasUnquoted(sec, '.') && !IsDateFormat(sec))
            return true;
    return false;
}

QString GroupThousands(const QString& digits)
{
    QString out;
    const qsizetype n = digits.size();
    // Puts "." after each digit whose count of following digits is a nonzero multiple of three:
    // "1234567" gives "1.234.567".
    for (qsizetype i = 0; i < n; ++i) {
        out.append(digits[i]);
        const qsizetype left = n - 1 - i;
        if (left > 0 && left % 3 == 0)
            out.append(QLatin1Char('.'));
    }
    return out;
}

// One numeric section applied to |x| (the sign is handled by the caller).
QString FormatNumberSection(double x, const QList<FChar>& sec, bool& roundedToZero)
{
    // Locate the decimal point.
    qsizetype point = -1;
    // Only the first unquoted "." is the decimal point.
    for (qsizetype i = 0; i < sec.size(); ++i)
        if (!sec[i].literal && sec[i].c == QLatin1Char('.')) {
            point = i;
            break;
        }
    const qsizetype intEnd = point < 0 ? sec.size() : point;

    // Each unquoted "%", anywhere in the section, multiplies the value by 100 once.
    int percents = 0;
    for (const auto& f : sec)
        if (!f.literal && f.c == QLatin1Char('%'))
            ++percents;

    // Integer part: placeholders, thousands commas, scaling commas.
    qsizetype firstPh = -1, lastPh = -1;
    int intZeros = 0;
    for (qsizetype i = 0; i < intEnd; ++i) {
        if (IsPlaceholder(sec[i])) {
            if (firstPh < 0)
                firstPh = i;
            lastPh = i;
        }
    }
    // A comma between two digit places turns on grouping; each comma after the last digit place of
    // the integer part divides by 1000 ("0," shows 12345 as 12); a comma before the first digit
    // place does neither.
    bool thousands = false;
    int scaling = 0;
    for (qsizetype i = 0; i < intEnd; ++i) {
        if (sec[i].literal || sec[i].c != QLatin1Char(','))
            continue;
        if (firstPh >= 0 && i > firstPh && i < lastPh)
            thousands = true;
        else if (lastPh >= 0 && i > lastPh)
            ++scaling;   // commas right of the last digit scale by 1000
    }
    // Zero placeholders: from the first "0" to the end of the whole part.
    bool zeroSeen = false;
    // Counts the digit places from the first "0" on, "#" included, as the minimum width of the
    // integer digits: "#0#" pads 5 to "05".
    for (qsizetype i = 0; i < intEnd; ++i) {
        if (!IsPlaceholder(sec[i]))
            continue;
        if (sec[i].c == QLatin1Char('0'))
            zeroSeen = true;
        if (zeroSeen)
            ++intZeros;
    }

    // Fraction part.
    int fracPlaceholders = 0;
    if (point >= 0)
        for (qsizetype i = point + 1; i < sec.size(); ++i)
            if (IsPlaceholder(sec[i]))
                ++fracPlaceholders;

    // Percent and scaling act before rounding, so "0.0%" shows 0.1234 as "12,3%".
    double v = x;
    for (int i = 0; i < percents; ++i)
        v *= 100.0;
    for (int i = 0; i < scaling; ++i)
        v /= 1000.0;
    const decimal::Fixed fixed = decimal::ToFixed(v, fracPlaceholders);
    // Lets FormatNumber drop the minus when a negative value rounds to nothing, so -0.001 under
    // "0.00" prints "0,00".
    roundedToZero = fixed.isZero();

    // An integer part of "0" becomes empty so that only "0" places bring a zero back: 0.5 under
    // "0.0" gives "0,5", under "#.0" gives ",5".
    QString intDigits = fixed.integer == "0" ? QString() : QString::fromLatin1(fixed.integer.c_str());
    if (intDigits.size() < intZeros)
        intDigits = QString(intZeros - intDigits.size(), QLatin1Char('0')) + intDigits;
    if (thousands)
        intDigits = GroupThousands(intDigits);

    QString out;
    bool digitsWritten = false;
    // All integer digits go out at the first digit place, so a value wider than the pattern is not
    // cut; later places are skipped, unquoted commas dropped, and literals keep their position.
    for (qsizetype i = 0; i < intEnd; ++i) {
        const FChar& f = sec[i];
        if (IsPlaceholder(f)) {
            if (!digitsWritten) {
                out += intDigits;
                digitsWritten = true;
            }
            continue;
        }
        if (!f.literal && f.c == QLatin1Char(','))
            continue;
        out.append(f.c);
    }
    // Without an integer digit place the digits follow the integer part's other characters, right
    // before the decimal separator.
    if (!digitsWritten)
        out += intDigits;
    if (point >= 0) {
        // The separator printed is "," whatever the pattern writes.
        out.append(QLatin1Char(','));
        // Trailing "#" positions drop trailing zeros.
        QString frac = QString::fromLatin1(fixed.fraction.c_str());
        QList<bool> optional;
        for (qsizetype i = point + 1; i < sec.size(); ++i)
            if (IsPlaceholder(sec[i]))
                optional.append(sec[i].c == QLatin1Char('#'));
        // frac has one digit per fraction place, so optional lines up with it; trailing "#" places
        // holding 0 are hidden: "0.0#" shows 1.5 as "1,5" and 1.25 as "1,25".
        qsizetype shown = frac.size();
        while (shown > 0 && optional[shown - 1] && frac[shown - 1] == QLatin1Char('0'))
            --shown;
        qsizetype k = 0;
        for (qsizetype i = point + 1; i < sec.size(); ++i) {
            const FChar& f = sec[i];
            if (IsPlaceholder(f)) {
                if (k < shown)
                    out.append(frac[k]);
                ++k;
            } else if (f.literal || f.c != QLatin1Char(',')) {
                out.append(f.c);
            }
        }
    }
    return out;
}

QString FormatNumber(double x, const QList<QList<FChar>>& sections)
{
    // A negative value takes a non-empty second section and then gets no added minus, since that
    // section writes its own sign; zero takes a non-empty third section; all else, zero with two
    // sections included, uses the first.
    const QList<FChar>* sec = &sections[0];
    bool explicitSign = false;
    if (x < 0 && sections.size() >= 2 && !sections[1].isEmpty()) {
        sec = &sections[1];
        explicitSign = true;
    } else if (x == 0 && sections.size() >= 3 && !sections[2].isEmpty()) {
        sec = &sections[2];
    }
    bool zero = false;
    const QString body = FormatNumberSection(std::fabs(x), *sec, zero);
    if (x < 0 && !explicitSign && !zero)
        return QLatin1Char('-') + body;
    return body;
}

const char* const kMonths[] = {"Jänner", "Februar", "März", "April", "Mai", "Juni", "Juli",
                               "August", "September", "Oktober", "November", "Dezember"};
const char* const kMonthsShort[] = {"Jän", "Feb", "Mär", "Apr", "Mai", "Jun",
                                    "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
const char* const kDays[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch",
                             "Donnerstag", "Freitag", "Samstag"};
const char* const kDaysShort[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};

// Shifts by 6 and takes modulo 7 twice so negative day numbers also land in 1 to 7: day 0 gives 7,
// Saturday.
int Weekday(double serial)   // 1 = Sunday
{
    const long long d = static_cast<long long>(std::floor(serial));
    // 30.12.1899 was a Saturday.
    return static_cast<int>(((d + 6) % 7 + 7) % 7) + 1;
}

QString Pad2(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString FormatDate(double serial, const QList<FChar>& sec)
{
    const DateParts p = SplitDate(serial);
    QString out;
    bool lastWasHour = false;
    // Walks the section in runs of the same unquoted letter, case ignored, and chooses the output
    // by letter and run length; literal characters are copied one at a time.
    for (qsizetype i = 0; i < sec.size();) {
        const FChar& f = sec[i];
        if (f.literal) {
            out.append(f.c);
            ++i;
            continue;
        }
        const QChar lc = f.c.toLower();
        qsizetype run = 1;
        while (i + run < sec.size() && !sec[i + run].literal && sec[i + run].c.toLower() == lc)
            ++run;
        switch (lc.unicode()) {
        case 'd':
            // "d", "dd": day; "ddd", "dddd": short and long weekday; five "d": dd.mm.yyyy; six or
            // more: day, month name and year, as in "5. März 2014".
            if (run == 1) out += QString::number(p.day);
            else if (run == 2) out += Pad2(p.day);
            else if (run == 3) out += QString::fromUtf8(kDaysShort[Weekday(serial) - 1]);
            else if (run == 4) out += QString::fromUtf8(kDays[Weekday(serial) - 1]);
            else if (run == 5) out += Pad2(p.day) + '.' + Pad2(p.month) + '.' + QString::number(p.year);
            else out += QString::number(p.day) + QStringLiteral(". ") + QString::fromUtf8(kMonths[p.month - 1])
                         + QLatin1Char(' ') + QString::number(p.year);
            lastWasHour = false;
            break;
        case 'm':
            // "m" or "mm" right after an hour run means minutes; literals and punctuation between
            // do not reset lastWasHour, so "hh:mm" shows minutes, but another date letter between
            // does.
            if (lastWasHour && run <= 2) {
                out += run == 1 ? QString::number(p.minute) : Pad2(p.minute);
            } else if (run == 1) out += QString::number(p.month);
            else if (run == 2) out += Pad2(p.month);
            else if (run == 3) out += QString::fromUtf8(kMonthsShort[p.month - 1]);
            else out += QString::fromUtf8(kMonths[p.month - 1]);
            lastWasHour = false;
            break;
        case 'y':
            // One "y" gives the day of the year (DateSerial(year, 1, 0) is the last day of the
            // year before, so 1 January gives 1); "yy" the last two year digits; three or more the
            // year padded to four digits.
            if (run == 1) out += QString::number(static_cast<int>(serial) - static_cast<int>(DateSerial(p.year, 1, 0)));
            else if (run == 2) out += Pad2(p.year % 100);
            else out += QStringLiteral("%1").arg(p.year, 4, 10, QLatin1Char('0'));
            lastWasHour = false;
            break;
        case 'h':
            out += run == 1 ? QString::number(p.hour) : Pad2(p.hour);
            lastWasHour = true;
            break;
        case 'n':
            out += run == 1 ? QString::number(p.minute) : Pad2(p.minute);
            lastWasHour = false;
            break;
        case 's':
            out += run == 1 ? QString::number(p.second) : Pad2(p.second);
            lastWasHour = false;
            break;
        case 'w':
            out += QString::number(Weekday(serial));
            lastWasHour = false;
            break;
        case 'q':
            out += QString::number((p.month - 1) / 3 + 1);
            lastWasHour = false;
            break;
        case 'c':
            out += DateText(serial);
            break;
        case '/':
            // Each "/" prints the date separator ".".
            for (qsizetype k = 0; k < run; ++k) out.append(QLatin1Char('.'));
            break;
        // Other characters, such as ":" or an unquoted ".", are copied as they stand, the whole
        // run.
        default:
            for (qsizetype k = 0; k < run; ++k) out.append(f.c);
            break;
        }
        i += run;
    }
    return out;
}

QString NamedFormat(QStringView name)
{
    struct Named { const char* name; const char* format; };
    // Names match case-insensitively and their pattern goes through the same parser; "long date"
    // yields six "d" and so the day, month name and year text.
    static const Named kNamed[] = {
        {"fixed", "0.00"},
        {"standard", "#,##0.00"},
        {"percent", "0.00%"},
        {"currency", "#,##0.00 \xE2\x82\xAC;-#,##0.00 \xE2\x82\xAC"},
        {"short date", "dd.mm.yyyy"},
        {"medium date", "dd. mmm yy"},
        {"long date", "dddddd"},
        {"long time", "hh:mm:ss"},
        {"medium time", "hh:mm"},
        {"short time", "hh:mm"},
    };
    for (const auto& n : kNamed)
        if (name.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(n.format);
    return QString();
}

}  // namespace

QString MonthName(int month, bool abbreviate)
{
    // Month numbers outside 1 to 12 give an empty text.
    if (month < 1 || month > 12)
        return QString();
    return QString::fromUtf8(abbreviate ? kMonthsShort[month - 1] : kMonths[month - 1]);
}

QString Format(const Variant& input, QStringView format)
{
    const Variant v = ValueOf(input);
    // Null and empty values print as empty text whatever the format.
    if (v.isNull() || v.isEmpty())
        return QString();
    // With no format a date prints by DateText and anything else by TextOf; "General Number" uses
    // TextOf even for a date.
    if (format.isEmpty() || format.compare(QLatin1String("General Number"), Qt::CaseInsensitive) == 0)
        return v.isDate() && format.isEmpty() ? DateText(v.doubleValue()) : TextOf(v);
    // Accepts dates, date-like values and numbers as day numbers; other values come back by
    // TextOf.
    if (format.compare(QLatin1String("General Date"), Qt::CaseInsensitive) == 0) {
        if (v.isDate()) return DateText(v.doubleValue());
        if (IsDate(v)) return DateText(CDate(v).doubleValue());
        if (v.isNumber()) return DateText(CDbl(v));
        return TextOf(v);
    }
    // Prints the word for nonzero or zero only for numeric values; others come back by TextOf.
    const auto yesNo = [&](const char* yes, const char* no) -> QString {
        if (!IsNumeric(v)) return TextOf(v);
        return QString::fromUtf8(CDbl(v) != 0.0 ? yes : no);
    };
    if (format.compare(QLatin1String("Yes/No"), Qt::CaseInsensitive) == 0) return yesNo("Ja", "Nein");
    if (format.compare(QLatin1String("True/False"), Qt::CaseInsensitive) == 0) return yesNo("Wahr", "Falsch");
    if (format.compare(QLatin1String("On/Off"), Qt::CaseInsensitive) == 0) return yesNo("Ein", "Aus");

    const QString named = NamedFormat(format);
    // An unknown name is taken as the pattern itself.
    const QList<QList<FChar>> sections = Sections(named.isEmpty() ? format : QStringView(named));

    if (IsNumericFormat(sections)) {
        double x = 0;
        // Text is parsed as a number first; text that is not one comes back unchanged.
        if (v.isString()) {
            const auto n = ParseNumber(v.stringValue());
            if (!n) return v.stringValue();
            x = *n;
        } else {
            x = CDbl(v);
        }
        return FormatNumber(x, sections);
    }
    // The date separator "/" alone is a date pattern for a date: today with "/" gives ".".
    if (IsDateFormat(sections[0]) || (v.isDate() && HasUnquoted(sections[0], '/'))) {
        double serial = 0;
        if (v.isDate()) serial = v.doubleValue();
        else if (v.isString()) {
            // Text that is not a date comes back unchanged; other non-date values are taken as day
            // numbers.
            if (!IsDate(v)) return v.stringValue();
            serial = CDate(v).doubleValue();
        } else serial = CDbl(v);
        return FormatDate(serial, sections[0]);
    }
    // A format of literals only.
    QString out;
    // Copies each character of the first section, quoted or not; later sections are ignored.
    for (const auto& f : sections[0]) out.append(f.c);
    return out;
}

}  // namespace vb
