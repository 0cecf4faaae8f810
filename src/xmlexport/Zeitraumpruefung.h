#pragma once
// The test of a period's year and month that the VAT writers share (the return's period of U30,
// the referred period of U31): digits only, the year 1901 to 2099, the month 1 to 12.

#include <QString>

namespace xmlexport {

enum class ZeitraumFehler { Keiner, Jahr, Monat };

// The first test that fails, with its log line under the setter's name (for example "ZRVON =>
// Jahr out of range: 1900"); on success the period as YYYY-MM ("2014" and "3", "03" or "003",
// and "02014" and "3", all give "2014-03").
ZeitraumFehler PruefeJahrMonat(const QString& name, const QString& year, const QString& month, QString& periode,
                               QString& logZeile);

}  // namespace xmlexport
