#include "Tarif.h"

#include "Rounding.h"

namespace modTarif {

namespace {

// The band that taxes the income: the first one whose limit the income does not exceed, else
// the open band.
int StufeFuer(double einkommen)
{
    for (int i = 0; i < AnzahlStufen; ++i) {
        const auto& bis = Tarif2014[static_cast<std::size_t>(i)].bis;
        if (!bis || einkommen <= *bis)
            return i;
    }
    return AnzahlStufen - 1;
}

}  // namespace

TarifErgebnis Tarifberechnung(double einkommen)
{
    const double e = einkommen == 0.0 ? 0.0001 : einkommen;
    TarifErgebnis r;
    for (int i = 0; i < AnzahlStufen; ++i)
        r.prozent[static_cast<std::size_t>(i)] = Tarif2014[static_cast<std::size_t>(i)].satz;

    const int k = StufeFuer(e);
    double summe = 0.0;
    for (int j = 0; j < k; ++j) {
        const auto ju = static_cast<std::size_t>(j);
        const double bis = *Tarif2014[ju].bis;
        r.stufe[ju] = bis;
        r.steuer[ju] = Tarif2014[ju].satz * bis - summe;
        summe += r.steuer[ju];
    }

    const auto ku = static_cast<std::size_t>(k);
    const TarifStufe& band = Tarif2014[ku];
    if (k == 0) {
        r.stufe[ku] = e;
        r.steuer[ku] = e * band.satz;
    } else {
        const TarifStufe& davor = Tarif2014[ku - 1];
        const double von = *davor.bis;
        r.stufe[ku] = e - von;
        if (band.bis) {
            // A straight line from the tax reached at the lower limit to the average rate reached
            // at the upper one.
            r.steuer[ku] = (e - von) / (*band.bis - von) * (band.satz * *band.bis - davor.satz * von);
        } else {
            r.steuer[ku] = (e - von) * band.satz;
        }
        summe += r.steuer[ku];
        r.prozent[ku] = modMaske::Runden(summe / e, 6);
    }

    double gesamt = 0.0;
    for (double s : r.steuer)
        gesamt += s;
    r.steuerGesamt = gesamt > 0.0 ? gesamt : 0.0;
    r.tarifsteuersatz = r.steuerGesamt * 100.0 / e;
    return r;
}

double SonstigeBezuegeSteuer(double betrag)
{
    double steuer = 0.0;
    double von = 0.0;
    for (const GrenzsatzStufe& band : SonstigeBezuegeGrenzgaenger2014) {
        double teil = betrag - von;
        if (teil < 0.0)
            teil = 0.0;
        if (band.bis && teil > *band.bis - von)
            teil = *band.bis - von;
        steuer += teil * band.prozent / 100.0;
        if (!band.bis)
            break;
        von = *band.bis;
    }
    return steuer;
}

double SonstigeBezuegeFestsatz()
{
    return SonstigeBezuegeGrenzgaenger2014.front().prozent;
}

}  // namespace modTarif
