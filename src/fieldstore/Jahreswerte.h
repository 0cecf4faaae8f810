#pragma once
// The yearly figures of the law: every amount, limit and rate that the program computes with,
// one row "P_" + name per figure with an entry for each tax year 2001 … 2014
// (index = year − 2001). The rows are generated from data/parameters/parameters.tsv, where each
// entry carries its legal source; this header only names them, so that a changed amount
// recompiles the table of values and nothing else. The 2001 entries are schilling amounts, the
// later ones euros; nothing converts between the two on reading.
//
// They sit with the registry because its computed fields (the VAT returns, the flat-rate farm
// profit) need rates of the law too; the engine reads the same rows (modKonstante.h).

#include <array>
#include <cstdint>
#include <span>

class QStringView;

namespace modKonstante {

inline constexpr int ErstesJahr = 2001;
inline constexpr int LetztesJahr = 2014;
inline constexpr int AnzahlJahre = LetztesJahr - ErstesJahr + 1;

// Rates come as a fraction (0.2) or in per cent (21), as the formula that reads them needs it.
enum class Einheit { Betrag, ProJahr, ProMonat, ProTag, ProKm, Satz, Prozent };

// One row: its name, its entries of the years 2001 … 2014, and whether the mask texts' lookup by
// name (GetParameterValue) may reach it.
struct Jahreswerte {
    const char* name;
    Einheit einheit;
    bool perNamen;
    std::array<double, AnzahlJahre> werte;

    // The entry of index = tax year − 2001. An index outside 0 … 13 raises error 9, as reading
    // past the end of an array does: a reader with a wrong year fails instead of taking another
    // year's amount.
    double operator()(int index) const
    {
        if (index < 0 || index >= AnzahlJahre)
            IndexAusserhalb();
        return werte[static_cast<std::size_t>(index)];
    }

    // The entry of the tax year (ParameterJahrIndex). A tax year outside the table gives 0 and
    // one line in the error log, never an exception.
    double ImSteuerjahr() const;

    [[noreturn]] static void IndexAusserhalb();
};

// The rows, P_WKP, P_SoAP …
#include "ParameterZeilen.inc"

// The tax year − 2001 (13 for 2014): the index at which the rows are read. The engine sets it
// for its tax year (modKonstante::InitFuerSteuerjahr).
extern std::int16_t ParameterJahrIndex;

// Every row, sorted by name.
std::span<const Jahreswerte* const> Parameterliste();
// The row of that exact name (letter case counts), nullptr when there is none.
const Jahreswerte* FindeParameter(QStringView name);

}  // namespace modKonstante
