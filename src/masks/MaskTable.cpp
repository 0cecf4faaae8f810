/*
 * Implements the mask table's reads and changes over its records, plus hash indexes that answer
 * name, parent, prefix and field lookups without a scan. Each lookup reads its index and hands
 * both that answer and a scanning lambda to CacheCheck::Served, which compares the two when the
 * cache check is on. Anhaengen, Umbenennen, SetzeParent and most of Entfernen patch the index
 * entries in place; the other changes clear the index and rebuild it from the records through
 * Aufbauen. Aufbauen feeds the records to Aufnehmen and FelderAufnehmen in table order, so the
 * first record of a name or field is the one found. The program's table lives in
 * modDaten::Maskentabelle, and a reset hook empties it.
 */
#include "MaskTable.h"

#include "CacheCheck.h"
#include "VbError.h"
#include "modDaten.h"

#include <algorithm>

namespace {

// One past the largest 16-bit signed number; any instance number at or beyond it collapses into
// this value.
constexpr int kUeberlauf = 32768;

// The number the leading digits of a text form; beyond the 16-bit instance numbers 32768.
int FuehrendeZahl(QStringView text)
{
    // Stops at the first non-digit: "12ab" gives 12, while "ab" or an empty text gives 0.
    int n = 0;
    for (const QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9')
            break;
        n = n * 10 + (c.unicode() - '0');
        // Capping as soon as the running value reaches 32768 also keeps n from overflowing on long
        // digit runs: "40000" returns 32768 after its fifth digit.
        if (n >= kUeberlauf)
            return kUeberlauf;
    }
    return n;
}

// A field name without "|": the mask definitions' fields, never an instance's.
bool OhneStrich(const QString& s)
{
    // An empty name fails too, so a control that binds no field stays out of the field index.
    return !s.isEmpty() && !s.contains(QLatin1Char('|'));
}

// Each prefix of a name up to and with a "|" that some text follows ("Inner|2|" and "Inner|" for
// "Inner|2|1"), with the number that text begins with.
template <class F>
void JePraefix(const QString& name, F f)
{
    // The check p + 1 < size skips a trailing "|" with nothing behind it. For "Inner|2|1" the
    // calls are ("Inner|", 2), then ("Inner|2|", 1).
    for (qsizetype p = name.indexOf(QLatin1Char('|')); p >= 0 && p + 1 < name.size();
         p = name.indexOf(QLatin1Char('|'), p + 1))
        f(name.left(p + 1), FuehrendeZahl(QStringView(name).mid(p + 1)));
}

}  // namespace

// --- reading -------------------------------------------------------------------------------

const BaumKnoten& MaskTable::At(int record) const
{
    Pruefen(record);
    return (*this)[record];
}

void MaskTable::Pruefen(int record) const
{
    if (record < 0 || record >= Count())
        vb::Raise(vb::ErrSubscript);
}

int MaskTable::Finde(const QString& key) const
{
    // The hash holds only the first record of each name, which is also what the table-order scan
    // returns.
    const int i = nachName_.value(key, -1);
    return CacheCheck::Served(CacheCheck::Pure::MaskIndex, key, i, [&] {
        for (int k = 0; k < Count(); ++k)
            if ((*this)[k].Name == key)
                return k;
        return -1;
    });
}

QList<int> MaskTable::RecordsUnter(const QString& parent) const
{
    // An unknown parent gives an empty list from value(), as the scan does.
    const QList<int> kinder = nachParent_.value(parent);
    return CacheCheck::Served(CacheCheck::Pure::MaskIndex, parent, kinder, [&] {
        QList<int> scan;
        for (int k = 0; k < Count(); ++k)
            if ((*this)[k].Parent == parent)
                scan.append(k);
        return scan;
    });
}

namespace {

// Highest number and count under a prefix, by a scan.
std::pair<int, int> ScanPraefix(const MaskTable& table, const QString& prefix)
{
    int hoechste = 0;
    int anzahl = 0;
    // Only names longer than the prefix count, matching JePraefix, which records a prefix only
    // when some text follows it.
    if (prefix.isEmpty())
        return {0, 0};
    for (const BaumKnoten& r : table) {
        if (r.Name.size() > prefix.size() && r.Name.startsWith(prefix)) {
            hoechste = std::max(hoechste, FuehrendeZahl(QStringView(r.Name).mid(prefix.size())));
            ++anzahl;
        }
    }
    return {hoechste, anzahl};
}

}  // namespace

int MaskTable::HoechsteNummer(const QString& prefix) const
{
    const auto it = nachPraefix_.constFind(prefix);
    // anzahlJeNummer is ordered by number, so its last key is the highest number still in use.
    const int hoechste =
        it == nachPraefix_.cend() || it->anzahlJeNummer.empty() ? 0 : it->anzahlJeNummer.rbegin()->first;
    return CacheCheck::Served(CacheCheck::Pure::MaskIndex, prefix, hoechste,
                              [&] { return ScanPraefix(*this, prefix).first; });
}

int MaskTable::AnzahlMitPraefix(const QString& prefix) const
{
    const auto it = nachPraefix_.constFind(prefix);
    const int anzahl = it == nachPraefix_.cend() ? 0 : it->anzahl;
    return CacheCheck::Served(CacheCheck::Pure::MaskIndex, prefix, anzahl,
                              [&] { return ScanPraefix(*this, prefix).second; });
}

int MaskTable::RecordMitFeld(const QString& field, Qt::CaseSensitivity cs) const
{
    const auto scan = [&] {
        for (int k = 0; k < Count(); ++k)
            for (const MaskenControl& c : (*this)[k].Controls)
                if (c.Variable.compare(field, cs) == 0)
                    return k;
        return -1;
    };
    // An instance's field is bound by its own record only: asked for rarely, found by a scan.
    if (!OhneStrich(field))
        return scan();
    int i = -1;
    // The case-insensitive lookup uses the unordered_map, whose hash and equality ignore letter
    // case, so "Name" and "NAME" reach one entry.
    if (cs == Qt::CaseSensitive) {
        i = nachFeld_.value(field, -1);
    } else {
        const auto it = nachFeldOhneFall_.find(field);
        i = it == nachFeldOhneFall_.end() ? -1 : it->second;
    }
    return CacheCheck::Served(CacheCheck::Pure::MaskIndex, field, i, scan);
}

// --- changing ------------------------------------------------------------------------------

void MaskTable::Laden(std::vector<BaumKnoten> records)
{
    // The rebuild clears every index first, so nothing from the previous records survives.
    records_ = std::move(records);
    Aufbauen();
}

int MaskTable::Anhaengen(BaumKnoten record)
{
    records_.push_back(std::move(record));
    // The appended record gets the last index. Because Aufnehmen only inserts names and fields not
    // yet present, an earlier record of the same name or field stays the one found.
    const int i = Count() - 1;
    Aufnehmen(i);
    FelderAufnehmen(i);
    return i;
}

void MaskTable::Entfernen(int record)
{
    Pruefen(record);
    const BaumKnoten& r = (*this)[record];
    const QString parent = r.Parent;
    // Only a record that binds fields without "|" or stands before one that does moves the field
    // index; an instance stands behind every mask definition.
    const bool felder = record <= letzterFeldRecord_;
    // This must run before the erase: NamenAustragen reads the record's name and searches later
    // records by their current indexes.
    NamenAustragen(record);
    QList<int>& geschwister = nachParent_[parent];
    geschwister.removeOne(record);
    if (geschwister.isEmpty())
        nachParent_.remove(parent);
    records_.erase(records_.begin() + record);

    // Each stored index behind the removed one drops by one to follow the erase: removing record 3
    // turns 5 into 4 and leaves 2 alone.
    const auto nachRuecken = [record](int& k) { k -= k > record ? 1 : 0; };
    for (int& k : nachName_)
        nachRuecken(k);
    for (QList<int>& kinder : nachParent_)
        for (int& k : kinder)
            nachRuecken(k);
    // For a record behind letzterFeldRecord_, every field entry points before it and needs no
    // shift. Otherwise the field index is rebuilt from scratch.
    if (felder)
        Aufbauen();
}

void MaskTable::InstanzenEntfernen()
{
    // Removing any records shifts indexes unpredictably, so the whole index is built again.
    std::erase_if(records_, [](const BaumKnoten& r) { return r.Name.contains(QLatin1Char('|')); });
    Aufbauen();
}

void MaskTable::Umbenennen(int record, const QString& name)
{
    Pruefen(record);
    // The old name's entries and prefix counts go first, so the counts for both names stay exact.
    NamenAustragen(record);
    records_[static_cast<std::size_t>(record)].Name = name;
    // The first record of the new name may be this one now.
    const auto it = nachName_.find(name);
    if (it == nachName_.end() || *it > record)
        nachName_.insert(name, record);
    // The new name's count and prefix numbers are raised the same way Aufnehmen raises them.
    ++anzahlJeName_[name];
    JePraefix(name, [&](const QString& praefix, int nummer) {
        Nummern& nr = nachPraefix_[praefix];
        ++nr.anzahlJeNummer[nummer];
        ++nr.anzahl;
    });
}

void MaskTable::SetzeParent(int record, const QString& parent)
{
    Pruefen(record);
    BaumKnoten& r = records_[static_cast<std::size_t>(record)];
    if (r.Parent == parent)
        return;
    QList<int>& alt = nachParent_[r.Parent];
    alt.removeOne(record);
    if (alt.isEmpty())
        nachParent_.remove(r.Parent);
    r.Parent = parent;
    QList<int>& kinder = nachParent_[parent];
    // Inserting at the sorted position keeps the children in table order, as RecordsUnter
    // promises: record 4 joins [2, 7] as [2, 4, 7].
    kinder.insert(std::lower_bound(kinder.begin(), kinder.end(), record), record);
}

void MaskTable::SetzeGesehen(int record, bool gesehen)
{
    // WasSeen is in no index, so no index needs updating.
    if (record >= 0 && record < Count())
        records_[static_cast<std::size_t>(record)].WasSeen = gesehen;
}

void MaskTable::GesehenLoeschen()
{
    for (BaumKnoten& r : records_)
        r.WasSeen = false;
}

void MaskTable::SetzeElement(int record, int control, std::int16_t controlIndex, const QString& labelControl)
{
    Pruefen(record);
    BaumKnoten& r = records_[static_cast<std::size_t>(record)];
    if (control < 0 || control >= r.ControlCount())
        vb::Raise(vb::ErrSubscript);
    MaskenControl& c = r.Controls[static_cast<std::size_t>(control)];
    // Only the display slot and label change, never Variable, so the field index stays valid
    // without a rebuild.
    c.ControlIndex = controlIndex;
    c.LabelControl = labelControl;
}

void MaskTable::Aendern(int record, const std::function<void(BaumKnoten&)>& aenderung)
{
    Pruefen(record);
    aenderung(records_[static_cast<std::size_t>(record)]);
    // The callback may have changed Name, Parent or Controls, so the whole index is rebuilt
    // instead of patched.
    Aufbauen();
}

// --- the index -----------------------------------------------------------------------------

void MaskTable::Aufbauen()
{
    nachName_.clear();
    anzahlJeName_.clear();
    nachParent_.clear();
    nachPraefix_.clear();
    nachFeld_.clear();
    nachFeldOhneFall_.clear();
    // This is reset along with the hashes, because FelderAufnehmen only ever raises it.
    letzterFeldRecord_ = -1;
    for (int i = 0; i < Count(); ++i) {
        Aufnehmen(i);
        FelderAufnehmen(i);
    }
}

void MaskTable::Aufnehmen(int i)
{
    const BaumKnoten& r = (*this)[i];
    // The records come in table order: the first record of a name is the one found.
    if (!nachName_.contains(r.Name))
        nachName_.insert(r.Name, i);
    ++anzahlJeName_[r.Name];
    // Records arrive in ascending order, so each parent's list stays sorted.
    nachParent_[r.Parent].append(i);
    JePraefix(r.Name, [&](const QString& praefix, int nummer) {
        Nummern& nr = nachPraefix_[praefix];
        ++nr.anzahlJeNummer[nummer];
        ++nr.anzahl;
    });
}

void MaskTable::FelderAufnehmen(int i)
{
    for (const MaskenControl& c : (*this)[i].Controls) {
        if (!OhneStrich(c.Variable))
            continue;
        // The records come in table order: the first that binds a field is the one found.
        if (!nachFeld_.contains(c.Variable))
            nachFeld_.insert(c.Variable, i);
        // emplace leaves an existing entry alone, so the first record binding any spelling of the
        // field stays the one found.
        nachFeldOhneFall_.emplace(c.Variable, i);
        // Records are visited in ascending order, so this ends as the highest index binding a
        // field without "|".
        letzterFeldRecord_ = i;
    }
}

void MaskTable::NamenAustragen(int i)
{
    const QString name = (*this)[i].Name;
    // When the last record of a name goes, its count and its name entry are dropped together.
    const int gleichnamige = --anzahlJeName_[name];
    if (gleichnamige == 0) {
        anzahlJeName_.remove(name);
        nachName_.remove(name);
    } else if (nachName_.value(name) == i) {
        // The first of two records of a name goes: the next one is found from here on.
        for (int k = i + 1; k < Count(); ++k) {
            if ((*this)[k].Name == name) {
                nachName_.insert(name, k);
                break;
            }
        }
    }
    // Each prefix's counts drop as Aufnehmen raised them. A number whose count reaches 0 leaves
    // the map, so HoechsteNummer falls back to the next highest; a prefix with no names left is
    // erased.
    JePraefix(name, [&](const QString& praefix, int nummer) {
        const auto it = nachPraefix_.find(praefix);
        if (it == nachPraefix_.end())
            return;
        const auto nr = it->anzahlJeNummer.find(nummer);
        if (nr != it->anzahlJeNummer.end() && --nr->second == 0)
            it->anzahlJeNummer.erase(nr);
        if (--it->anzahl == 0)
            nachPraefix_.erase(it);
    });
}

namespace modDaten {

MaskTable& Maskentabelle()
{
    // A function-local static, built on first use: one table for the whole program.
    static MaskTable table;
    return table;
}

namespace {

// Evaluated during static initialisation, solely to register the hook.
const bool registered = [] {
    // A reset empties the table by loading no records, which also clears every index.
    AddResetHook([] { Maskentabelle().Laden({}); });
    return true;
}();

}  // namespace

}  // namespace modDaten
