#pragma once
// The income-tax tariff as data: its bands, generated from data/engine/tarif.tsv, and the one
// routine that reads them. The engine's tariff step stores what this returns in its members.

#include <array>
#include <optional>

namespace modTarif {

// A band reaches up to and including its limit; the first band without a limit is taxed at its
// rate as the marginal rate, and bands after it only carry the rate the notice shows.
struct TarifStufe {
    std::optional<double> bis;
    double satz;
};

// A band of a schedule of marginal rates, in per cent.
struct GrenzsatzStufe {
    std::optional<double> bis;
    double prozent;
};

#include "TarifTabelle.inc"

inline constexpr int AnzahlStufen = static_cast<int>(Tarif2014.size());

struct TarifErgebnis {
    std::array<double, AnzahlStufen> stufe{};     // the part of the income in each band
    std::array<double, AnzahlStufen> prozent{};   // the rate shown for each band
    std::array<double, AnzahlStufen> steuer{};    // the tax of each band
    double steuerGesamt = 0.0;                    // never below 0
    double tarifsteuersatz = 0.0;                 // the tax in per cent of the income
};

// The tariff tax of the income. An income of 0 counts as 0,0001 so that the rate has no zero
// divisor. The band that holds the income shows the average rate reached in it (rounded to six
// places); each band below it shows its limit and the tax reached at that limit less the bands
// before.
TarifErgebnis Tarifberechnung(double einkommen);

// The tax on other payments of cross-border commuters: each band's rate on the part of the
// amount in that band.
double SonstigeBezuegeSteuer(double betrag);
// The fixed rate of other payments in per cent: the rate of the first band.
double SonstigeBezuegeFestsatz();

}  // namespace modTarif
