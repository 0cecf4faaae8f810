#pragma once
// Dates are day numbers counted from 30.12.1899 (day 0), with the time of day as the fraction,
// as the platform stored them. Texts follow the Austrian format "dd.mm.yyyy".

#include <QString>
#include <QStringView>
#include <optional>

namespace vb {

// The day number of a calendar date; month and day outside their range roll over
// (DateSerial(2014, 13, 1) is 01.01.2015, day 0 is the last day of the previous month).
double DateSerial(int year, int month, int day);
double TimeSerial(int hour, int minute, int second);

struct DateParts {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
};
DateParts SplitDate(double serial);

int Year(double serial);
int Month(double serial);
int Day(double serial);

// "dd.mm.yyyy", "hh:mm:ss" or both, as the platform shows a date value.
QString DateText(double serial);

// A date text in the Austrian format: "d.m.yyyy", "d.m.yy" (00-29 → 20xx, 30-99 → 19xx),
// ISO "yyyy-mm-dd", each optionally followed by a time "h:mm[:ss]", or a time alone.
// Impossible dates (31.02.2014) are refused.
std::optional<double> ParseDate(QStringView text);

}  // namespace vb
