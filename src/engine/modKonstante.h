#pragma once
// The yearly tax parameters of the engine: the rows "P_" + name (Jahreswerte.h), the tax year
// at which the engine reads them, and the lookup by name that the mask texts use.
//
// The schedules of the law (the tariff among them) are lists of brackets over these rows
// (Staffel.h).

#include "Jahreswerte.h"
#include "Variant.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace modKonstante {

// The decimals to which the tax steps round the taxable income and similar totals: 3 from
// 2002 on, −2 (whole hundreds of schillings) for 2001.
extern std::int16_t RundungsStellen;

// The tax year of the engine, which the lookup by name takes when no year is given.
int SteuerJahr();

// Called by the engine's initialisation, each time an engine object is created: sets the tax
// year, ParameterJahrIndex and RundungsStellen. Until then (and after modDaten::Reset) they
// stand for 2014, the only tax year of the program.
void InitFuerSteuerjahr(int steuerJahr);

// The lookup by name that the mask texts' placeholders use.
// - A year key ("SJ", "SJ-1" … "SJ-7", "SJ+1") gives the year relative to the tax year as
//   decimal text ("2013" for "SJ-1"), whatever the year and the flag.
// - A parameter name reachable by name gives its entry for the year (the tax year when jahr
//   is omitted) as a number, or with betragText as amount text ("1.234,--", "29,20").
// - Any other name, letter case not ignored, gives Empty without a log line.
// jahr is a number or a numeric text. A year that is no number fails for every name (the
// index is computed first), a year outside 2001 … 2014 fails for a parameter; a failure gives
// Empty and one line in the error log, never an exception.
vb::Variant GetParameterValue(const QString& name, const std::optional<vb::Variant>& jahr, bool betragText);

}  // namespace modKonstante
