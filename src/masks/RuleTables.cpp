#include "RuleTables.h"

#include "Conversion.h"
#include "Instances.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "modDaten.h"

namespace masks {

void SortiereFelderAktivSichtbar(XArrayDB& table)
{
    using K = XArrayDB::SortKey;
    table.QuickSort(0, table.Count() - 1,
                    {K{AktivSichtbar, XArrayDB::SortOrder::Descending}, K{AufMaske}, K{IstFeld}});
}

void LoescheZeilenMitSchluessel(XArrayDB& table, const QString& key)
{
    for (int r = table.Count() - 1; r >= 0; --r)
        if (vb::TextOf(table.Value(r, 0)) == key)
            table.DeleteRows(r);
}

}  // namespace masks

namespace modFormeln {

using namespace masks;

void AddXA_FelderAktivSichtbar(const QString& maskName, const QString& suffix)
{
    XArrayDB& t = modDaten::XA_FelderAktivSichtbar;
    const int n = t.Count();
    for (int r = 0; r < n; ++r) {
        if (vb::TextOf(t.Value(r, AufMaske)) != maskName)
            continue;
        const int neu = t.Count();
        t.AppendRow();
        for (int c : {AufMaske, IstFeld, WennAufMaske, DasFeld})
            t.SetValue(neu, c, vb::Variant(vb::TextOf(t.Value(r, c)) + suffix));
        for (int c : {AktivSichtbar, Wert, OderID})
            t.SetValue(neu, c, t.Value(r, c));
    }
    SortiereFelderAktivSichtbar(t);
}

void ChangeXA_MaskeSichtbar(const QString& maskName, const QString& suffix)
{
    XArrayDB& t = modDaten::XA_MaskeSichtbar;
    const int n = t.Count();
    // The suffix of the parent instance of a nested mask: |2 for |2| and for |2|3.
    const qsizetype lastBar = suffix.lastIndexOf(QLatin1Char('|'));
    const QString outer = lastBar < 0 ? QString() : suffix.left(lastBar);
    for (int r = 0; r < n; ++r) {
        const QString mName = vb::TextOf(t.Value(r, MName));
        if (mName != maskName)
            continue;
        const int neu = t.Count();
        t.AppendRow();
        const QString chkboxMaske = vb::TextOf(t.Value(r, MNameChkbox));
        const QString chkbox = vb::TextOf(t.Value(r, ChkboxName));
        const int m = modMaske::ErmittleBKArrInd(mName);
        const BaumKnoten* rec = m < 0 ? nullptr : &modDaten::MyBaumKnoten[static_cast<std::size_t>(m)];
        if (rec != nullptr && rec->MultipleMultiple) {
            // The switch of a nested mask sits on the parent instance.
            t.SetValue(neu, MName, vb::Variant(mName + suffix));
            t.SetValue(neu, MNameChkbox, vb::Variant(chkboxMaske + outer));
            t.SetValue(neu, ChkboxName, vb::Variant(chkbox + outer));
        } else if (rec != nullptr && rec->Multiple) {
            // A top-level instance follows the template's switch.
            t.SetValue(neu, MName, vb::Variant(mName + suffix));
            t.SetValue(neu, MNameChkbox, vb::Variant(chkboxMaske));
            t.SetValue(neu, ChkboxName, vb::Variant(chkbox));
        } else if (rec != nullptr && rec->KindofMultipe) {
            t.SetValue(neu, MName, vb::Variant(mName + suffix));
            t.SetValue(neu, MNameChkbox, vb::Variant(chkboxMaske + suffix));
            t.SetValue(neu, ChkboxName, vb::Variant(chkbox + suffix));
        } else {
            modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in modFormeln.ChangeXA_MaskeSichtbar: Unbekannter case"));
        }
    }
}

void LoescheXA_FelderAktivSichtbar(const QString& key)
{
    LoescheZeilenMitSchluessel(modDaten::XA_FelderAktivSichtbar, key);
}

void LoescheXA_MaskeSichtbar(const QString& key)
{
    LoescheZeilenMitSchluessel(modDaten::XA_MaskeSichtbar, key);
}

}  // namespace modFormeln
