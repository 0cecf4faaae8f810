// The basic profit allowance (13 % of the profit, capped by the yearly maximum) and how it is
// shared out among the business instances; the automatic allowance kept in the registry.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "Rounding.h"
#include "WWCol.h"
#include "clsEingabefelder.h"
#include "modDaten.h"

#include <algorithm>
#include <vector>

vb::Variant clsBerechnung::BerechneGrundFB(const QString& key)
{
    clsEingabefelder& ef = Eingabe();
    const double hoechstbetrag = Parameter(modKonstante::P_GrundFBMax);

    struct Betrieb {
        QString key;
        double basis;        // profit without the allowance codes and without box 9020
        double eingegeben;   // box 9221, the allowance the user claimed
        bool ausgenommen;    // takes no part in the basic allowance
    };
    std::vector<Betrieb> betriebe;
    double gesamt = 0;
    const clsKeys keys = Instanzen(ef.KZ9221);
    for (const QString& k : keys.Items()) {
        const double basis = BerechneGewinnBetrieb(k) - V2D(ef.FBGewSumme.item(vb::Variant(k)))
                             - V2D(At(ef.BetriebKZ9020, k));
        const Betrieb b{k, basis, V2D(At(ef.KZ9221, k)), vb::IsTicked(At(ef.GrundFB, k))};
        betriebe.push_back(b);
        if (!b.ausgenommen && b.basis > 0) {
            gesamt += b.basis;
            if (b.eingegeben > 0)
                gesamt += b.eingegeben;
        }
    }

    const double freibetrag = std::min(modMaske::Abschneiden(gesamt * 13 / 100, 2), hoechstbetrag);
    double rest = freibetrag;
    double restBasis = gesamt;
    double x = 0;

    // Claimed allowances come first, in the order of the instances.
    for (const Betrieb& b : betriebe) {
        if (b.ausgenommen || !(b.eingegeben > 0))
            continue;
        const double anteil = std::min(std::min(b.eingegeben, hoechstbetrag), rest);
        rest -= anteil;
        if (b.key == key)
            x = anteil;
        restBasis -= b.eingegeben + b.basis;
    }

    // What remains is shared by profit among the instances without a claim, each at most 13 %
    // of its own profit.
    if (rest > 0) {
        for (const Betrieb& b : betriebe) {
            if (b.ausgenommen || b.eingegeben != 0 || restBasis == 0 || !(b.basis > 0))
                continue;
            if (b.key == key)
                x = std::min(modMaske::Runden(b.basis / restBasis * rest, 2), b.basis * 13 / 100);
        }
    }
    return vb::Variant(x);
}

// The stored automatic allowance follows the inputs only when asked: at the start of every
// computation (empty key, all instances) and when the claimed allowance of one instance changes.
// An allowance that is stored already stays as it is: every pass of a run stores them all again,
// and rewriting an unchanged value would count as a change of the input.
void clsBerechnung::SetKZ9221automat(const QString& key)
{
    clsEingabefelder& ef = Eingabe();
    const auto speichere = [&ef](const vb::Variant& wert, const QString& k) {
        const vb::Variant* bisher = ef.KZ9221Automat.Stored(k);
        if (bisher == nullptr || !(*bisher == wert))
            ef.KZ9221Automat.SetValue(wert, vb::Variant(k));
    };
    const clsKeys betriebe = Instanzen(ef.KZ9221);
    if (key.isEmpty()) {
        for (const QString& k : betriebe.Items())
            speichere(BerechneGrundFB(k), k);
    } else if (betriebe.Exists(key)) {
        speichere(BerechneGrundFB(key), key);
    } else {
        speichere(vb::Variant(0), key);
    }
}

double clsBerechnung::BerechneGewinnFBProEA(const QString& einkArt)
{
    clsEingabefelder& ef = Eingabe();
    const WWCol* pruefFeld = nullptr;
    if (einkArt == QLatin1String("LF"))
        pruefFeld = &ef.BetriebLuFCheck;
    else if (einkArt == QLatin1String("GW"))
        pruefFeld = &ef.BetriebGewerbeCheck;
    else if (einkArt == QLatin1String("SA"))
        pruefFeld = &ef.BetriebSaCheck;
    if (pruefFeld == nullptr)
        return 0;
    const clsKeys betriebe = Instanzen(ef.BetriebName);
    double summe = 0;
    for (const QString& k : betriebe.Items()) {
        if (vb::IsTicked(At(*pruefFeld, k)))
            summe += V2D(BerechneGrundFB(k));
    }
    return summe;
}
