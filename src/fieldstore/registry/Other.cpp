// Further computed fields of the return: the premium totals of annex E108c and the catastrophe
// premium, the balances of annex E1kv, the rental result per property (E1b), the building
// amounts of the special expenses and the private land sales.

#include "RegistryFormulas.h"

namespace {

// A premium total is the entered premium when it is not 0, else empty (so that a premium of 0,
// or a text that is no number, leaves the total out of the form).
vb::Variant PremiumTotal(vb::Variant clsEingabefelder::* premium)
{
    clsEingabefelder& shared = registry::Current();
    if (modFormulare::Variant2Double(shared.*premium) == 0)
        return vb::Variant();
    return vb::Variant(modFormulare::Variant2Double(shared.*premium));
}

}  // namespace

// --- premiums ---------------------------------------------------------------------------------

vb::Variant clsEingabefelder::ZZZ_GesamtsummeForschp()
{
    return PremiumTotal(&clsEingabefelder::KZ749);
}

vb::Variant clsEingabefelder::ZZZ_GesamtsummeLehrp()
{
    return PremiumTotal(&clsEingabefelder::KZ751);
}

vb::Variant clsEingabefelder::ZZZ_GesamtsummeBildp()
{
    return PremiumTotal(&clsEingabefelder::KZ750);
}

// The engine computes no catastrophe premium for this year: it leaves the amount it is handed,
// 0, as it is, and that amount is the field's value.
vb::Variant clsEingabefelder::ZZZ_KZ747()
{
    return vb::Variant(registry::Engine().BerechneKZ747(0.0));
}

// --- capital income at special rates (E1kv) ---------------------------------------------------

// The form's domestic and foreign balances, from the shared registry of the open client. The
// engine works out balances of its own and does not read these.
vb::Variant clsEingabefelder::ZZZ_E1kv_SaldoInland()
{
    const clsEingabefelder& r = registry::Current();
    return vb::Variant(modFormulare::Variant2Double(r.KZ862) + modFormulare::Variant2Double(r.KZ864) - modFormulare::Variant2Double(r.KZ891) + modFormulare::Variant2Double(r.KZ893) - modFormulare::Variant2Double(r.KZ895)
                       + modFormulare::Variant2Double(r.KZ897) + modFormulare::Variant2Double(r.KZ936));
}

vb::Variant clsEingabefelder::ZZZ_E1kv_SaldoAusland()
{
    const clsEingabefelder& r = registry::Current();
    return vb::Variant(modFormulare::Variant2Double(r.KZ863) + modFormulare::Variant2Double(r.KZ865) - modFormulare::Variant2Double(r.KZ892) + modFormulare::Variant2Double(r.KZ894) - modFormulare::Variant2Double(r.KZ896)
                       + modFormulare::Variant2Double(r.KZ898) + modFormulare::Variant2Double(r.KZ937));
}

// --- private land sales -----------------------------------------------------------------------

// Codes 575 and 576 are not part of the sum.
vb::Variant clsEingabefelder::ZZZ_SaldoKZ57x()
{
    return vb::Variant(modFormulare::Variant2Double(KZ572) + modFormulare::Variant2Double(KZ573) + modFormulare::Variant2Double(KZ574));
}

// --- rental income per property (E1b) ---------------------------------------------------------

// The expenses of the property less code 9414, which reduces them.
vb::Variant clsEingabefelder::ZZZ_VermWKSumme(const QString& Key)
{
    const double kz9480 = modFormulare::Variant2Double(At(KZ9480, Key));
    const double kz9490 = modFormulare::Variant2Double(At(KZ9490, Key));
    const double kz9500 = modFormulare::Variant2Double(At(KZ9500, Key));
    const double kz9510 = modFormulare::Variant2Double(At(KZ9510, Key));
    const double kz9520 = modFormulare::Variant2Double(At(KZ9520, Key));
    const double kz9530 = modFormulare::Variant2Double(At(KZ9530, Key));
    const double kz9414 = modFormulare::Variant2Double(At(KZ9414, Key));
    const double kz9470 = modFormulare::Variant2Double(At(KZ9470, Key));
    return vb::Variant(kz9470 + kz9480 + kz9490 + kz9500 + kz9510 + kz9520 + kz9530 - kz9414);
}

// Surplus (positive) or loss (negative) of the property.
vb::Variant clsEingabefelder::ZZZ_VermUeberschussVerlust(const QString& Key)
{
    const double kz9955 = modFormulare::Variant2Double(At(KZ9955, Key));
    const double kz9460 = modFormulare::Variant2Double(At(KZ9460, Key));
    const double expenses = modFormulare::Variant2Double(VermWKSumme.item(vb::Variant(Key)));
    return vb::Variant((kz9955 + kz9460) - expenses);
}

// Bound to a text box of the mask "VermietungVe"; it always shows 0.
vb::Variant clsEingabefelder::ZZZ_VermietungVeTextbox7(const QString& Key)
{
    Q_UNUSED(Key);
    return vb::Variant::Integer(0);
}

// --- special expenses -------------------------------------------------------------------------

// Building expenses: the land part and the construction part together; 0 when neither is entered.
vb::Variant clsEingabefelder::ZZZ_KZ752()
{
    return vb::Variant(modFormeln::Variant2Double(SoAuGrundentgelt) + modFormeln::Variant2Double(SoAuHerstell));
}
