// The employee side: wage slips and the foreign wage slips E16, the commuter allowance and the
// commuter euro of the commuter masks, the kilometre allowance, the expense items, the work
// room and the flat rates of professional groups.
//
// A computed field that another formula uses is computed afresh through its own get at every
// read; where a formula reads such a field twice (once to test it, once for its number) it
// computes it twice, engine call and log lines of its conversions included.

#include "MaskDirectory.h"
#include "RegistryFormulas.h"
#include "VariantOps.h"

#include <initializer_list>

namespace {
using registry::Filled;
using modFormeln::Variant2Double;

// A box difference of one slip: the first box less the others, in the order given; empty while
// none of the boxes is filled. An entered 0 counts as filled.
vb::Variant BoxDifference(const WWCol& first, std::initializer_list<const WWCol*> subtracted, const QString& key)
{
    const vb::Variant head = At(first, key);
    bool any = Filled(head);
    QList<vb::Variant> rest;
    for (const WWCol* box : subtracted) {
        rest.append(At(*box, key));
        any = any || Filled(rest.last());
    }
    if (!any)
        return vb::Variant();
    double result = Variant2Double(head);
    for (const vb::Variant& v : rest)
        result -= Variant2Double(v);
    return vb::Variant(result);
}

// The inputs of one commuter-allowance instance, in the order of the engine's parameters.
using Self = clsEingabefelder;

// The boxes of one commuter mask. Without a box for the months at the older tables
// (monthsOlderTables null), no month is valued at them.
struct CommuterBoxes {
    WWCol clsEingabefelder::*publicTransportReasonable;
    WWCol clsEingabefelder::*km2to20;
    WWCol clsEingabefelder::*km20to40;
    WWCol clsEingabefelder::*km40to60;
    WWCol clsEingabefelder::*km60plus;
    WWCol clsEingabefelder::*months;
    WWCol clsEingabefelder::*monthsOlderTables;
    WWCol clsEingabefelder::*partTime4Days;
    WWCol clsEingabefelder::*partTime8Days;
};

// The engine's commuter allowance of one instance, from its boxes read in this order.
vb::Variant CommuterAllowance(const clsEingabefelder& r, const CommuterBoxes& b, const QString& key)
{
    const bool publicTransport = vb::IsTicked(At(r.*b.publicTransportReasonable, key));
    const bool km2 = vb::IsTicked(At(r.*b.km2to20, key));
    const bool km20 = vb::IsTicked(At(r.*b.km20to40, key));
    const bool km40 = vb::IsTicked(At(r.*b.km40to60, key));
    const bool km60 = vb::IsTicked(At(r.*b.km60plus, key));
    const double months = Variant2Double(At(r.*b.months, key));
    const double older = b.monthsOlderTables != nullptr ? Variant2Double(At(r.*b.monthsOlderTables, key)) : 0.0;
    const bool fourDays = vb::IsTicked(At(r.*b.partTime4Days, key));
    const bool eightDays = vb::IsTicked(At(r.*b.partTime8Days, key));
    return vb::Variant(registry::Engine().BerechnePendlerPauschale(publicTransport, km2, km20, km40, km60, months,
                                                                   older, fourDays, eightDays));
}

// The commuter euro of one instance from its distance, its part-time flags and its months.
double CommuterEuro(const WWCol& km, const WWCol& partTime4, const WWCol& partTime8, const WWCol& months,
                    const QString& key)
{
    const double distance = Variant2Double(At(km, key));
    const bool fourDays = vb::IsTicked(At(partTime4, key));
    const bool eightDays = vb::IsTicked(At(partTime8, key));
    const double m = Variant2Double(At(months, key));
    return registry::Engine().BerechnePendlerEuro(distance, vb::Variant(fourDays), vb::Variant(eightDays),
                                                  vb::Variant(m));
}

}  // namespace

// --- wage slips -------------------------------------------------------------------------------

// Box 245 of a wage slip: the gross pay less its deductions. Boxes 225 and 226 are part of
// neither the test nor the difference.
vb::Variant clsEingabefelder::ZZZ_EinkNsa245(const QString& Key)
{
    if (Key.isEmpty())
        return vb::Variant();
    return BoxDifference(EinkNsa210, {&EinkNsa215, &EinkNsa220, &EinkNsa230, &EinkNsa240, &EinkNsa243}, Key);
}

vb::Variant clsEingabefelder::ZZZ_E16Sum(const QString& Key)
{
    return BoxDifference(E16KZ350, {&E16KZ351, &E16KZ352, &E16KZ354, &E16KZ357}, Key);
}

// --- commuter allowance -----------------------------------------------------------------------

// Computed for every key, the empty one included: an instance without a ticked band gives the
// engine's 0.
vb::Variant clsEingabefelder::ZZZ_PendlerPauschBetrag(const QString& Key)
{
    static constexpr CommuterBoxes boxes{
        &Self::Massenverkehrsmittel, &Self::Entfernung2, &Self::Entfernung20, &Self::Entfernung40, &Self::Entfernung60,
        &Self::Pendlerpauschmonate, &Self::davonMonatePPalt,
        &Self::PendlerTeilZeit1, &Self::PendlerTeilZeit2};
    return CommuterAllowance(*this, boxes, Key);
}

vb::Variant clsEingabefelder::ZZZ_PendlerPauschSumme(const QString& Key)
{
    const double amount = Variant2Double(ZZZ_PendlerPauschBetrag(Key));
    return vb::Variant(amount + Variant2Double(At(PendlerPauschKorr, Key)));
}

// The foreign employments E16 have no part-time boxes of their own: they share the instance key
// with the domestic commuter mask and take its part-time flags. No month of an E16 instance is
// valued at the older tables.
vb::Variant clsEingabefelder::ZZZ_PendlerPauschBetragE16(const QString& Key)
{
    static constexpr CommuterBoxes boxes{
        &Self::MassenverkehrsmittelE16,
        &Self::Entfernung2E16, &Self::Entfernung20E16, &Self::Entfernung40E16, &Self::Entfernung60E16,
        &Self::MonateE16, nullptr,
        &Self::PendlerTeilZeit1, &Self::PendlerTeilZeit2};
    return CommuterAllowance(*this, boxes, Key);
}

vb::Variant clsEingabefelder::ZZZ_PendlerPauschSummeE16(const QString& Key)
{
    const double correction = Variant2Double(At(PendlerPauschKorrE16, Key));
    const double amount = Variant2Double(PendlerPauschBetragE16.item(vb::Variant(Key)));
    return vb::Variant(amount + correction);
}

vb::Variant clsEingabefelder::ZZZ_PendlerPauschBetragE17(const QString& Key)
{
    static constexpr CommuterBoxes boxes{
        &Self::MassenverkehrsmittelE17,
        &Self::Entfernung2E17, &Self::Entfernung20E17, &Self::Entfernung40E17, &Self::Entfernung60E17,
        &Self::PendlerPauschMonateE17, &Self::PendlerE17Monate,
        &Self::E17PendlerTeilZeit1, &Self::E17PendlerTeilZeit2};
    return CommuterAllowance(*this, boxes, Key);
}

vb::Variant clsEingabefelder::ZZZ_PendlerPauschSummeE17(const QString& Key)
{
    const double correction = Variant2Double(At(PendlerPauschKorrE17, Key));
    const double amount = Variant2Double(PendlerPauschBetragE17.item(vb::Variant(Key)));
    return vb::Variant(amount + correction);
}

// --- commuter euro ----------------------------------------------------------------------------

vb::Variant clsEingabefelder::ZZZ_KZ916Summe(const QString& Key)
{
    return vb::Variant(CommuterEuro(KZ916, PendlerTeilZeit1, PendlerTeilZeit2, Pendlerpauschmonate, Key));
}

vb::Variant clsEingabefelder::ZZZ_E17KZ916Summe(const QString& Key)
{
    return vb::Variant(
        CommuterEuro(E17KZ916, E17PendlerTeilZeit1, E17PendlerTeilZeit2, PendlerPauschMonateE17, Key));
}

// --- kilometre allowance ----------------------------------------------------------------------

// The allowance of both kilometre sets at the engine's yearly rates; empty while no count is
// entered. The car kilometres of the second set (kmg05) have their own accessor, so they can
// be entered like the other nine counts.
vb::Variant clsEingabefelder::ZZZ_ZZ4KMSummeKm()
{
    const vb::Variant* const counts[] = {&Kmg08, &KmgBeif08, &KmgKrad08, &Kmg250Krad08, &KmgFahrrad08,
                                         &kmg05, &KmgBeif05, &KmgKrad05, &Kmg250Krad05, &KmgFahrrad05};
    bool any = false;
    for (const vb::Variant* v : counts)
        any = any || Filled(*v);
    if (!any)
        return vb::Variant();
    double km[10];
    for (int i = 0; i < 10; ++i)
        km[i] = modFormulare::Variant2Double(*counts[i]);
    return vb::Variant(registry::Engine().BerechneKilometergeld(km[0], km[1], km[2], km[3], km[4], km[5], km[6],
                                                                km[7], km[8], km[9]));
}

// After the employer's payments and with the accident costs; it may fall below 0.
vb::Variant clsEingabefelder::ZZZ_ZZ4KMSummeGeld()
{
    const bool any = Filled(ZZZ_ZZ4KMSummeKm()) || Filled(zz6kmarbeitgeb) || Filled(UnfallKFZ);
    if (!any)
        return vb::Variant();
    return vb::Variant(Variant2Double(ZZZ_ZZ4KMSummeKm()) - Variant2Double(zz6kmarbeitgeb) + Variant2Double(UnfallKFZ));
}

// --- expense items ----------------------------------------------------------------------------

// The professionally caused part of an expense item.
vb::Variant clsEingabefelder::ZZZ_WBKAufw(const QString& Key)
{
    const vb::Variant gross = At(WBKAufwBrutto, Key);
    const vb::Variant percent = At(WBKAufwPrz, Key);
    if (!(Filled(gross) && Filled(percent)))
        return vb::Variant();
    return vb::Variant(Variant2Double(gross) * Variant2Double(percent) / 100);
}

// The part counted after the employer's reimbursement; a reimbursement above it gives a
// negative amount.
vb::Variant clsEingabefelder::ZZZ_WBKAnrb(const QString& Key)
{
    if (!Filled(ZZZ_WBKAufw(Key)))
        return vb::Variant();
    return vb::Variant(Variant2Double(ZZZ_WBKAufw(Key)) - Variant2Double(At(WBKErs, Key)));
}

// --- work room --------------------------------------------------------------------------------

vb::Variant clsEingabefelder::ZZZ_zz6azges()
{
    double sum = Variant2Double(ZZ4AZMiete);
    sum += Variant2Double(ZZ4AZStrom);
    sum += Variant2Double(ZZ4AZInstandhaltung);
    sum += Variant2Double(ZZ4AZVersicherung);
    sum += Variant2Double(ZZ4AZGas);
    return vb::Variant(sum);
}

// The work room's share of the floor area in per cent. Without a usable area of the dwelling
// the whole costs count (the whole number 100); the share is not capped at 100.
vb::Variant clsEingabefelder::ZZZ_zz6azproz()
{
    if (!Filled(zz6azfl))
        return vb::Variant();
    if (Filled(zz6azflges)) {
        const double dwelling = Variant2Double(zz6azflges);
        if (dwelling != 0)
            return vb::Variant(modMaske::Runden(Variant2Double(zz6azfl) * 100 / dwelling, 2));
    }
    return vb::Variant::Integer(100);
}

vb::Variant clsEingabefelder::ZZZ_ZZ4AZSumme()
{
    if (!(Variant2Double(ZZZ_zz6azproz()) > 0))
        return vb::Variant();
    const double costs = Variant2Double(ZZZ_zz6azges());
    return vb::Variant(modMaske::Runden(costs * Variant2Double(ZZZ_zz6azproz()) / 100, 2));
}

// --- flat rates of professional groups --------------------------------------------------------

// The flat-rate text of the group chosen: the first entry of combo list 12 whose text equals the
// group exactly (letter case counts); empty when the list has none.
vb::Variant clsEingabefelder::ZZZ_wpbbpauschale(const QString& Key)
{
    constexpr int kProfessionalGroups = 12;
    const vb::Variant group = At(wpbbberufsgruppe, Key);
    if (modDaten::Masken == nullptr)
        return vb::Variant();
    const QList<ComboItem> entries = modDaten::Masken->ComboEntries();
    for (const ComboItem& entry : entries)
        if (entry.ID == kProfessionalGroups && vb::Eq(vb::Variant(entry.Text), group))
            return vb::Variant(entry.Text1);
    return vb::Variant();
}
