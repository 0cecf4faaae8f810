// The commuter allowance (§ 16 Abs. 1 Z 6 EStG) and the commuter euro (§ 33 Abs. 5 Z 4 EStG):
// one commuting record each, and the totals of the client.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "Rounding.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

namespace {

}  // namespace

// Commuting on only four (or eight) days a month earns a third (or two thirds) of the amount.
double clsBerechnung::BerechnePendlerPauschale(bool massenverkehrsmittelZumutbar, bool km2bis20, bool km20bis40,
                                               bool km40bis60, bool km60plus, double monate, double davonMonatePPalt,
                                               bool teilzeit4TageFahrt, bool teilzeit8TageFahrt)
{
    using namespace modKonstante;
    // The small allowance (public transport reasonable) has no band below 20 km.
    double neu = 0.0;
    double alt = 0.0;
    if (km2bis20) {
        if (!massenverkehrsmittelZumutbar) {
            neu = Parameter(P_PendlerG0);
            alt = Parameter(P_PendlerG0alt);
        }
    } else if (km20bis40) {
        neu = massenverkehrsmittelZumutbar ? Parameter(P_PendlerK20) : Parameter(P_PendlerG20);
        alt = massenverkehrsmittelZumutbar ? Parameter(P_PendlerK20alt)
                                           : Parameter(P_PendlerG20alt);
    } else if (km40bis60) {
        neu = massenverkehrsmittelZumutbar ? Parameter(P_PendlerK40) : Parameter(P_PendlerG40);
        alt = massenverkehrsmittelZumutbar ? Parameter(P_PendlerK40alt)
                                           : Parameter(P_PendlerG40alt);
    } else if (km60plus) {
        neu = massenverkehrsmittelZumutbar ? Parameter(P_PendlerK60) : Parameter(P_PendlerG60);
        alt = massenverkehrsmittelZumutbar ? Parameter(P_PendlerK60alt)
                                           : Parameter(P_PendlerG60alt);
    }

    const double r = (monate - davonMonatePPalt) * neu / 12.0 + davonMonatePPalt * alt / 12.0;
    if (teilzeit4TageFahrt)
        return modMaske::Runden(r / 3.0, 2);
    if (teilzeit8TageFahrt)
        return modMaske::Runden(2.0 * r / 3.0, 2);
    return r;
}

// Two euros a year per kilometre of the one-way distance, for the months of commuting.
double clsBerechnung::BerechnePendlerEuro(double km, const vb::Variant& teilzeit4TageFahrt,
                                          const vb::Variant& teilzeit8TageFahrt, const vb::Variant& monate)
{
    const double e = modMaske::Runden(2.0 * km * V2D(monate) / 12.0, 4);
    if (vb::IsTicked(teilzeit4TageFahrt))
        return modMaske::Runden(e / 3.0, 2);
    if (vb::IsTicked(teilzeit8TageFahrt))
        return modMaske::Runden(2.0 * e / 3.0, 2);
    return e;
}

double clsBerechnung::PendlerEuroSumme()
{
    clsEingabefelder& ef = Eingabe();
    return Summe(ef.E17KZ916Summe) + Summe(ef.KZ916Summe) + Summe(ef.EinkNsaPendlereuro);
}

double clsBerechnung::PendlerPauschale()
{
    clsEingabefelder& ef = Eingabe();
    return Summe(ef.PendlerPauschSummeE16) + Summe(ef.PendlerPauschSumme)
           + Summe(ef.PendlerPauschSummeE17);
}
