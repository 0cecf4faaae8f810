/*
 * Presents each shown receipt table as a flat Qt table model that reads the table on every call
 * and keeps no copy, so views hear of a change only when Neu resets the model. Captions come from
 * a fixed list per journal, and rows are numbered from 1 as the bookmarks are. BelegTabelle hands
 * out the one model of each journal.
 */
#include "BelegModell.h"

#include "ClientFile.h"
#include "Conversion.h"
#include "Dates.h"

#include <array>

namespace clientfile {

namespace {

// The array length is the column count, so more captions than columns would not compile.
constexpr std::array<const char16_t*, kBelegEinSpalten> kEinKoepfe = {
    u"Datum", u"USt%", u"Preis EUR incl.", u"NR", u"Kategorie", u"Belegtext", u"Art"};
constexpr std::array<const char16_t*, kBelegAusSpalten> kAusKoepfe = {
    u"Datum", u"USt%", u"Privat%", u"Preis EUR incl.", u"Wert betrieblich", u"NR", u"Kategorie", u"Belegtext", u"Art"};

const XArrayDB& Tabelle(Journal j)
{
    return j == Journal::Ein ? modDaten::XA_BelegeEinMaske : modDaten::XA_BelegeAusMaske;
}

}  // namespace

BelegModell::BelegModell(Journal j, QObject* parent)
    : QAbstractTableModel(parent)
    , journal_(j)
{
}

int BelegModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Tabelle(journal_).Count();
}

int BelegModell::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return journal_ == Journal::Ein ? kBelegEinSpalten : kBelegAusSpalten;
}

QVariant BelegModell::data(const QModelIndex& index, int role) const
{
    const XArrayDB& t = Tabelle(journal_);
    // Bounds are checked against the table itself, which may have shrunk before Neu was called.
    if (!index.isValid() || index.row() >= t.Count() || index.column() >= t.Columns())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const QString text = vb::TextOf(t.Value(index.row(), index.column()));
    // The date column shows a date as a date ("General Date"); other texts as they stand.
    if (index.column() == 0) {
        // Date text that ParseDate cannot read is shown as it stands.
        if (const auto d = vb::ParseDate(text.trimmed()))
            return vb::DateText(*d);
    }
    return text;
}

QVariant BelegModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Row headers count from 1, matching Lesezeichen.
    if (orientation == Qt::Vertical)
        return section + 1;
    if (journal_ == Journal::Ein)
        return section >= 0 && section < kBelegEinSpalten ? QString::fromUtf16(kEinKoepfe[section]) : QVariant();
    return section >= 0 && section < kBelegAusSpalten ? QString::fromUtf16(kAusKoepfe[section]) : QVariant();
}

void BelegModell::Neu()
{
    // Nothing happens between the two calls because the shown table has already changed, and the
    // reset makes views requery everything.
    beginResetModel();
    endResetModel();
}

BelegModell& BelegTabelle(Journal j)
{
    // Made once and kept for the program's life: the grids hold them while the window lives.
    static auto* ein = new BelegModell(Journal::Ein);
    static auto* aus = new BelegModell(Journal::Aus);
    return j == Journal::Ein ? *ein : *aus;
}

}  // namespace clientfile
