// The asset lists: one depreciable asset per mask instance, for agriculture and forestry (LF),
// self-employment (SA), trade (GW), a receipt-based business (BE) and, as work expenses, the
// employment list (no prefix). Every list computes the year's depreciation of an asset, all but
// the employment list the VAT share of its cost, and the first acquisition date entered also
// becomes the date the asset was put into service.

#include "RegistryFormulas.h"
#include "VariantOps.h"

namespace {

// The full depreciation of the asset for the tax year. The stored values go to the engine as
// they are (copies, so the stored fields never change); the percentage of use is applied by
// the engine's totals, not here.
vb::Variant Depreciation(const WWCol& cost, const WWCol& inService, const WWCol& life, const QString& key)
{
    const vb::Variant c = At(cost, key);
    const vb::Variant d = At(inService, key);
    const vb::Variant n = At(life, key);
    return vb::Variant(registry::Engine().BerechneAfA(c, d, n));
}

// The VAT contained in the cost at the entered percentage, in cents. A percentage that is 0,
// negative or no number, and a cost left empty, give no share at all; an entered cost of 0 gives 0.
vb::Variant VatShare(const WWCol& percent, const WWCol& cost, const QString& key)
{
    const double p = modFormeln::Variant2Double(At(percent, key));
    const vb::Variant c = At(cost, key);
    if (p > 0 && registry::Filled(c))
        return vb::Variant(modMaske::Runden(modFormulare::Variant2Double(c) * p * 0.01, 2));
    return vb::Variant();
}

// The first acquisition date of an asset is also the date it was put into service, shown at
// once on the open mask. A date entered later, or after a service date exists, leaves the
// service date alone; clearing the acquisition date copies nothing.
void StoreAcquisitionDate(WWCol& acquired, WWCol& inService, const QString& key, const vb::Variant& value)
{
    const vb::Variant k(key);
    const vb::Variant none{QString()};
    if (vb::Ne(value, none)) {
        const vb::Variant old = acquired.item(k);
        const vb::Variant service = inService.item(k);
        if (vb::Eq(old, none) && vb::Eq(service, none)) {
            inService.SetValue(value, k);
            inService.Show(key);
        }
    }
    acquired.SetValue(value, k);
}

}  // namespace

// --- agriculture and forestry ---------------------------------------------------------------

void clsEingabefelder::ZZZ_LFAnschaffungsdatum(const QString& Key, const vb::Variant& Value)
{
    StoreAcquisitionDate(LFAnschaffungsdatum, LFInbetriebnahme, Key, Value);
}

vb::Variant clsEingabefelder::ZZZ_LFAfa(const QString& Key)
{
    return Depreciation(LFAnschaffungskosten, LFInbetriebnahme, LFNutzungsdauer, Key);
}

vb::Variant clsEingabefelder::ZZZ_LFAnschaffungskostenUSt(const QString& Key)
{
    return VatShare(LFAnschaffungskostenUStProz, LFAnschaffungskosten, Key);
}

// --- self-employment ------------------------------------------------------------------------

void clsEingabefelder::ZZZ_SAAnschaffungsdatum(const QString& Key, const vb::Variant& Value)
{
    StoreAcquisitionDate(SAAnschaffungsdatum, SAInbetriebnahme, Key, Value);
}

vb::Variant clsEingabefelder::ZZZ_SAAfa(const QString& Key)
{
    return Depreciation(SAAnschaffungskosten, SAInbetriebnahme, SANutzungsdauer, Key);
}

vb::Variant clsEingabefelder::ZZZ_SAAnschaffungskostenUSt(const QString& Key)
{
    return VatShare(SAAnschaffungskostenUStProz, SAAnschaffungskosten, Key);
}

// --- trade ----------------------------------------------------------------------------------

void clsEingabefelder::ZZZ_GWAnschaffungsdatum(const QString& Key, const vb::Variant& Value)
{
    StoreAcquisitionDate(GWAnschaffungsdatum, GWInbetriebnahme, Key, Value);
}

vb::Variant clsEingabefelder::ZZZ_GWAfa(const QString& Key)
{
    return Depreciation(GWAnschaffungskosten, GWInbetriebnahme, GWNutzungsdauer, Key);
}

vb::Variant clsEingabefelder::ZZZ_GWAnschaffungskostenUSt(const QString& Key)
{
    return VatShare(GWAnschaffungskostenUStProz, GWAnschaffungskosten, Key);
}

// --- work equipment of the employment ------------------------------------------------------

void clsEingabefelder::ZZZ_Anschaffungsdatum(const QString& Key, const vb::Variant& Value)
{
    StoreAcquisitionDate(Anschaffungsdatum, Inbetriebnahme, Key, Value);
}

vb::Variant clsEingabefelder::ZZZ_AfA(const QString& Key)
{
    return Depreciation(Anschaffungskosten, Inbetriebnahme, Nutzungsdauer, Key);
}

// The work-equipment list keeps no VAT percentage: the mask's control only reaches this pair,
// which reads empty and drops what is written (its let is the do-nothing let).
vb::Variant clsEingabefelder::ZZZ_AnschaffungskostenUStProz(const QString& Key)
{
    Q_UNUSED(Key);
    return vb::Variant();
}

// --- receipt-based business -------------------------------------------------------------------

vb::Variant clsEingabefelder::ZZZ_BEAfa(const QString& Key)
{
    return Depreciation(BEAnschaffungskosten, BEInbetriebnahme, BENutzungsdauer, Key);
}

vb::Variant clsEingabefelder::ZZZ_BEAnschaffungskostenUSt(const QString& Key)
{
    return VatShare(BEAnschaffungskostenUStProz, BEAnschaffungskosten, Key);
}
