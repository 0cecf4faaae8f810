/*
 * Keeps the receipts of every business in the store tables and a copy of one business's receipts
 * in the shown tables defined here. BelegeFuerMaskeLaden copies an owner's rows out, sorted, and
 * resets the grid model. BelegeZurueckschreiben puts the shown rows back in place of the owner's
 * rows. BelegeLoeschen drops an owner's receipts from both. StoreJournale offers the store tables
 * to the engine with rows counted from 1, and it is installed while the program's statics are
 * initialized.
 */
#include "BelegJournal.h"

#include "teile/BelegJournale.h"
#include "BelegeHook.h"
#include "BelegModell.h"
#include "ClientFile.h"
#include "Conversion.h"
#include "MandantDaten.h"
#include "MaskData.h"

#include <QDate>
#include <algorithm>
#include <numeric>
#include <vector>

namespace modDaten {
XArrayDB XA_BelegeEinMaske{0, clientfile::kBelegEinSpalten};
XArrayDB XA_BelegeAusMaske{0, clientfile::kBelegAusSpalten};
}  // namespace modDaten

namespace modMaske {

std::int32_t ToLongOrZero(const vb::Variant& wert)
{
    if (!vb::IsNumeric(wert))
        return 0;
    try {
        return vb::CLng(wert);
    } catch (...) {
        // Out of range: a receipt number that does not fit counts as none.
        return 0;
    }
}

}  // namespace modMaske

namespace clientfile {

namespace {

struct Tabellen {
    XArrayDB& store;
    XArrayDB& shown;
    int spalten;
    int besitzer;
    int nummer;
};

// For Ein, the owner sits in column 6 and the receipt number in column 3, the one headed NR. For
// Aus, they sit in columns 8 and 5.
Tabellen Von(Journal j)
{
    if (j == Journal::Ein)
        return {modDaten::XA_BelegeEin, modDaten::XA_BelegeEinMaske, kBelegEinSpalten, 6, 3};
    return {modDaten::XA_BelegeAus, modDaten::XA_BelegeAusMaske, kBelegAusSpalten, 8, 5};
}

void BesitzerAusStoreLoeschen(XArrayDB& store, int spalte, const QString& besitzer)
{
    // Walks from the last row down, so deleting row r never shifts a row that is still to be
    // visited.
    for (int r = store.Count() - 1; r >= 0; --r)
        if (vb::TextOf(store.Value(r, spalte)) == besitzer)
            store.DeleteRows(r);
}

// A receipt date as a day for sorting; a text that is no date sorts before every date.
qint64 Tag(const vb::Variant& v)
{
    const QDate d = QDate::fromString(vb::TextOf(v).trimmed(), QStringLiteral("d.M.yyyy"));
    return d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min();
}

// Puts the rows of a store table into the order of the receipt numbers, then the dates.
void Sortieren(XArrayDB& tabelle, int nrSpalte)
{
    // BelegReihenfolge reads and returns rows counted from 1, hence the z - 1 here and the - 1
    // below.
    const std::vector<int> reihe = BelegReihenfolge(
        tabelle.Count(), [&tabelle](int z, int s) { return tabelle.Value(z - 1, s); }, nrSpalte);
    XArrayDB sortiert(tabelle.Count(), tabelle.Columns());
    for (int r = 0; r < static_cast<int>(reihe.size()); ++r)
        for (int c = 0; c < tabelle.Columns(); ++c)
            sortiert.SetValue(r, c, tabelle.Value(reihe[static_cast<std::size_t>(r)] - 1, c));
    tabelle = std::move(sortiert);
}

// Turns the engine's rows from 1 into the tables' rows from 0, and turns its per-key deletion
// requests into BelegeLoeschen for the matching journal.
class StoreJournale final : public BelegJournale, public BelegeHook {
public:
    int EinZeilen() const override { return modDaten::XA_BelegeEin.Count(); }
    vb::Variant Ein(int zeile, int spalte) const override { return modDaten::XA_BelegeEin.Value(zeile - 1, spalte); }
    int AusZeilen() const override { return modDaten::XA_BelegeAus.Count(); }
    vb::Variant Aus(int zeile, int spalte) const override { return modDaten::XA_BelegeAus.Value(zeile - 1, spalte); }
    void SetzeAus(int zeile, int spalte, const vb::Variant& wert) override
    {
        modDaten::XA_BelegeAus.SetValue(zeile - 1, spalte, wert);
    }
    void SortiereNachBelegNr() override
    {
        Sortieren(modDaten::XA_BelegeEin, BelegSpalte::EinBelegNr);
        Sortieren(modDaten::XA_BelegeAus, BelegSpalte::AusBelegNr);
    }
    void BelegeEinLoeschen(const QString& key) override { BelegeLoeschen(Journal::Ein, key); }
    void BelegeAusLoeschen(const QString& key) override { BelegeLoeschen(Journal::Aus, key); }
};

StoreJournale& Journale()
{
    static StoreJournale j;
    return j;
}

// Installs the journals during static initialization; the flag itself is never read.
const bool beimStart = [] {
    BelegJournaleInstallieren();
    return true;
}();

}  // namespace

QString BelegBesitzer(const QString& knotenSchluessel)
{
    const qsizetype bar = knotenSchluessel.indexOf(u'|');
    if (bar < 0)
        return {};
    // "BelegeEin|2|x" gives "2". A key with no bar gives an empty owner, which matches only rows
    // whose owner cell is empty.
    return knotenSchluessel.mid(bar + 1).section(u'|', 0, 0).trimmed();
}

void BelegeFuerMaskeLaden(Journal j, const QString& knotenSchluessel)
{
    Tabellen t = Von(j);
    // Empties the shown table first, so an owner without receipts never shows the previous
    // business's rows.
    t.shown.ReDim(0, t.spalten);
    const QString besitzer = BelegBesitzer(knotenSchluessel);
    std::vector<int> zeilen;
    for (int r = 0; r < t.store.Count(); ++r)
        if (vb::TextOf(t.store.Value(r, t.besitzer)) == besitzer)
            zeilen.push_back(r);
    // Numbers compare as numbers, so "9" comes before "10", and text that is no number counts as 0
    // and comes first. Equal numbers go by date, with undated rows first. Full ties keep the
    // store's order.
    std::stable_sort(zeilen.begin(), zeilen.end(), [&](int a, int b) {
        const auto na = modMaske::ToLongOrZero(t.store.Value(a, t.nummer));
        const auto nb = modMaske::ToLongOrZero(t.store.Value(b, t.nummer));
        if (na != nb)
            return na < nb;
        return Tag(t.store.Value(a, 0)) < Tag(t.store.Value(b, 0));
    });
    for (int r : zeilen) {
        t.shown.AppendRow();
        for (int c = 0; c < t.spalten; ++c)
            t.shown.SetValue(t.shown.Count() - 1, c, t.store.Value(r, c));
    }
    BelegTabelle(j).Neu();
}

void BelegeZurueckschreiben(Journal j, bool mitBesitzer, const QString& besitzer)
{
    Tabellen t = Von(j);
    // The owner is taken from the first shown row, so an empty shown table leaves no one to write
    // back for.
    if (!mitBesitzer && t.shown.Count() == 0)
        return;
    const QString wer = mitBesitzer ? besitzer : vb::TextOf(t.shown.Value(0, t.besitzer));
    // The owner's rows are appended at the store's end, behind those of other businesses. With an
    // explicit owner and an empty shown table, this only removes them.
    BesitzerAusStoreLoeschen(t.store, t.besitzer, wer);
    for (int r = 0; r < t.shown.Count(); ++r) {
        t.store.AppendRow();
        for (int c = 0; c < t.spalten; ++c)
            t.store.SetValue(t.store.Count() - 1, c, t.shown.Value(r, c));
    }
}

void BelegeLoeschen(Journal j, const QString& maskenSchluessel)
{
    const QString name = maskenSchluessel.section(u'|', 0, 0);
    if (name != (j == Journal::Ein ? u"BelegeEin" : u"BelegeAus"))
        return;
    Tabellen t = Von(j);
    const QString besitzer = BelegBesitzer(maskenSchluessel);
    // The shown table is cleared only while it holds this owner's rows. Rows of another business
    // stay.
    if (t.shown.Count() > 0 && vb::TextOf(t.shown.Value(0, t.besitzer)) == besitzer) {
        t.shown.ReDim(0, t.spalten);
        BelegTabelle(j).Neu();
    }
    BesitzerAusStoreLoeschen(t.store, t.besitzer, besitzer);
}

void BelegJournaleInstallieren()
{
    modDaten::SetzeBelegJournale(&Journale());
    modDaten::InstanzBelege = &Journale();
}

}  // namespace clientfile
