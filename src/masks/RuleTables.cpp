#include "RuleTables.h"

#include "CacheCheck.h"
#include "Conversion.h"
#include "Instances.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "modDaten.h"

#include <QHash>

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

namespace {

// The rows of a rule table by their column 0. Built from the table under its generation (every
// change of the table gives it a new one); ChangeXA_MaskeSichtbar, which only appends, adds its
// new rows and takes the new generation. With PELLINOR_CACHE_CHECK=1 every answer is compared
// with a scan.
class ZeilenNachSchluessel {
public:
    QList<int> Zeilen(const XArrayDB& t, const QString& key)
    {
        if (&t != table_ || t.Generation() != generation_) {
            index_.clear();
            table_ = &t;
            Angehaengt(t, 0);
        }
        return CacheCheck::Served(CacheCheck::Pure::MaskIndex, key, index_.value(key), [&] {
            QList<int> rows;
            for (int r = 0; r < t.Count(); ++r)
                if (vb::TextOf(t.Value(r, 0)) == key)
                    rows.append(r);
            return rows;
        });
    }

    // The rows from `from` on were appended to the table since Zeilen() answered on it.
    void Angehaengt(const XArrayDB& t, int from)
    {
        for (int r = from; r < t.Count(); ++r)
            index_[vb::TextOf(t.Value(r, 0))].append(r);
        generation_ = t.Generation();
    }

private:
    const XArrayDB* table_ = nullptr;
    quint64 generation_ = 0;
    QHash<QString, QList<int>> index_;
};

ZeilenNachSchluessel& MaskeSichtbarZeilen()
{
    static ZeilenNachSchluessel index;
    return index;
}

}  // namespace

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
    // The mask's rows by the index: every instance adds rows, and a scan of them all per new
    // instance made the n-th instance cost n times the first.
    const QList<int> rows = MaskeSichtbarZeilen().Zeilen(t, maskName);
    for (const int r : rows) {
        const QString mName = vb::TextOf(t.Value(r, MName));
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
    MaskeSichtbarZeilen().Angehaengt(t, n);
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
