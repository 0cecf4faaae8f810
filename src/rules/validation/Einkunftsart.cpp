// The income kind of a business: trade, agriculture and forestry, or self-employment, one of
// three boxes that exclude each other within the business. The kind decides which profit
// methods and flat rates the business may use.

#include "BetriebLocks.h"
#include "BetriebRegeln.h"
#include "MaskVisibility.h"
#include "Regelketten.h"
#include "RuleOps.h"
#include "clsEingabefelder.h"

#include <array>

namespace modValidation {

namespace {

using E = clsEingabefelder;

using Art = BetriebBox;

constexpr std::array<Art, 3> kArten{{
    {u"BetriebGewerbeCheck", &E::BetriebGewerbeCheck},
    {u"BetriebLuFCheck", &E::BetriebLuFCheck},
    {u"BetriebSaCheck", &E::BetriebSaCheck},
}};

using Pauschale = BetriebBox;

constexpr std::array<Pauschale, 7> kAllgemeinePauschalen{{
    {u"BetriebPauschBasis", &E::BetriebPauschBasis},
    {u"BetriebPauschKSH", &E::BetriebPauschKSH},
    {u"BetriebPauschSonst", &E::BetriebPauschSonst},
    {u"BetriebPauschSport", &E::BetriebPauschSport},
    {u"BetriebPauschDrog", &E::BetriebPauschDrog},
    {u"BetriebPauschGast", &E::BetriebPauschGast},
    {u"BetriebPauschHV", &E::BetriebPauschHV},
}};

constexpr const char* kStammdaten[] = {"BetriebName",       "BetriebPLZ",          "BetriebOrt",
                                       "BetriebStrHN",      "BetriebInfolabel0",   "BetriebStaatA",
                                       "BetriebStaatanderer", "BetriebStaatandererAngabe", "BranchenKZ",
                                       "MischbetriebCheck"};

// The other two kinds, in the order they are unticked.
std::array<const Art*, 2> Andere(const QString& k)
{
    if (k == QLatin1String("BetriebGewerbeCheck"))
        return {&kArten[1], &kArten[2]};
    if (k == QLatin1String("BetriebLuFCheck"))
        return {&kArten[0], &kArten[2]};
    return {&kArten[1], &kArten[0]};
}

void ArtAngehakt(const QString& k, const QString& s)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    for (const Art* x : Andere(k)) {
        if (IstAngehakt(ef.*x->feld, s)) {
            Abhaken(ef.*x->feld, s);
            // The kind's masks stay while another business still has the kind.
            modMaske::Maskensichtbarkeit(QString::fromUtf16(x->name), false);
        }
    }
    if (vb::IsTicked(InstanzWert(ef.VollpauschCheck, s)))
        Abwaehlen(ef.VollpauschCheck, QStringLiteral("VollpauschCheck"), s);

    const bool gewerbe = k == QLatin1String("BetriebGewerbeCheck");
    const bool luf = k == QLatin1String("BetriebLuFCheck");

    // § 5 accounts are for traders only.
    if (gewerbe) {
        Aktivieren(QStringLiteral("BetriebGewinnB5") + s);
    } else {
        Deaktivieren(QStringLiteral("BetriebGewinnB5") + s);
        Abwaehlen(ef.BetriebGewinnB5, QStringLiteral("BetriebGewinnB5"), s);
    }
    Aktivieren(QStringLiteral("BetriebGewinnB41") + s);
    Aktivieren(QStringLiteral("BetriebGewinnB43") + s);

    // The general flat rates are not open to agriculture and forestry, which has its own.
    if (luf) {
        for (const Pauschale& p : kAllgemeinePauschalen) {
            const QString name = QString::fromUtf16(p.name);
            Deaktivieren(name + s);
            Abwaehlen(ef.*p.feld, name, s);
            if (p.feld == &E::BetriebPauschKSH)
                Deaktivieren(QStringLiteral("BetriebInfolabel3") + s);
        }
        Aktivieren(QStringLiteral("BetriebInfolabel4") + s);
        Aktivieren(QStringLiteral("BetriebPauschLuF") + s);
    } else {
        for (const Pauschale& p : kAllgemeinePauschalen)
            Aktivieren(QString::fromUtf16(p.name) + s);
        Aktivieren(QStringLiteral("BetriebInfolabel3") + s);
        Deaktivieren(QStringLiteral("BetriebInfolabel4") + s);
        Deaktivieren(QStringLiteral("BetriebPauschLuF") + s);
        Abwaehlen(ef.BetriebPauschLuF, QStringLiteral("BetriebPauschLuF"), s);
    }

    for (const char* f : kStammdaten)
        Aktivieren(QString::fromLatin1(f) + s);
    Antr4103bLock(s);
}

bool OhneArt(const clsEingabefelder& ef, const QString& s)
{
    for (const Art& a : kArten)
        if (IstAngehakt(ef.*a.feld, s))
            return false;
    return true;
}

}  // namespace

void Abwaehlen(WWCol& feld, const QString& name, const QString& s)
{
    if (!IstAngehakt(feld, s))
        return;
    modValidation::Abhaken(feld, s);
    modMaske::Maskensichtbarkeit(name + s, false);
}

namespace regeln {

void Einkunftsart(const QString& ausloeser, const QString& suffix)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    const Art* k = nullptr;
    for (const Art& a : kArten)
        if (ausloeser == QStringView(a.name))
            k = &a;
    if (k == nullptr)
        return;
    const bool angehakt = IstAngehakt(ef.*k->feld, suffix);
    // The kind's own masks follow its box; on unticking they stay while another business has
    // the kind.
    modMaske::Maskensichtbarkeit(ausloeser, angehakt);
    if (angehakt) {
        ArtAngehakt(ausloeser, suffix);
        return;
    }
    // A business left without a kind has no profit method either. (The lock once went by the
    // first stored value of the kind, whichever business that was.)
    if (OhneArt(ef, suffix))
        BetriebGewinnLock(suffix);
    Antr4103bLock(suffix);
}

}  // namespace regeln

}  // namespace modValidation
