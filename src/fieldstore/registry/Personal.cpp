// Personal data: the taxpayer's name as the forms and masks show it, the month counts of a child
// and the amount of an extraordinary burden.

#include "RegistryFormulas.h"
#include "VariantOps.h"

namespace {

// Months from the first to the last named month, both included; 0 when either is missing or
// the last lies before the first. A text that is no month name counts as month 0.
vb::Variant MonthCount(const WWCol& from, const WWCol& until, const QString& key)
{
    const vb::Variant first = At(from, key);
    const vb::Variant last = At(until, key);
    const vb::Variant none{QString()};
    if (!(vb::Ne(first, none) && vb::Ne(last, none)))
        return vb::Variant::Integer(0);
    const int count = modFormeln::MonthNameToInt(vb::TextOf(last)) - modFormeln::MonthNameToInt(vb::TextOf(first)) + 1;
    return vb::Variant::Integer(static_cast<std::int16_t>(count < 0 ? 0 : count));
}

}  // namespace

// --- taxpayer ---------------------------------------------------------------------------------

// The partner edition keeps an addition to the name and the title in fields of its own; the gets
// show both run together, while the lets and the members hold the taxpayer's entry alone.
vb::Variant clsEingabefelder::ZZZ_TitelStpfl()
{
    return vb::Concat(TitelStpfl, registry::Current().Kep_TitelStpfl);
}

vb::Variant clsEingabefelder::ZZZ_Vornamestpfl()
{
    return vb::Concat(Vornamestpfl, registry::Current().Kep_Vornamestpfl);
}

// --- children ---------------------------------------------------------------------------------

vb::Variant clsEingabefelder::ZZZ_KindAlimMonate(const QString& Key)
{
    return MonthCount(AlimVon, AlimBis, Key);
}

vb::Variant clsEingabefelder::ZZZ_KindFBMonate(const QString& Key)
{
    return MonthCount(FBVon, FBBis, Key);
}

vb::Variant clsEingabefelder::ZZZ_KindFBAlimMonate(const QString& Key)
{
    const double maintenance = modFormulare::Variant2Double(ZZZ_KindAlimMonate(Key));
    const double allowance = modFormulare::Variant2Double(ZZZ_KindFBMonate(Key));
    return vb::Variant(maintenance + allowance);
}

// --- extraordinary burdens --------------------------------------------------------------------

// The expense of one burden less its reimbursement, not rounded; empty while neither is entered.
vb::Variant clsEingabefelder::ZZZ_AgBelAufw(const QString& Key)
{
    const vb::Variant expense = At(AgBelErs, Key);
    const vb::Variant refund = At(AgBelErErs, Key);
    if (!(registry::Filled(expense) || registry::Filled(refund)))
        return vb::Variant();
    return vb::Variant(modFormeln::Variant2Double(expense) - modFormeln::Variant2Double(refund));
}
