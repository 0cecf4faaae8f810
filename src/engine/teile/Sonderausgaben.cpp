// Special expenses of the common ceiling (§ 18 Abs. 3 EStG 1988): a quarter of the expenses up
// to a quarter of the ceiling, which grows for sole earners, single parents and families with
// three or more children; at least the flat amount, and phased out linearly between the two
// income limits down to the flat amount.

#include "clsBerechnung.h"

#include "clsEingabefelder.h"
#include "modDaten.h"

#include <algorithm>

double clsBerechnung::SonderausgabenGesamt()
{
    using namespace modKonstante;
    clsEingabefelder& ef = Eingabe();
    const double hoechstbetrag = Parameter(P_SoAHB);
    const double pauschale = Parameter(P_SoAP);
    const double untereGrenze = Parameter(P_SoAEinschlUG);
    const double obereGrenze = Parameter(P_SoAEinschlOG);

    double viertelHoechstbetrag = hoechstbetrag / 4.0;
    if (Alleinverdiener() || Alleinerzieher() || AlleinverdienerohneKind())
        viertelHoechstbetrag += hoechstbetrag / 4.0;
    if (ef.Kep_SA3Kind || (KinderFB_6() + KinderUH() >= 3 && SonderErhBetrag()))
        viertelHoechstbetrag += Parameter(P_SoAErh3Ki) / 4.0;

    const double topf = KZ456() + KZ455() + KZ457() + KZ465();
    double viertel = (topf + V2D(ef.Kep_SondAGSumme)) / 4.0;
    // The partner edition's amount counts for the quarter but is no item of the common ceiling.
    Topfsonderausgaben = topf;

    if (viertel > viertelHoechstbetrag)
        viertel = viertelHoechstbetrag;
    if (viertel < pauschale)
        viertel = pauschale;
    KatalogSonderausgabenVorES = viertel;

    const double einkommen = KZ440() + GesamtbEink;
    // Limits that coincide (a year the table does not hold reads both as 0) leave no phase-out
    // range; the amount then stays as it is instead of dividing by zero.
    if (obereGrenze > untereGrenze) {
        const double eingeschliffen =
            pauschale + std::max(0.0, (viertel - pauschale) * (obereGrenze - einkommen) / (obereGrenze - untereGrenze));
        if (viertel > eingeschliffen)
            viertel = eingeschliffen;
    }
    return viertel;
}
