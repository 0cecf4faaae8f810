// The profit of the three business income kinds: of one business instance, of one kind over its
// instances and its participations, and the participations' shares.
//
// Kinds are "LF" (agriculture and forestry), "GW" (trade) and "SA" (self-employment); any
// other text is no kind and yields 0 without touching a result member.

#include "clsBerechnung.h"

#include "Conversion.h"
#include "Rounding.h"
#include "WWCol.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modFormeln.h"

#include <algorithm>

namespace {

struct Einkunftsart {
    WWCol clsEingabefelder::*pruefFeld;   // the business instance is of this kind when "1"
    const char* kurz;                       // "LF", "GW", "SA"
    const char16_t* wort;                   // the word in a participation's kind text
    double clsBerechnung::*freibetrag;      // the automatic basic allowances of the kind
};

const Einkunftsart* ArtVon(const QString& einkArt)
{
    static const Einkunftsart lf{&clsEingabefelder::BetriebLuFCheck, "LF", u"Forstwirtschaft", &clsBerechnung::GewinnFBLF};
    static const Einkunftsart gw{&clsEingabefelder::BetriebGewerbeCheck, "GW", u"Gewerbebetrieb",
                                 &clsBerechnung::GewinnFBGW};
    static const Einkunftsart sa{&clsEingabefelder::BetriebSaCheck, "SA", u"Freiberufler", &clsBerechnung::GewinnFBSE};
    // Asked on every profit read: the two letters are compared in place.
    if (einkArt.size() != 2)
        return nullptr;
    const char16_t a = einkArt[0].unicode();
    const char16_t b = einkArt[1].unicode();
    if (a == u'L' && b == u'F')
        return &lf;
    if (a == u'G' && b == u'W')
        return &gw;
    if (a == u'S' && b == u'A')
        return &sa;
    return nullptr;
}

// The profit of one kind over its business instances and its participations; writes the kind's
// allowance member.
double GewinnDerArt(clsBerechnung& b, const Einkunftsart& art, bool berechnung, bool /*inklBeteiligung*/)
{
    clsEingabefelder& ef = b.Eingabe();
    const clsKeys betriebe = b.Instanzen(ef.BetriebGewerbeCheck);
    const clsKeys pauschaliert = b.Instanzen(ef.AZEinheitswert);

    b.*art.freibetrag = 0;
    // Participations held as business property are part of the profit, always: the switch
    // for participations has never been evaluated, and callers rely on both giving the same.
    double r = b.BerechneGewinnBeteiligung(QString::fromLatin1(art.kurz), false);

    for (const QString& k : betriebe.Items()) {
        // The automatic allowance is deducted only where the user claimed none.
        double a = 0;
        const double geltendGemacht = clsBerechnung::V2D(At(ef.KZ9221, k));
        if (berechnung && geltendGemacht == 0) {
            const double automatisch = clsBerechnung::V2D(At(ef.KZ9221Automat, k));
            if (automatisch > 0)
                a = -automatisch;
        }
        if (!vb::IsTicked(At(ef.*art.pruefFeld, k)))
            continue;
        r = r + b.BerechneGewinnBetrieb(k) + a;
        b.*art.freibetrag += a;
        // Agriculture under flat-rate assessment adds the flat-rate profit of the instance.
        if (art.pruefFeld == &clsEingabefelder::BetriebLuFCheck && pauschaliert.Exists(k))
            r = r + clsBerechnung::V2D(ef.E1cSumme(k));
    }
    return r;
}

}  // namespace

double clsBerechnung::BerechneGewinnBetrieb(const QString& key)
{
    clsEingabefelder& ef = Eingabe();
    const vb::Variant k(key);
    double s = V2D(ef.BESumme.item(k)) - V2D(ef.BASumme.item(k)) + V2D(ef.StMWSumme.item(k))
               + V2D(ef.FBGewSumme.item(k));
    s = s - V2D(At(ef.KZ9030, key)) + V2D(At(ef.BetriebKZ9020, key)) - V2D(At(ef.BetriebKZ9021, key));
    // Box 9242 only ever lowers the profit; a negative entry there is ignored.
    s = s - std::max(0.0, V2D(At(ef.KZ9242, key))) + V2D(At(ef.KZ9247, key));

    // A transition loss is spread over seven years, unless the business is sold or given up,
    // when it counts at once.
    const double uebergang = V2D(At(ef.BetriebKZ9010, key));
    double t = uebergang;
    if (uebergang < 0 && !vb::IsTicked(At(ef.BetriebGewErmVeraeuCheck, key)))
        t = modMaske::Runden(uebergang / 7, 2);
    return s + t;
}

double clsBerechnung::Gewinn(const QString& key)
{
    return BerechneGewinnBetrieb(key);
}

double clsBerechnung::BerechneGewinn(const QString& einkArt, bool berechnung, bool inklBeteiligung)
{
    const Einkunftsart* art = ArtVon(einkArt);
    return art == nullptr ? 0 : GewinnDerArt(*this, *art, berechnung, inklBeteiligung);
}

// notBetriebVerm False: the shares of participations held as business property, as the
// business's profit takes them (BetEinkSaldoForm, the entered share). notBetriebVerm True: the
// participations outside business property; BetEinkSaldoForm is empty for exactly those, so
// they add their balance BetEinkGe − KAPVM_B − GRUND_B instead, the amount that enters the
// income of the kind for them.
double clsBerechnung::BerechneGewinnBeteiligung(const QString& einkArt, bool notBetriebVerm)
{
    const Einkunftsart* art = ArtVon(einkArt);
    if (art == nullptr)
        return 0;
    clsEingabefelder& ef = Eingabe();
    const QString wort = QString::fromUtf16(art->wort);
    double summe = 0;
    const clsKeys beteiligungen = Instanzen(ef.BetEinkGe);
    for (const QString& p : beteiligungen.Items()) {
        if (!vb::TextOf(At(ef.BetEKArt, p)).contains(wort, Qt::CaseSensitive))
            continue;
        const bool betriebsvermoegen = vb::IsTicked(At(ef.BetEKBV, p));
        if (!notBetriebVerm && betriebsvermoegen)
            summe += V2D(ef.BetEinkSaldoForm.item(vb::Variant(p)));
        else if (notBetriebVerm && !betriebsvermoegen)
            summe += V2D(At(ef.BetEinkGe, p)) - V2D(At(ef.KAPVM_B, p)) - V2D(At(ef.GRUND_B, p));
    }
    return summe;
}

// The allowance for invested profits has no computation of its own for 2014: the basic
// allowance is deducted in the profit itself.
void clsBerechnung::BerechneFBiG(double /*gewinnBetriebl*/) {}
