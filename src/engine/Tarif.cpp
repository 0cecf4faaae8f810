/*
 * Computes the tariff band by band from modKonstante::Tarif at the global parameter year index.
 * The result is a fixed five-slot table for the notice. The cross-border other payments are read
 * through Grenzsteuer and the schedule's first bracket.
 */
#include "Tarif.h"

#include "Rounding.h"
#include "Staffel.h"

namespace modTarif {

namespace {

const modKonstante::Staffel& Tarif()
{
    return modKonstante::Tarif;
}

int JahrIndex()
{
    return modKonstante::ParameterJahrIndex;
}

}  // namespace

TarifErgebnis Tarifberechnung(double einkommen)
{
    // The substitute also passes into the band search and the band's tax.
    const double e = einkommen == 0.0 ? 0.0001 : einkommen;
    const int j = JahrIndex();
    const auto stufen = Tarif().stufen;
    TarifErgebnis r;
    for (std::size_t i = 0; i < stufen.size() && i < r.prozent.size(); ++i)
        r.prozent[i] = stufen[i].wert.Wert(j);

    const std::size_t k = modKonstante::StufeFuer(Tarif(), e, j);
    double summe = 0.0;
    // Example with limits 10 000 (value 0,1) and 20 000 (value 0,2), income 15 000: k is 1; band 0
    // gets 0,1 × 10 000 = 1 000; band 1 gets 5 000 / 10 000 × (4 000 − 1 000) = 1 500; the shown
    // rate is 2 500 / 15 000 = 0,166667.
    for (std::size_t i = 0; i < k; ++i) {
        const double bis = stufen[i].bis.Wert(j);
        r.stufe[i] = bis;
        r.steuer[i] = stufen[i].wert.Wert(j) * bis - summe;
        summe += r.steuer[i];
    }

    const modKonstante::StaffelStufe& band = stufen[k];
    const double satz = band.wert.Wert(j);
    // The first band has nothing below it: the tax is the income times the value, and its shown
    // rate stays the band's value.
    if (k == 0) {
        r.stufe[k] = e;
        r.steuer[k] = e * satz;
    } else {
        const modKonstante::StaffelStufe& davor = stufen[k - 1];
        const double von = davor.bis.Wert(j);
        r.stufe[k] = e - von;
        if (!band.offen) {
            // A straight line from the tax reached at the lower limit to the average rate reached
            // at the upper one.
            const double bis = band.bis.Wert(j);
            r.steuer[k] = (e - von) / (bis - von) * (satz * bis - davor.wert.Wert(j) * von);
        } else {
            r.steuer[k] = (e - von) * satz;
        }
        summe += r.steuer[k];
        r.prozent[k] = modMaske::Runden(summe / e, 6);
    }

    double gesamt = 0.0;
    // Slots above k stay 0; a negative total is cut to 0 before the rate is taken.
    for (double s : r.steuer)
        gesamt += s;
    r.steuerGesamt = gesamt > 0.0 ? gesamt : 0.0;
    r.tarifsteuersatz = r.steuerGesamt * 100.0 / e;
    return r;
}

double SonstigeBezuegeSteuer(double betrag)
{
    return modKonstante::Grenzsteuer(modKonstante::SonstigeBezuegeGrenzgaenger, betrag, JahrIndex());
}

double SonstigeBezuegeFestsatz()
{
    return modKonstante::SonstigeBezuegeGrenzgaenger.stufen.front().wert.Wert(JahrIndex());
}

}  // namespace modTarif
