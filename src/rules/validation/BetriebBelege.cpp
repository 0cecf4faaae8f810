/*
 * Decides whether a change to a business's box would take its receipt masks away, asks the user
 * when it would and receipts exist, and flips the box back on a refusal. Two tables map trigger
 * names to the fields they tick. VerwirftBelege mirrors which rules would untick the receipts box,
 * HatBelege searches both journals for the business number, and StelleZurueck inverts the
 * trigger's tick.
 */
#include "BetriebBelege.h"

#include "Conversion.h"
#include "MaskData.h"
#include "BetriebRegeln.h"
#include "RuleOps.h"
#include "clsEingabefelder.h"
#include "teile/BelegJournale.h"

#include <functional>

namespace modValidation {

namespace {

using E = clsEingabefelder;

using Box = BetriebBox;

// The boxes whose rule clears the income-expense account (and with it, in the closing pass,
// the receipts), and the income kinds.
constexpr Box kMethoden[] = {
    {u"BetriebGewinnB41", &E::BetriebGewinnB41},     {u"BetriebGewinnB5", &E::BetriebGewinnB5},
    {u"BetriebGewinnB43", &E::BetriebGewinnB43},     {u"BetriebPauschLuF", &E::BetriebPauschLuF},
    {u"BetriebPauschBasis", &E::BetriebPauschBasis}, {u"BetriebPauschKSH", &E::BetriebPauschKSH},
    {u"BetriebPauschSonst", &E::BetriebPauschSonst}, {u"BetriebPauschSport", &E::BetriebPauschSport},
    {u"BetriebPauschDrog", &E::BetriebPauschDrog},   {u"BetriebPauschGast", &E::BetriebPauschGast},
    {u"BetriebPauschHV", &E::BetriebPauschHV},
};
// The income kinds: only unticking the last ticked one of these locks the profit block.
constexpr Box kArten[] = {
    {u"BetriebGewerbeCheck", &E::BetriebGewerbeCheck},
    {u"BetriebLuFCheck", &E::BetriebLuFCheck},
    {u"BetriebSaCheck", &E::BetriebSaCheck},
};

// Exact, case-sensitive name match; nullptr when the trigger is in neither table.
const Box* Finde(std::span<const Box> boxen, const QString& name)
{
    for (const Box& b : boxen)
        if (name == QStringView(b.name))
            return &b;
    return nullptr;
}

// Rows run from 1 to zeilen, so zero rows give false; each row's kind column is compared as text
// with the business number.
bool ZeilenMit(int zeilen, const std::function<vb::Variant(int)>& art, const QString& nummer)
{
    for (int i = 1; i <= zeilen; ++i)
        if (vb::TextOf(art(i)) == nummer)
            return true;
    return false;
}

// Unticking a kind locks the profit block of a business left without any kind.
bool OhneArt(const clsEingabefelder& ef, const QString& s)
{
    for (const Box& b : kArten)
        if (IstAngehakt(ef.*b.feld, s))
            return false;
    return true;
}

// Whether the run of the trigger's rule would take the receipt masks of business s away.
bool VerwirftBelege(const QString& ausloeser, const QString& s)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    // The box already holds its new state here, so ticked means the full flat rate was just
    // switched on.
    if (ausloeser == QLatin1String("VollpauschCheck"))
        return vb::IsTicked(InstanzWert(ef.VollpauschCheck, s));
    // A kind counts only when it was just unticked and no kind is left ticked.
    if (const Box* art = Finde(kArten, ausloeser))
        return !IstAngehakt(ef.*art->feld, s) && OhneArt(ef, s);
    if (const Box* methode = Finde(kMethoden, ausloeser)) {
        // The closing pass drops the receipts box of a business shown without the
        // income-expense account.
        if (modDaten::AktMaske.Name.left(8) != QLatin1String("Betrieb|"))
            return false;
        // Ticking the income-expense account keeps the receipts; unticking it, or any change to
        // another method or flat rate, drops them.
        if (methode->feld == &E::BetriebGewinnB43)
            return !IstAngehakt(ef.BetriebGewinnB43, s);
        return true;
    }
    return false;
}

void StelleZurueck(const QString& ausloeser, const QString& s)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    WWCol* feld = nullptr;
    if (ausloeser == QLatin1String("VollpauschCheck"))
        feld = &ef.VollpauschCheck;
    else if (const Box* b = Finde(kArten, ausloeser))
        feld = &(ef.*b->feld);
    else if (const Box* m = Finde(kMethoden, ausloeser))
        feld = &(ef.*m->feld);
    // The tick is inverted rather than restored from a stored value, which holds only because the
    // box has just changed.
    if (feld != nullptr)
        SetzeHaken(*feld, s, !vb::IsTicked(InstanzWert(*feld, s)));
}

}  // namespace

bool HatBelege(const QString& s)
{
    // The business number is the suffix without its leading "|": "|2" gives "2".
    const QString nummer = s.mid(1);
    const BelegJournale& belege = modDaten::Belege();
    return ZeilenMit(belege.EinZeilen(), [&belege](int i) { return belege.Ein(i, BelegSpalte::EinArt); }, nummer)
           || ZeilenMit(belege.AusZeilen(), [&belege](int i) { return belege.Aus(i, BelegSpalte::AusArt); }, nummer);
}

bool BelegeVerwerfenBestaetigt(const QString& ausloeser, const QString& s)
{
    // A plain key names no business instance, so nothing is asked.
    if (s.isEmpty())
        return true;
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    // The journals are searched last, and only when the receipts box is ticked and the trigger's
    // rule would drop it.
    if (!IstAngehakt(ef.BetriebBelegCheck, s) || !VerwirftBelege(ausloeser, s) || !HatBelege(s))
        return true;
    if (FrageJa(QString::fromUtf16(kBelegeVerwerfenFrage)))
        return true;
    // On "no" the trigger is flipped back before returning false, and the caller must then skip
    // the rule.
    StelleZurueck(ausloeser, s);
    return false;
}

}  // namespace modValidation
