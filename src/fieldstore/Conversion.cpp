/*
 * Turns the program's values into numbers, truth values, dates and texts with the Austrian number
 * format. ParseNumber first tries ParsePlainAmount for the amount form the program stores. Failing
 * that, it strips blanks, brackets, "€", whole-euro dashes and signs, rewrites the rest as an
 * ASCII number with a decimal point and reads it with std::from_chars. Each conversion first
 * passes its input through Resolved, which replaces an object by its default value only when
 * needed, then decides by the value's type. The OrZero readers, IsTicked and TextOf wrap these
 * conversions so that a failure gives 0, false or "" instead of a VbError; NumberOrZero and
 * MonthOrZero also write such failures to modDaten's error log.
 */
#include "Conversion.h"
#include "MonthNumber.h"

#include "Dates.h"
#include "Decimal.h"
#include "modDaten.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace vb {

namespace {

// Blank, tab and no-break space are the only blanks trimmed around a number; any other whitespace
// makes the text no number.
bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0x00A0);
}

// Reads the digits after "&H" or "&O": at most 8 hex or 11 octal digits, and a digit outside the
// radix gives nothing.
std::optional<double> ParseRadix(QStringView body, int radix)
{
    if (body.isEmpty() || body.size() > (radix == 16 ? 8 : 11))
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : body) {
        const int digit = c.isDigit() ? c.digitValue()
                        : (radix == 16 && c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))
                            ? c.toLower().unicode() - 'a' + 10
                            : -1;
        if (digit < 0 || digit >= radix)
            return std::nullopt;
        // value is 64-bit, so 11 octal digits (below 2^33) cannot overflow before the range check
        // below.
        value = value * radix + digit;
    }
    // Only values that fit in 32 bits pass; an 11-digit octal number above that gives nothing.
    if (value > 0xFFFFFFFFull)
        return std::nullopt;
    // Up to four hex digits make a 16-bit Integer, more a 32-bit Long; both are signed.
    const bool small = radix == 16 ? body.size() <= 4 : value <= 0xFFFF;
    // Example: "&HFFFF" has four digits and reads as the Integer -1, "&H0FFFF" has five and reads
    // as the Long 65535, "&O177777" is 65535 and reads as -1, and "&HFFFFFFFF" reads as the Long
    // -1.
    if (small && value <= 0xFFFF)
        return static_cast<double>(static_cast<std::int16_t>(static_cast<quint16>(value)));
    return static_cast<double>(static_cast<std::int32_t>(static_cast<quint32>(value)));
}

// The amounts the program stores ("1.234,56", "-12", "0,5") read without the general path: up
// to 15 digits with thousands points between digits and a decimal comma. m / 10^n of an integer
// m < 2^53 and n ≤ 22 is the correctly rounded value of the decimal text, exactly what the
// general path's conversion gives. Anything else (blanks, signs at the end, exponents, more
// digits) takes the general path.
std::optional<double> ParsePlainAmount(QStringView t)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15};
    const char16_t* p = t.utf16();
    const qsizetype n = t.size();
    qsizetype i = 0;
    // A leading minus is the only sign this path takes; a sign behind, brackets or "+" fail here
    // and go to ParseNumber's general path.
    const bool negative = n > 0 && p[0] == u'-';
    if (negative)
        ++i;
    std::uint64_t m = 0;
    int digits = 0;
    int fraction = 0;
    bool comma = false;
    for (; i < n; ++i) {
        const char16_t c = p[i];
        if (c >= u'0' && c <= u'9') {
            // m stays below 10^16 because a 16th digit returns nothing, so it fits in 64 bits and
            // converts to double exactly.
            m = m * 10 + (c - u'0');
            ++digits;
            if (comma)
                ++fraction;
        } else if (c == u'.' && !comma && digits > 0 && i + 1 < n && p[i + 1] >= u'0' && p[i + 1] <= u'9') {
            // The thousands point adds nothing to m; it needs a digit before and after it, and
            // none may follow the comma.
            continue;
        } else if (c == u',' && !comma && digits > 0 && i + 1 < n && p[i + 1] >= u'0' && p[i + 1] <= u'9') {
            // Only one comma is accepted, again with a digit after it; the digits after it count
            // as the fraction.
            comma = true;
        } else {
            return std::nullopt;
        }
        if (digits > 15)
            return std::nullopt;
    }
    // "-" and "" have no digits and return nothing, and the general path then rejects them as
    // well.
    if (digits == 0)
        return std::nullopt;
    // Example: "1.234,56" gives m = 123456 and fraction 2, so 123456 / 1e2 = 1234.56; fraction is
    // at most 15, inside kPowers.
    const double value = static_cast<double>(m) / kPowers[fraction];
    // "-0" and "-0,00" give +0, not a negative zero.
    return negative && value != 0.0 ? -value : value;
}

}  // namespace

std::optional<double> ParseNumber(QStringView text)
{
    // Only when the fast path returns nothing is the text trimmed and parsed in full.
    if (const auto plain = ParsePlainAmount(text))
        return plain;
    qsizetype b = 0, e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    QStringView t = text.sliced(b, e - b);
    if (t.isEmpty())
        return std::nullopt;

    // "&H" and "&O" need at least one digit after them; any other letter after "&" is no number.
    if (t.size() > 2 && t[0] == QLatin1Char('&')) {
        const QChar kind = t[1].toUpper();
        if (kind == QLatin1Char('H'))
            return ParseRadix(t.sliced(2), 16);
        if (kind == QLatin1Char('O'))
            return ParseRadix(t.sliced(2), 8);
        return std::nullopt;
    }

    bool negative = false;
    bool signSeen = false;
    auto trim = [&](QStringView s) {
        qsizetype i = 0, j = s.size();
        while (i < j && IsBlank(s[i]))
            ++i;
        while (j > i && IsBlank(s[j - 1]))
            --j;
        return s.sliced(i, j - i);
    };
    // Parentheses mark a negative number.
    if (t.size() >= 2 && t.front() == QLatin1Char('(') && t.back() == QLatin1Char(')')) {
        // Brackets already set the sign, so a second sign inside them, as in "(-5)", is rejected
        // below.
        negative = signSeen = true;
        t = trim(t.sliced(1, t.size() - 2));
    }
    // "€" is stripped here and again after the sign, so "€ -5", "-5 €" and "-€ 5" all read as -5.
    const QChar euro(0x20AC);
    if (!t.isEmpty() && t.front() == euro)
        t = trim(t.sliced(1));
    else if (!t.isEmpty() && t.back() == euro)
        t = trim(t.first(t.size() - 1));
    // Whole euros as Austrians write them and as the program's own amount texts show them:
    // "60.000,-" and "1.234,--" are sixty thousand and 1,234 euros. The dash behind the comma is
    // no sign behind the number: read as one, a wizard entry of an older version stored as typed
    // came back as minus sixty thousand.
    if (t.size() > 2 && t.back() == QLatin1Char('-')) {
        // Example: in "1.234,--" the index starts on the second dash, steps back to the comma
        // after the digit 4, and t becomes "1.234"; "5--" has no comma there and is left for the
        // sign check.
        qsizetype komma = t.size() - 2;
        if (t[komma] == QLatin1Char('-'))
            --komma;
        if (komma >= 1 && t[komma] == QLatin1Char(',') && t[komma - 1].isDigit())
            t = t.first(komma);
    }
    // A sign may stand in front or behind, not both: "5-" reads as -5.
    if (!t.isEmpty() && (t.front() == QLatin1Char('-') || t.front() == QLatin1Char('+'))) {
        if (signSeen)
            return std::nullopt;
        negative = t.front() == QLatin1Char('-');
        signSeen = true;
        t = trim(t.sliced(1));
    } else if (!t.isEmpty() && (t.back() == QLatin1Char('-') || t.back() == QLatin1Char('+'))) {
        if (signSeen)
            return std::nullopt;
        negative = t.back() == QLatin1Char('-');
        signSeen = true;
        t = trim(t.first(t.size() - 1));
    }
    if (!t.isEmpty() && t.front() == euro)
        t = trim(t.sliced(1));
    else if (!t.isEmpty() && t.back() == euro)
        t = trim(t.first(t.size() - 1));
    if (t.isEmpty())
        return std::nullopt;

    // norm collects the sign, ASCII digits, "." and an exponent, because std::from_chars knows no
    // decimal comma or thousands points.
    std::string norm;
    norm.reserve(t.size() + 2);
    if (negative)
        norm.push_back('-');
    qsizetype i = 0;
    int digits = 0;
    // Whole part: digits, with thousands points between digits.
    while (i < t.size()) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            norm.push_back(static_cast<char>(c.unicode()));
            ++digits;
            ++i;
        } else if (c == QLatin1Char('.') && digits > 0 && i + 1 < t.size() && t[i + 1].isDigit()
                   && t[i + 1] <= QLatin1Char('9')) {
            // A point between digits is dropped anywhere in the whole part, so "1.5" reads as 15
            // and "12.34.5" as 12345. The extra test keeps the next digit ASCII, since isDigit
            // also accepts digits of other scripts.
            ++i;
        } else {
            break;
        }
    }
    if (i < t.size() && t[i] == QLatin1Char(',')) {
        norm.push_back('.');
        ++i;
        while (i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) {
            norm.push_back(static_cast<char>(t[i].unicode()));
            ++digits;
            ++i;
        }
    }
    // Without a digit in either part, as in "," or "€", there is no number.
    if (digits == 0)
        return std::nullopt;
    // Whatever follows must be "E" or "D", an optional sign and at least one digit ending the
    // text: "1,5E3" becomes "1.5e3" and reads as 1500, while "1,5E" and "1,5 E3" give nothing.
    if (i < t.size()) {
        const QChar c = t[i].toUpper();
        if (c != QLatin1Char('E') && c != QLatin1Char('D'))
            return std::nullopt;
        ++i;
        norm.push_back('e');
        if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
            norm.push_back(static_cast<char>(t[i].unicode()));
            ++i;
        }
        int expDigits = 0;
        while (i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) {
            norm.push_back(static_cast<char>(t[i].unicode()));
            ++expDigits;
            ++i;
        }
        if (expDigits == 0 || i != t.size())
            return std::nullopt;
    }
    double value = 0;
    const auto res = std::from_chars(norm.data(), norm.data() + norm.size(), value);
    // An exponent beyond the double range, such as "1E400", makes from_chars report an error, so
    // the text is no number.
    if (res.ec != std::errc() || res.ptr != norm.data() + norm.size() || !std::isfinite(value))
        return std::nullopt;
    // Turns a negative zero such as "-0E5" into +0.
    return value == 0.0 ? 0.0 : value;
}

Variant ValueOf(const Variant& v)
{
    if (!v.isObject())
        return v;
    // A null object reference raises ErrObjectNotSet instead of being read.
    if (v.objectValue() == nullptr)
        Raise(ErrObjectNotSet);
    return v.objectValue()->DefaultMember(nullptr);
}

namespace {
// The value an input stands for, without copying an input that is no object (the conversions
// run for every amount the engine reads).
const Variant& Resolved(const Variant& input, Variant& holder)
{
    // The result refers either to the input or to the caller's holder, so the holder must outlive
    // its use; each caller declares it in the same scope.
    if (!input.isObject())
        return input;
    holder = ValueOf(input);
    return holder;
}
}  // namespace

bool IsNumeric(const Variant& input)
{
    Variant held;
    const Variant& v = Resolved(input, held);
    // Dates, Null and objects fail, as do texts such as "" or "abc" that ParseNumber does not
    // read; Empty passes and CDbl makes it 0.
    switch (v.type()) {
    case VarType::Empty:
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Double: return true;
    case VarType::String: return ParseNumber(v.stringValue()).has_value();
    default: return false;
    }
}

bool IsDate(const Variant& input)
{
    Variant held;
    const Variant& v = Resolved(input, held);
    if (v.isDate())
        return true;
    if (v.isString())
        return ParseDate(v.stringValue()).has_value();
    return false;
}

double CDbl(const Variant& input)
{
    Variant held;
    const Variant& v = Resolved(input, held);
    switch (v.type()) {
    case VarType::Empty: return 0.0;
    case VarType::Null: Raise(ErrInvalidUseOfNull, QStringLiteral("Unzulässige Verwendung von Null"));
    // True converts to -1.
    case VarType::Boolean: return v.boolValue() ? -1.0 : 0.0;
    case VarType::Integer:
    case VarType::Long: return v.longValue();
    case VarType::Double:
    // A date converts to its day number, with the time of day as the fraction.
    case VarType::Date: return v.doubleValue();
    case VarType::String: {
        if (auto n = ParseNumber(v.stringValue()))
            return *n;
        Raise(ErrTypeMismatch);
    }
    // An object whose default value is itself an object falls through to the type mismatch below.
    case VarType::Object: break;
    }
    Raise(ErrTypeMismatch);
}

namespace {
double RoundEven(double x)
{
    // Half to even: 2.5 rounds to 2, 3.5 to 4 and 0.5 to 0.
    return decimal::Round(x, 0, decimal::Mode::HalfEven);
}
}  // namespace

std::int16_t CInt(const Variant& v)
{
    const double r = RoundEven(CDbl(v));
    // The range is tested after rounding: 32767.4 gives 32767 and passes, 32767.5 rounds to 32768
    // and overflows, and -32768.5 rounds to -32768 and passes.
    if (r < -32768.0 || r > 32767.0)
        Raise(ErrOverflow);
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(const Variant& v)
{
    // Same rule for the Long range: 2147483647.5 rounds to 2147483648 and overflows.
    const double r = RoundEven(CDbl(v));
    if (r < -2147483648.0 || r > 2147483647.0)
        Raise(ErrOverflow);
    return static_cast<std::int32_t>(r);
}

bool CBool(const Variant& input)
{
    Variant held;
    const Variant& v = Resolved(input, held);
    if (v.isString()) {
        // The words match after trimming and in any case, so " WAHR " is true. Failing them, a
        // number text is true unless it is 0, and any other text raises a type mismatch.
        const QString s = v.stringValue().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || s.compare(QLatin1String("wahr"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
            || s.compare(QLatin1String("falsch"), Qt::CaseInsensitive) == 0)
            return false;
        if (auto n = ParseNumber(s))
            return *n != 0.0;
        Raise(ErrTypeMismatch);
    }
    if (v.isBoolean())
        return v.boolValue();
    // A value that is not text is true when its number is not 0, so Empty is false and Null raises
    // through CDbl.
    return CDbl(v) != 0.0;
}

namespace detail {
// What AmountOrZero does not settle in place. Booleans and texts take the short way, with the
// same result as the general one below (which would parse a text twice).
double AmountOrZeroGeneral(const Variant& value)
{
    switch (value.type()) {
    case VarType::Boolean: return value.boolValue() ? -1.0 : 0.0;
    case VarType::String: {
        const auto n = ParseNumber(value.stringValue());
        return n ? *n : 0.0;
    }
    default: break;
    }
    try {
        // Any VbError raised while resolving or converting, such as for an unset object, gives 0.
        const Variant v = ValueOf(value);
        if (v.isNull() || IsEmptyText(v))
            return 0.0;
        // A date gives its day number here, although IsNumeric rejects it.
        if (v.isDate())
            return v.doubleValue();
        if (!IsNumeric(v))
            return 0.0;
        return CDbl(v);
    } catch (const VbError&) {
        return 0.0;   // an object that is not set
    }
}
}  // namespace detail

double NumberOrZero(const Variant& input, const char* logAs)
{
    // The lambda writes only when logAs is given, so a null logAs makes the function silent.
    const auto log = [logAs](const QString& what) {
        if (logAs != nullptr)
            modDaten::ErrorLog.AddToLog(QStringLiteral("Error in ") + QString::fromLatin1(logAs) + QStringLiteral(": ")
                                        + what);
    };
    try {
        // An object stands for its value: one whose value is "" or Empty is not logged.
        // A text is parsed once here instead of once to test and once to convert.
        if (input.isString()) {
            if (const auto n = ParseNumber(input.stringValue()))
                return *n;
            // "" returns 0 without a log entry; "abc" logs "Error in <logAs>: 0 - ".
            if (!input.stringValue().isEmpty())
                log(QStringLiteral("0 - "));
            return 0.0;
        }
        const Variant v = ValueOf(input);
        if (IsNumeric(v))
            return CDbl(v);
        // Null, a date and any other value that is no number are logged; Empty and "" are not.
        if (!IsEmptyText(v))
            log(QStringLiteral("0 - "));
        return 0.0;
    } catch (const VbError& e) {
        // Example: an unset object logs its error number and description instead of "0 - ".
        log(QString::number(e.number()) + QStringLiteral(" - ") + e.description());
        return 0.0;
    }
}

namespace {

// The whole number a month field holds, nothing for any other value.
std::optional<double> StoredWholeNumber(const Variant& v)
{
    switch (v.type()) {
    case VarType::Integer:
    case VarType::Long: return static_cast<double>(v.longValue());
    case VarType::Double:
        // 3.0 counts as a whole number, 3.5 does not.
        if (std::isfinite(v.doubleValue()) && v.doubleValue() == std::trunc(v.doubleValue()))
            return v.doubleValue();
        return std::nullopt;
    case VarType::String: {
        const QString t = v.stringValue().trimmed();
        // One to nine ASCII digits with no sign, point or comma, so "3,0" and "-1" are no whole
        // number.
        if (t.isEmpty() || t.size() > 9)
            return std::nullopt;
        for (const QChar c : t)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        return t.toDouble();
    }
    default: return std::nullopt;
    }
}

}  // namespace

double MonthOrZero(const Variant& input, const char* logAs)
{
    try {
        Variant held;
        const Variant& v = Resolved(input, held);
        // Null, Empty and "" mean no month and return 0 without a log entry.
        if (v.isNull() || IsEmptyText(v))
            return 0.0;
        // Only 0 to 12 pass; "13", 3.5 or a text with letters fall through to the log entry below.
        if (const auto n = StoredWholeNumber(v); n && *n >= 0.0 && *n <= 12.0)
            return *n;
    } catch (const VbError&) {
        // an object that is not set: no month, logged below
    }
    if (logAs != nullptr)
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in ") + QString::fromLatin1(logAs) + QStringLiteral(": 0 - "));
    return 0.0;
}

bool IsTicked(const Variant& input)
{
    try {
        Variant held;
        const Variant& v = Resolved(input, held);
        // Null, Empty and "" are answered before CBool, which would raise for them.
        if (v.isNull() || IsEmptyText(v))
            return false;
        // 1, 2, -1, "1" and "Wahr" give true; a text such as "ja" raises in CBool and is caught as
        // false.
        return CBool(v);
    } catch (const VbError&) {
        return false;
    }
}

QString NumberText(double x)
{
    // -0.0 compares equal to 0.0 and so also gives "0".
    if (x == 0.0)
        return QStringLiteral("0");
    if (std::isnan(x))
        return QStringLiteral("NaN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("1,#INF") : QStringLiteral("-1,#INF");
    char buf[64];
    // %.15g keeps 15 significant digits and uses exponent form for exponents below -4 or from 15
    // up: 123456.789 gives "123456,789", 1e16 gives "1E+16".
    std::snprintf(buf, sizeof buf, "%.15g", x);
    QString s = QString::fromLatin1(buf);
    const qsizetype ePos = s.indexOf(QLatin1Char('e'));
    if (ePos >= 0) {
        // "1.5e-05" → "1,5E-05"
        QString mant = s.left(ePos);
        QString exp = s.mid(ePos + 1);
        s = mant + QLatin1Char('E') + exp;
    }
    // The point is replaced after the exponent is joined, so only the mantissa's point becomes a
    // comma.
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString CStr(const Variant& input)
{
    Variant held;
    const Variant& v = Resolved(input, held);
    switch (v.type()) {
    case VarType::Empty: return QString();
    case VarType::Null: Raise(ErrInvalidUseOfNull, QStringLiteral("Unzulässige Verwendung von Null"));
    // Booleans give "True"/"False", not the German words CBool also reads.
    case VarType::Boolean: return v.boolValue() ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Integer:
    case VarType::Long: return QString::number(v.longValue());
    case VarType::Double: return NumberText(v.doubleValue());
    case VarType::Date: return DateText(v.doubleValue());
    case VarType::String: return v.stringValue();
    // As in CDbl, an object left after resolving is a type mismatch.
    case VarType::Object: break;
    }
    Raise(ErrTypeMismatch);
}

QString TextOf(const Variant& input)
{
    Variant held;
    const Variant& v = Resolved(input, held);
    // Null and Empty give "" here, where CStr would raise for Null.
    if (v.isNull() || v.isEmpty())
        return QString();
    return CStr(v);
}

bool IsEmptyText(const Variant& v)
{
    return v.isEmpty() || (v.isString() && v.stringValue().isEmpty());
}

Variant CDate(const Variant& input)
{
    Variant held;
    const Variant& v = Resolved(input, held);
    switch (v.type()) {
    case VarType::Date: return v;
    case VarType::String:
        // Only a date text converts, as IsDate tells: a number text such as "31.02.2014"
        // (31022014 with thousands points) is no date.
        if (auto d = ParseDate(v.stringValue()))
            return Variant::Date(*d);
        Raise(ErrTypeMismatch);
    case VarType::Null: Raise(ErrInvalidUseOfNull, QStringLiteral("Unzulässige Verwendung von Null"));
    // Any other value converts by its number as a day count: 1 is 31.12.1899 and True (-1) is
    // 29.12.1899.
    default: return Variant::Date(CDbl(v));
    }
}

}  // namespace vb
