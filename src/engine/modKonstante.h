#pragma once
// The yearly tax parameters: every amount, limit and rate of the law that changes from year to
// year, one row "P_" + name per parameter with an entry for each tax year 2001 … 2014
// (index = year − 2001). The rows are constants generated from data/parameters/parameters.tsv,
// where each entry carries its legal source. The 2001 entries are schilling amounts, the later
// ones euros; nothing converts between the two on reading.
//
// The income-tax tariff is not among them: its limits and rates belong to the tariff step.

#include "Variant.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace modKonstante {

inline constexpr int ErstesJahr = 2001;
inline constexpr int LetztesJahr = 2014;
inline constexpr int AnzahlJahre = LetztesJahr - ErstesJahr + 1;

// One parameter row: its entries of the years 2001 … 2014.
class Jahreswerte {
public:
    constexpr Jahreswerte(std::array<double, AnzahlJahre> werte) : werte_(werte) {}

    // The entry of index = tax year − 2001. An index outside 0 … 13 raises error 9, as reading
    // past the end of an array does: a reader with a wrong year fails instead of taking another
    // year's amount.
    double operator()(int index) const
    {
        if (index < 0 || index >= AnzahlJahre)
            IndexAusserhalb();
        return werte_[static_cast<std::size_t>(index)];
    }
    constexpr const std::array<double, AnzahlJahre>& Werte() const { return werte_; }

private:
    [[noreturn]] static void IndexAusserhalb();
    std::array<double, AnzahlJahre> werte_;
};

// The rows, P_WKP, P_SoAP …
#include "ParameterRows.inc"

// The tax year − 2001 (13 for 2014): the index at which the engine reads the rows.
extern std::int16_t ParameterJahrIndex;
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

enum class Einheit { Betrag, ProJahr, ProMonat, ProTag, ProKm };

struct ParameterInfo {
    const char* name;
    const Jahreswerte* werte;
    Einheit einheit;
    bool perNamen;   // the lookup by name reaches it
};

// Every row, sorted by name.
std::span<const ParameterInfo> Parameterliste();
// The row of that exact name (letter case counts), nullptr when there is none.
const ParameterInfo* FindeParameter(QStringView name);

}  // namespace modKonstante
