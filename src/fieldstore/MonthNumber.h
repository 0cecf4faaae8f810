#pragma once
// Reading a month number out of a field, for the engine's month readers.

#include "Variant.h"

namespace vb {

// A month number (1 … 12) as the masks store it: a whole number, or a text of digits alone with
// blanks around it. The number test would read the date text "01.03.2014" as 1.032.014; here it,
// a date, a fraction, a sign, a month beyond 12 and every other text give 0, logged as
// NumberOrZero logs a non-number. Empty, "", Null and 0 (no month entered) give 0 silently.
double MonthOrZero(const Variant& v, const char* logAs);

}  // namespace vb
