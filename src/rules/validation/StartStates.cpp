#include "StartStates.h"

#include "Format.h"
#include "RuleOps.h"
#include "LoadStateTables.h"
#include "Prompt.h"
#include "VbError.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modDaten.h"
#include "modFormeln.h"

namespace modValidation {

namespace {

void Setze(clsEingabefelder& f, QStringView accessor, double betrag)
{
    const vb::Variant text(vb::Format(vb::Variant(betrag), u"##,##0.00"));
    f.LetByName(accessor, std::span<const vb::Variant>(&text, 1));
}

}  // namespace

void DisableDependentFields()
{
    for (const tabellen::StartZustand& z : tabellen::StartZustaende())
        SetzeAktiv(z.key.toString(), z.aktiv);
}

void AskOverwriteKZ794()
{
    // Reading a client file stores the yearly amounts one by one; asking then would put the
    // question to a user who changed nothing, and a Yes would overwrite the stored codes.
    if (modDaten::LadeVorgang)
        return;
    clsEingabefelder& f = modDaten::AktuelleEingabefelder();
    if (modFormulare::Variant2Double(f.KZ794) == 0.0 && modFormulare::Variant2Double(f.KZ795) == 0.0)
        return;
    if (vb::MsgBox(QStringLiteral("Wollen Sie die Werte in KZ795 bzw. KZ794 überschreiben?"), prompt::vbYesNo)
        != prompt::vbYes)
        return;
    if (!modDaten::Berechnung)
        vb::Raise(vb::ErrObjectNotSet);
    // The amount is the engine's; "##,##0.00" in the program's fixed Austrian format, never the
    // host's locale (100 gives "100,00").
    if (f.P11aGewinnCheck)
        Setze(f, u"ZZZ_KZ794", modDaten::Berechnung->BerechneP11aNachversteuerung());
    if (f.P11aVerlustCheck)
        Setze(f, u"ZZZ_KZ795", 2.0 * modDaten::Berechnung->BerechneP11aNachversteuerung());
}

}  // namespace modValidation
