#include "E1aGewinn.h"

#include "FillHelpers.h"
#include "clsEingabefelder.h"
#include "clsTaxFormsContent.h"
#include "modFormulare.h"

namespace modFormulare {

namespace {

using E = clsEingabefelder;

// A business's kind and the participation kind whose income it declares.
struct Beteiligungsart {
    WWCol E::*art;
    const char* text;
};
const Beteiligungsart kArten[] = {
    {&E::BetriebLuFCheck, "Beteiligungseinkünfte Land-/Forstwirtschaft"},
    {&E::BetriebSaCheck, "Beteiligungseinkünfte Freiberufler"},
    {&E::BetriebGewerbeCheck, "Beteiligungseinkünfte Gewerbebetrieb"},
};

using formzeilen::IstTextEins;
using formzeilen::Text;

// The first business of the kind, in tree order, that has an E1a instance.
QString ErsterBetriebDerArt(E& ef, WWCol E::*art)
{
    const clsTaxFromMultiple& e1a = modDaten::AktuellerTaxFormsContent().E1a;
    const clsKeys keys = ef.BetriebName.GetMaskKeys();
    for (const QString& k : keys.Items())
        if (fill::Angekreuzt((ef.*art).item(vb::Variant(k))) && e1a.GetIndexByKey(k) > 0)
            return k;
    return QString();
}

struct Beteiligungen {
    bool vorhanden = false;
    double einkuenfte = 0;   // box "KZ9237"
    double betrag = 0;       // box "KZ9249"
};

// The participations held as business property, of the kinds this business declares. The
// engine's profit of a kind contains them once, so they are summed and go only to the first
// instance of that kind: two businesses of one kind must not both declare them.
Beteiligungen BeteiligungenDesBetriebs(E& ef, const QString& key)
{
    Beteiligungen b;
    for (const Beteiligungsart& a : kArten) {
        if (!fill::Angekreuzt((ef.*a.art).item(vb::Variant(key))) || ErsterBetriebDerArt(ef, a.art) != key)
            continue;
        const clsKeys keys = ef.BetEinkGe.GetMaskKeys();
        for (const QString& p : keys.Items()) {
            const vb::Variant pk(p);
            if (!IstTextEins(ef.BetEKBV.item(pk)) || Text(ef.BetEKArt.item(pk)) != QString::fromUtf8(a.text))
                continue;
            b.vorhanden = true;
            b.einkuenfte += Variant2Double(ef.BetEinkSaldoForm.item(pk));
            b.betrag += Variant2Double(ef.KZ9249.item(pk));
        }
    }
    return b;
}

}  // namespace

void E1aGewinnuebersicht(FormBuildKontext& kontext, long id)
{
    E& ef = kontext.f;
    const QString& key = kontext.Schluessel;
    const vb::Variant k(key);
    const Beteiligungen bet = BeteiligungenDesBetriebs(ef, key);

    const vb::Variant ertraege = ef.BESumme.item(k);
    const vb::Variant aufwendungen = ef.BASumme.item(k);
    const double d = Variant2Double(ertraege) - Variant2Double(aufwendungen);
    const double p = bet.einkuenfte;
    const double stmw = Variant2Double(ef.StMWSumme.item(k));
    const double fbgew = Variant2Double(ef.FBGewSumme.item(k));
    const double kz9242 = Variant2Double(ef.KZ9242.item(k));
    const double kz9247 = Variant2Double(ef.KZ9247.item(k));
    const auto betrag = [id](const char* box, const vb::Variant& wert) {
        fill::Betrag(id, QLatin1String(box), wert, false);
    };

    if (formzeilen::IstZahlEins(ef.VollpauschCheck.item(k))) {
        // Fully flat-rated: each box only where its own figure is there.
        if (Variant2Double(ertraege) != 0)
            betrag("SummeErtraege", ertraege);
        if (Variant2Double(aufwendungen) != 0)
            betrag("SummeAufwendungen", aufwendungen);
        if (d != 0)
            betrag("GewinnVerlust", d + p);
        const double korrektur = d + p - kz9242 + kz9247 + stmw;
        if (stmw != 0)
            betrag("Korrektur", korrektur);
        if (d + stmw != 0)
            betrag("SteuerlicherGewinnVerlust", korrektur + fbgew);
        return;
    }

    betrag("SummeErtraege", ertraege);
    betrag("SummeAufwendungen", aufwendungen);
    betrag("GewinnVerlust", d + p);
    betrag("KZ9242", ef.KZ9242.item(k));
    if (bet.vorhanden) {
        betrag("KZ9237", p);
        betrag("KZ9249", bet.betrag);
    }
    const double korrektur = d + p - kz9242 + kz9247 + Variant2Double(ef.BetriebKZ9010.item(k)) + stmw;
    betrag("Korrektur", korrektur);
    betrag("SteuerlicherGewinnVerlust", korrektur + fbgew - Variant2Double(ef.KZ9030.item(k)) +
                                            Variant2Double(ef.BetriebKZ9020.item(k)) -
                                            Variant2Double(ef.BetriebKZ9021.item(k)));
}

}  // namespace modFormulare
