/*
 * Handles serial dates: whole days counted from 30.12.1899, with the time of day as the fraction.
 * DateSerial and MakeDate build them from QDate's Julian day minus kDayZero. SplitDate reverses
 * this and feeds Year, Month, Day and DateText. ParseDate reads German and ISO date texts with an
 * optional time, or a time alone through ParseTime.
 */
#include "Dates.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>

namespace vb {

namespace {
// The Julian day of 30.12.1899, a constant so that dates work during static initialisation.
constexpr qint64 kDayZero = 2415019;

int FloorDiv(int a, int b)
{
    // Rounds toward minus infinity, unlike C++ division: FloorDiv(-1, 12) is -1, not 0; b must be
    // positive.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
}  // namespace

double DateSerial(int year, int month, int day)
{
    // Normalise the month first, then let the day roll over.
    const int m0 = month - 1;
    // Example: month 0 of 2024 gives m0 = -1, year 2023 and m = 12; month 13 gives year 2025 and m
    // = 1.
    year += FloorDiv(m0, 12);
    const int m = m0 - FloorDiv(m0, 12) * 12 + 1;
    const QDate first(year, m, 1);
    // The day is added as a count to the first of the month, so day 0 is the last day of the month
    // before and day 32 runs into the next month.
    return static_cast<double>(first.toJulianDay() - kDayZero + (day - 1));
}

double TimeSerial(int hour, int minute, int second)
{
    // 12:00:00 gives 0.5; values beyond their usual range simply add up.
    return (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

DateParts SplitDate(double serial)
{
    DateParts p;
    double whole = std::floor(serial);
    double frac = serial - whole;
    // The platform counts negative dates with a positive time of day behind the minus sign.
    if (serial < 0 && frac != 0.0) {
        whole = std::ceil(serial);
        frac = whole - serial;
    }
    long seconds = std::lround(frac * 86400.0);
    // Rounding to the nearest second can reach 86400, which is carried over as 00:00:00 of the
    // next day.
    if (seconds >= 86400) {
        seconds -= 86400;
        whole += 1;
    }
    const QDate d = QDate::fromJulianDay(kDayZero + static_cast<qint64>(whole));
    p.year = d.year();
    p.month = d.month();
    p.day = d.day();
    p.hour = static_cast<int>(seconds / 3600);
    p.minute = static_cast<int>((seconds / 60) % 60);
    p.second = static_cast<int>(seconds % 60);
    return p;
}

int Year(double serial) { return SplitDate(serial).year; }
int Month(double serial) { return SplitDate(serial).month; }
int Day(double serial) { return SplitDate(serial).day; }

QString DateText(double serial)
{
    const DateParts p = SplitDate(serial);
    // Serials between -1 and 1 count as a time alone: 0.5 shows "12:00:00" and 0 shows "00:00:00";
    // a whole day shows only the date.
    const bool hasDate = std::trunc(serial) != 0.0;
    const bool hasTime = p.hour != 0 || p.minute != 0 || p.second != 0;
    const QString date = QStringLiteral("%1.%2.%3")
                             .arg(p.day, 2, 10, QLatin1Char('0'))
                             .arg(p.month, 2, 10, QLatin1Char('0'))
                             .arg(p.year, 4, 10, QLatin1Char('0'));
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(p.hour, 2, 10, QLatin1Char('0'))
                             .arg(p.minute, 2, 10, QLatin1Char('0'))
                             .arg(p.second, 2, 10, QLatin1Char('0'));
    if (hasDate && hasTime)
        return date + QLatin1Char(' ') + time;
    if (hasDate)
        return date;
    return time;
}

namespace {

std::optional<double> ParseTime(const QString& text)
{
    // Hours and minutes have one or two digits and seconds are optional: "7:5" is 07:05:00, while
    // "24:00" is refused.
    static const QRegularExpression re(QStringLiteral(R"(^(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int h = m.captured(1).toInt();
    const int mi = m.captured(2).toInt();
    const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    if (h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return TimeSerial(h, mi, s);
}

std::optional<double> MakeDate(int y, int m, int d)
{
    // Years outside 100..9999 and impossible days such as 31.02.2014 give nothing.
    if (y < 100 || y > 9999 || !QDate::isValid(y, m, d))
        return std::nullopt;
    return static_cast<double>(QDate(y, m, d).toJulianDay() - kDayZero);
}

}  // namespace

std::optional<double> ParseDate(QStringView input)
{
    const QString text = input.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;

    static const QRegularExpression german(
        QStringLiteral(R"(^(\d{1,2})\.(\d{1,2})\.(\d{2}|\d{4})(?:\s+(\S+))?$)"));
    static const QRegularExpression iso(
        QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\S+))?$)"));

    int y = 0, m = 0, d = 0;
    QString timePart;
    if (const auto g = german.match(text); g.hasMatch()) {
        d = g.captured(1).toInt();
        m = g.captured(2).toInt();
        y = g.captured(3).toInt();
        // Two-digit years below 30 fall in the 2000s: "01.02.29" is 2029, "01.02.30" is 1930.
        if (g.captured(3).size() == 2)
            y += y < 30 ? 2000 : 1900;
        timePart = g.captured(4);
    } else if (const auto i = iso.match(text); i.hasMatch()) {
        y = i.captured(1).toInt();
        m = i.captured(2).toInt();
        d = i.captured(3).toInt();
        timePart = i.captured(4);
    } else {
        // Text in neither date form is tried as a time alone, which gives a serial below 1.
        return ParseTime(text);
    }
    auto date = MakeDate(y, m, d);
    if (!date)
        return std::nullopt;
    if (timePart.isEmpty())
        return date;
    // A time behind the date must parse; otherwise the whole text is no date.
    const auto time = ParseTime(timePart);
    if (!time)
        return std::nullopt;
    return *date + *time;
}

}  // namespace vb
