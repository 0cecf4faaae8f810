#pragma once
// The income-tax tariff and the tax on other payments of cross-border commuters, read from their
// schedules (modKonstante::Tarif and SonstigeBezuegeGrenzgaenger, data/parameters/schedules.tsv).
// The engine's tariff step stores what this returns in its members.

#include <array>

namespace modTarif {

// The notice shows five bands (ProgStufe1 … ProgStufe5); a tariff with fewer brackets leaves the
// last ones at 0.
inline constexpr int AnzahlStufen = 5;

struct TarifErgebnis {
    std::array<double, AnzahlStufen> stufe{};     // the part of the income in each band
    std::array<double, AnzahlStufen> prozent{};   // the rate shown for each band
    std::array<double, AnzahlStufen> steuer{};    // the tax of each band
    double steuerGesamt = 0.0;                    // never below 0
    double tarifsteuersatz = 0.0;                 // the tax in per cent of the income
};

// The tariff tax of the income. An income of 0 counts as 0,0001 so that the rate has no zero
// divisor. A band with a limit is taxed along the straight line from the tax reached at its lower
// limit to its rate × its limit (the average rate reached there); the open band at its rate as
// the marginal rate. The band that holds the income shows the average rate reached in it
// (rounded to six places); each band below it shows its limit and the tax reached at that limit
// less the bands before.
TarifErgebnis Tarifberechnung(double einkommen);

// The tax on other payments of cross-border commuters: each band's rate on the part of the
// amount in that band.
double SonstigeBezuegeSteuer(double betrag);
// The fixed rate of other payments in per cent: the rate of the first band.
double SonstigeBezuegeFestsatz();

}  // namespace modTarif
