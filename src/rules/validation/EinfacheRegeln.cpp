/*
 * Runs one simple rule: the chain entry names a field and a range of the shared step table, the
 * field's ticked state is read once, and each step whose condition matches opens, closes, follows,
 * hides, ticks, unticks or empties its target under the same instance suffix. Angehakt and Setze
 * let a step's field be either a repeated field read by the suffix or a plain member of the input
 * fields.
 */
#include "EinfacheRegeln.h"

#include "MaskVisibility.h"
#include "RuleOps.h"
#include "clsEingabefelder.h"

namespace modValidation {

namespace {

// A repeated field is checked before a plain box; a reference with neither counts as unticked.
bool Angehakt(const clsEingabefelder& ef, const FeldRef& feld, const QString& suffix)
{
    if (feld.wiederholt != nullptr)
        return IstAngehakt(ef.*feld.wiederholt, suffix);
    if (feld.haken != nullptr)
        return ef.*feld.haken;
    return false;
}

// A reference with neither pointer writes nothing.
void Setze(clsEingabefelder& ef, const FeldRef& feld, const QString& suffix, bool an)
{
    if (feld.wiederholt != nullptr)
        SetzeHaken(ef.*feld.wiederholt, suffix, an);
    else if (feld.haken != nullptr)
        ef.*feld.haken = an;
}

}  // namespace

void FuehreEinfacheRegelAus(const Ketteneintrag& regel, const QString& suffix)
{
    clsEingabefelder& ef = modDaten::AktuelleEingabefelder();
    // Read once: a step that ticks or clears the rule's own field changes neither which later
    // steps run nor the state that Folgen copies.
    const bool angehakt = Angehakt(ef, regel.feld, suffix);
    const auto schritte = Schritte().subspan(regel.ersterSchritt, regel.schritte);
    for (const Schritt& s : schritte) {
        // Steps with any other condition run whether or not the field is ticked.
        if ((s.wann == Wann::Angehakt && !angehakt) || (s.wann == Wann::NichtAngehakt && angehakt))
            continue;
        const QString ziel = QString::fromUtf16(s.ziel);
        switch (s.art) {
        case Schrittart::Aktivieren: Aktivieren(ziel + suffix); break;
        case Schrittart::Deaktivieren: Deaktivieren(ziel + suffix); break;
        case Schrittart::Folgen: SetzeAktiv(ziel + suffix, angehakt); break;
        case Schrittart::Ausblenden: modMaske::Maskensichtbarkeit(ziel + suffix, false); break;
        case Schrittart::Leeren: Setze(ef, s.feld, suffix, false); break;
        case Schrittart::Anhaken: Setze(ef, s.feld, suffix, true); break;
        case Schrittart::Abhaken:
            // Writes only when ticked.
            if (Angehakt(ef, s.feld, suffix))
                Setze(ef, s.feld, suffix, false);
            break;
        case Schrittart::Entleeren:
            // The empty string goes to the repeated field under the suffix, else to the plain
            // value; a reference with neither is left alone.
            if (s.feld.wiederholt != nullptr)
                SetzeInstanzWert(ef.*s.feld.wiederholt, suffix, vb::Variant(QString()));
            else if (s.feld.wert != nullptr)
                ef.*s.feld.wert = vb::Variant(QString());
            break;
        }
    }
}

}  // namespace modValidation
