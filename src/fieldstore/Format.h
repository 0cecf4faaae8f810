#pragma once
// The Format function of the platform, fixed to the Austrian regional format: numeric format
// strings ("#,##0.00", "0.00", "00", "0%", "#,##0.--" …, with up to four sections
// "positive;negative;zero;null"), date formats ("dd.mm.yyyy", "dd.mm.", "ddmm", "mmmm" …) and
// the named formats ("Standard", "Fixed", "Percent", "General Number", "General Date",
// "Short Date" …). In a numeric format "," groups thousands and "." marks the decimal
// separator; the output shows "." and "," the Austrian way round.
//
// Rounding is by the decimal value, half away from zero. An empty value gives "", a text that
// is not a number is returned unchanged by a numeric format, and a result that rounds to zero
// carries no minus sign.

#include "Variant.h"

#include <QString>
#include <QStringView>

namespace vb {

QString Format(const Variant& value, QStringView format = {});

// German month names as the Austrian forms write them ("Jänner" … "Dezember"), 1-based.
QString MonthName(int month, bool abbreviate = false);

}  // namespace vb
