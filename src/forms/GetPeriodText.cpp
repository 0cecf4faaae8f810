// The period text of an occupational-group row: read from the wage slips in the registry.

#include "Conversion.h"
#include "Format.h"
#include "VariantOps.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace modFormulare {

namespace {
QString TagMonat(const vb::Variant& v)
{
    return vb::IsDate(v) ? vb::Format(vb::CDate(v), u"dd.mm.") : QString();
}
}  // namespace

QString GetPeriodText(int n)
{
    clsEingabefelder& f = modDaten::AktuelleEingabefelder();
    const clsKeys keys = f.HabeWBKB.GetMaskKeys();
    int gefunden = 0;
    for (const QString& key : keys.Items()) {
        const vb::Variant* wert = f.HabeWBKB.Stored(key);
        if (!wert || !vb::Eq(*wert, 1))
            continue;
        if (++gefunden < n)
            continue;
        return TagMonat(At(f.EinkNsaVon, key)) + QStringLiteral(" - ") + TagMonat(At(f.EinkNsaBis, key));
    }
    return QString();
}

}  // namespace modFormulare
