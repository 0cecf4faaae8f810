#include "RuleTables.h"

#include "CacheCheck.h"
#include "Conversion.h"
#include "Instances.h"
#include "MaskData.h"
#include "MaskKeys.h"
#include "modDaten.h"

#include <QHash>
#include <algorithm>
#include <memory>
#include <vector>

namespace masks {

namespace {

// The generation of modDaten::XA_FelderAktivSichtbar (any table's generations are unique) at
// which it was last known to be in its sort order; 0 for none.
quint64& SortiertBei()
{
    static quint64 generation = 0;
    return generation;
}

const std::initializer_list<XArrayDB::SortKey>& FelderAktivSichtbarOrdnung()
{
    using K = XArrayDB::SortKey;
    static const std::initializer_list<K> keys{K{AktivSichtbar, XArrayDB::SortOrder::Descending}, K{AufMaske},
                                               K{IstFeld}};
    return keys;
}

// The rows of a rule table by the text of one column. Built from the table under its generation
// (every change of the table gives it a new one); the rule tables' own functions below, which
// append, insert and delete rows, bring it along and take the table's new generation, provided
// it held for the generation before their change. With PELLINOR_CACHE_CHECK=1 every answer is
// compared with a scan.
class ZeilenIndex {
public:
    ZeilenIndex(const XArrayDB& t, int column) : table_(&t), column_(column) {}

    bool Fuer(const XArrayDB& t, int column) const { return table_ == &t && column_ == column; }
    bool AufTabelle(const XArrayDB& t) const { return table_ == &t; }

    QList<int> Zeilen(const QString& key)
    {
        Sicherstellen();
        return CacheCheck::Served(CacheCheck::Pure::MaskIndex, key, index_.value(key), [&] {
            QList<int> rows;
            for (int r = 0; r < table_->Count(); ++r)
                if (vb::TextOf(table_->Value(r, column_)) == key)
                    rows.append(r);
            return rows;
        });
    }

    // The rows from `from` on were appended since the generation `vorher`.
    void Angehaengt(int from, quint64 vorher)
    {
        if (vorher != generation_)
            return;
        for (int r = from; r < table_->Count(); ++r)
            index_[vb::TextOf(table_->Value(r, column_))].append(r);
        generation_ = table_->Generation();
    }

    // One row was inserted before `row` since the generation `vorher`.
    void Eingefuegt(int row, quint64 vorher)
    {
        if (vorher != generation_)
            return;
        for (QList<int>& rows : index_)
            for (int& r : rows)
                r += r >= row ? 1 : 0;
        QList<int>& rows = index_[vb::TextOf(table_->Value(row, column_))];
        rows.insert(std::lower_bound(rows.begin(), rows.end(), row), row);
        generation_ = table_->Generation();
    }

    // The rows `removed` (ascending, numbered as before) were deleted since the generation
    // `vorher`.
    void Geloescht(const QList<int>& removed, quint64 vorher)
    {
        if (vorher != generation_ || removed.isEmpty())
            return;
        for (auto it = index_.begin(); it != index_.end();) {
            QList<int>& rows = it.value();
            rows.removeIf([&](int r) { return std::binary_search(removed.begin(), removed.end(), r); });
            for (int& r : rows)
                r -= static_cast<int>(std::lower_bound(removed.begin(), removed.end(), r) - removed.begin());
            it = rows.isEmpty() ? index_.erase(it) : std::next(it);
        }
        generation_ = table_->Generation();
    }

private:
    void Sicherstellen()
    {
        if (table_->Generation() == generation_)
            return;
        index_.clear();
        for (int r = 0; r < table_->Count(); ++r)
            index_[vb::TextOf(table_->Value(r, column_))].append(r);
        generation_ = table_->Generation();
    }

    const XArrayDB* table_;
    int column_;
    quint64 generation_ = 0;
    QHash<QString, QList<int>> index_;
};

std::vector<std::unique_ptr<ZeilenIndex>>& Indexe()
{
    static std::vector<std::unique_ptr<ZeilenIndex>> indexe;
    return indexe;
}

ZeilenIndex& Index(const XArrayDB& t, int column)
{
    for (const auto& i : Indexe())
        if (i->Fuer(t, column))
            return *i;
    Indexe().push_back(std::make_unique<ZeilenIndex>(t, column));
    return *Indexe().back();
}

// Every index kept on the table learns of a change.
template <class F>
void IndexeNachfuehren(const XArrayDB& t, F nachfuehren)
{
    for (const auto& i : Indexe())
        if (i->AufTabelle(t))
            nachfuehren(*i);
}

}  // namespace

QList<int> ZeilenMit(const XArrayDB& table, int column, const QString& key)
{
    return Index(table, column).Zeilen(key);
}

void SortiereFelderAktivSichtbar(XArrayDB& table)
{
    table.QuickSort(0, table.Count() - 1, FelderAktivSichtbarOrdnung());
    SortiertBei() = table.Generation();
}

void LoescheZeilenMitSchluessel(XArrayDB& table, const QString& key)
{
    const QList<int> rows = ZeilenMit(table, 0, key);
    if (rows.isEmpty())
        return;
    const quint64 vorher = table.Generation();
    const bool sortiert = SortiertBei() == vorher;
    // From the last row up, so that the rows still to go keep their numbers.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        table.DeleteRows(*it);
    IndexeNachfuehren(table, [&](ZeilenIndex& i) { i.Geloescht(rows, vorher); });
    // Deleting rows keeps the others in their order.
    if (sortiert)
        SortiertBei() = table.Generation();
}

}  // namespace masks

namespace modFormeln {

using namespace masks;

void AddXA_FelderAktivSichtbar(const QString& maskName, const QString& suffix)
{
    XArrayDB& t = modDaten::XA_FelderAktivSichtbar;
    // The mask's rows by the index, each copy made before any is put into the table.
    std::vector<std::vector<vb::Variant>> neu;
    for (const int r : ZeilenMit(t, AufMaske, maskName)) {
        std::vector<vb::Variant> zeile(static_cast<std::size_t>(t.Columns()));
        for (int c : {AufMaske, IstFeld, WennAufMaske, DasFeld})
            zeile[static_cast<std::size_t>(c)] = vb::Variant(vb::TextOf(t.Value(r, c)) + suffix);
        for (int c : {AktivSichtbar, Wert, OderID})
            zeile[static_cast<std::size_t>(c)] = t.Value(r, c);
        neu.push_back(std::move(zeile));
    }
    if (SortiertBei() != t.Generation()) {
        // A table of unknown order: the copies go to the end and the whole table is sorted.
        for (const auto& zeile : neu) {
            const int row = t.Count();
            t.AppendRow();
            for (int c = 0; c < t.Columns(); ++c)
                t.SetValue(row, c, zeile[static_cast<std::size_t>(c)]);
        }
        SortiereFelderAktivSichtbar(t);
        return;
    }
    // A sorted table takes each copy behind the rows equal to it, where the stable sort of the
    // table with the copies appended would put it: the n-th instance then costs what the first
    // does, not a sort of every instance's rows.
    for (const auto& zeile : neu) {
        const quint64 vorher = t.Generation();
        const int row = t.UpperBound(zeile, FelderAktivSichtbarOrdnung());
        t.InsertRows(row);
        for (int c = 0; c < t.Columns(); ++c)
            t.SetValue(row, c, zeile[static_cast<std::size_t>(c)]);
        IndexeNachfuehren(t, [&](ZeilenIndex& i) { i.Eingefuegt(row, vorher); });
    }
    SortiertBei() = t.Generation();
    if (CacheCheck::On() && !neu.empty()) {
        XArrayDB frisch = t;
        frisch.QuickSort(0, frisch.Count() - 1, FelderAktivSichtbarOrdnung());
        if (!(frisch == t))
            CacheCheck::Differs(CacheCheck::Pure::MaskIndex, u"XA_FelderAktivSichtbar", QStringLiteral("eingefügt"),
                                QStringLiteral("sortiert"));
    }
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
    const QList<int> rows = ZeilenMit(t, MName, maskName);
    const quint64 vorher = t.Generation();
    for (const int r : rows) {
        const QString mName = vb::TextOf(t.Value(r, MName));
        const int neu = t.Count();
        t.AppendRow();
        const QString chkboxMaske = vb::TextOf(t.Value(r, MNameChkbox));
        const QString chkbox = vb::TextOf(t.Value(r, ChkboxName));
        const int m = modMaske::ErmittleBKArrInd(mName);
        const BaumKnoten* rec = m < 0 ? nullptr : &modDaten::Maskentabelle()[m];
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
    IndexeNachfuehren(t, [&](ZeilenIndex& i) { i.Angehaengt(n, vorher); });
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
