#include "MaskIndex.h"

#include "ByName.h"
#include "CacheCheck.h"
#include "MaskData.h"
#include "VbError.h"
#include "modDaten.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <unordered_map>

namespace modMaske {

namespace {

constexpr int kUeberlauf = 32768;

// The number the leading digits of a text form; beyond the 16-bit instance numbers 32768.
int FuehrendeZahl(QStringView text)
{
    int n = 0;
    for (const QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9')
            break;
        n = n * 10 + (c.unicode() - '0');
        if (n >= kUeberlauf)
            return kUeberlauf;
    }
    return n;
}

// A field name without "|": the mask definitions' fields, never an instance's.
bool OhneStrich(const QString& s)
{
    return !s.isEmpty() && !s.contains(QLatin1Char('|'));
}

struct Nummern {
    std::map<int, int> anzahlJeNummer;
    int anzahl = 0;
};

class Index {
public:
    int Finde(const QString& key)
    {
        Pruefe();
        const auto it = nachName_.constFind(key);
        if (it == nachName_.cend())
            return -1;
        if (Record(*it).Name != key) {
            Aufbauen();
            return nachName_.value(key, -1);
        }
        return *it;
    }

    QList<int> Unter(const QString& parent)
    {
        Pruefe();
        const QList<int> kinder = nachParent_.value(parent);
        for (int k : kinder) {
            if (Record(k).Parent != parent) {
                Aufbauen();
                return nachParent_.value(parent);
            }
        }
        return kinder;
    }

    const Nummern* Praefix(const QString& prefix)
    {
        Pruefe();
        const auto it = nachPraefix_.constFind(prefix);
        return it == nachPraefix_.cend() ? nullptr : &*it;
    }

    // The first record with a control bound to the field (a name without "|"), letter case
    // counting or not; -1 for none. The found record is checked against the field.
    int MitFeld(const QString& feld, Qt::CaseSensitivity cs)
    {
        Pruefe();
        for (int versuch = 0; versuch < 2; ++versuch) {
            if (!FelderGelten())
                FelderAufbauen();
            int i = -1;
            if (cs == Qt::CaseSensitive) {
                i = nachFeld_.value(feld, -1);
            } else {
                const auto it = nachFeldOhneFall_.find(feld);
                i = it == nachFeldOhneFall_.end() ? -1 : it->second;
            }
            if (i < 0 || Bindet(Record(i), feld, cs))
                return i;
            feldVeraltet_ = true;
        }
        return -1;
    }

    int Anhaengen(BaumKnoten&& record)
    {
        Pruefe();
        auto& table = modDaten::MyBaumKnoten;
        if (HatFeldOhneStrich(record))
            feldVeraltet_ = true;
        table.back() = std::move(record);
        table.emplace_back();
        const int i = static_cast<int>(table.size()) - 2;
        Aufnehmen(i, table[static_cast<std::size_t>(i)]);
        Stempeln();
        return i;
    }

    // Removes record i from the table; the records behind it move up by one, and so do their
    // numbers in the index.
    void Entfernen(int i)
    {
        Pruefe();
        auto& table = modDaten::MyBaumKnoten;
        if (i < 0 || i >= AnzahlBaumKnoten())
            vb::Raise(vb::ErrSubscript);
        const BaumKnoten& r = table[static_cast<std::size_t>(i)];
        const QString name = r.Name;
        const QString parent = r.Parent;
        // A record that binds fields without "|" is a mask definition: the field index is built
        // again when next asked. An instance record behind every such record moves none of them.
        const bool feldRecord = HatFeldOhneStrich(r);
        table.erase(table.begin() + i);
        if (feldRecord || i < hoechsterFeldRecord_)
            feldVeraltet_ = true;

        const auto nachRuecken = [i](int& k) { k -= k > i ? 1 : 0; };
        const int gleichnamige = --anzahlJeName_[name];
        if (gleichnamige == 0) {
            anzahlJeName_.remove(name);
            nachName_.remove(name);
        }
        for (int& k : nachName_)
            nachRuecken(k);
        if (gleichnamige > 0 && nachName_.value(name) == i) {
            // The first of two records of a name went: the next one is found from here on.
            for (int k = i; k < AnzahlBaumKnoten(); ++k) {
                if (Record(k).Name == name) {
                    nachName_.insert(name, k);
                    break;
                }
            }
        }
        QList<int>& geschwister = nachParent_[parent];
        geschwister.removeOne(i);
        if (geschwister.isEmpty())
            nachParent_.remove(parent);
        for (QList<int>& kinder : nachParent_)
            for (int& k : kinder)
                nachRuecken(k);
        for (qsizetype p = name.indexOf(QLatin1Char('|')); p >= 0 && p + 1 < name.size();
             p = name.indexOf(QLatin1Char('|'), p + 1)) {
            const auto it = nachPraefix_.find(name.left(p + 1));
            if (it == nachPraefix_.end())
                continue;
            const auto nr = it->anzahlJeNummer.find(FuehrendeZahl(QStringView(name).mid(p + 1)));
            if (nr != it->anzahlJeNummer.end() && --nr->second == 0)
                it->anzahlJeNummer.erase(nr);
            if (--it->anzahl == 0)
                nachPraefix_.erase(it);
        }
        Stempeln();
    }

    void SetzeParent(int i, const QString& parent)
    {
        Pruefe();
        if (i < 0 || i >= AnzahlBaumKnoten())
            vb::Raise(vb::ErrSubscript);
        BaumKnoten& r = modDaten::MyBaumKnoten[static_cast<std::size_t>(i)];
        if (r.Parent == parent)
            return;
        nachParent_[r.Parent].removeOne(i);
        r.Parent = parent;
        QList<int>& kinder = nachParent_[parent];
        kinder.insert(std::lower_bound(kinder.begin(), kinder.end(), i), i);
    }

private:
    static const BaumKnoten& Record(int i) { return modDaten::MyBaumKnoten[static_cast<std::size_t>(i)]; }

public:
    void Vergessen()
    {
        daten_ = nullptr;
        feldVeraltet_ = true;
    }

private:
    // The names' storage of the first and the last record: a table assigned anew into the same
    // storage and size still has other texts there.
    static std::pair<const QChar*, const QChar*> Namen()
    {
        const auto& table = modDaten::MyBaumKnoten;
        if (table.size() < 2)
            return {nullptr, nullptr};
        return {table.front().Name.constData(), table[table.size() - 2].Name.constData()};
    }

    // The table moved, changed its size or was assigned anew behind the index's back: build it
    // again.
    void Pruefe()
    {
        const auto& table = modDaten::MyBaumKnoten;
        if (table.data() != daten_ || table.size() != groesse_ || Namen() != namen_)
            Aufbauen();
    }

    void Stempeln()
    {
        daten_ = modDaten::MyBaumKnoten.data();
        groesse_ = modDaten::MyBaumKnoten.size();
        namen_ = Namen();
    }

    void Aufbauen()
    {
        nachName_.clear();
        anzahlJeName_.clear();
        nachParent_.clear();
        nachPraefix_.clear();
        const int n = AnzahlBaumKnoten();
        for (int i = 0; i < n; ++i)
            Aufnehmen(i, Record(i));
        Stempeln();
    }

    static bool HatFeldOhneStrich(const BaumKnoten& r)
    {
        return std::any_of(r.Controls.cbegin(), r.Controls.cend(),
                           [](const MaskenControl& c) { return OhneStrich(c.Variable); });
    }

    static bool Bindet(const BaumKnoten& r, const QString& feld, Qt::CaseSensitivity cs)
    {
        return std::any_of(r.Controls.cbegin(), r.Controls.cend(),
                           [&](const MaskenControl& c) { return c.Variable.compare(feld, cs) == 0; });
    }

    // Only fields without "|" are indexed: an instance's controls carry its suffix on every
    // field, so the records it appends add nothing here, and the records that bind fields stay
    // where they are while instances come and go behind them. The field index therefore outlives
    // a rebuild of the rest; it holds while the first record and the last one it indexed are
    // the ones it saw.
    std::pair<const QChar*, const QChar*> FeldNamen() const
    {
        const auto& table = modDaten::MyBaumKnoten;
        if (hoechsterFeldRecord_ < 0 || hoechsterFeldRecord_ >= AnzahlBaumKnoten())
            return {nullptr, nullptr};
        return {table.front().Name.constData(), Record(hoechsterFeldRecord_).Name.constData()};
    }

    bool FelderGelten() const
    {
        if (feldVeraltet_)
            return false;
        return hoechsterFeldRecord_ < 0 ? AnzahlBaumKnoten() == feldAnzahl_ : FeldNamen() == feldNamen_;
    }

    void FelderAufbauen()
    {
        nachFeld_.clear();
        nachFeldOhneFall_.clear();
        hoechsterFeldRecord_ = -1;
        const int n = AnzahlBaumKnoten();
        for (int i = 0; i < n; ++i) {
            for (const MaskenControl& c : Record(i).Controls) {
                if (!OhneStrich(c.Variable))
                    continue;
                // The records come in table order: the first that binds a field is the one found.
                if (!nachFeld_.contains(c.Variable))
                    nachFeld_.insert(c.Variable, i);
                nachFeldOhneFall_.emplace(c.Variable, i);
                hoechsterFeldRecord_ = i;
            }
        }
        feldAnzahl_ = n;
        feldNamen_ = FeldNamen();
        feldVeraltet_ = false;
    }

    void Aufnehmen(int i, const BaumKnoten& r)
    {
        // The records come in table order: the first record of a name is the one found.
        if (!nachName_.contains(r.Name))
            nachName_.insert(r.Name, i);
        ++anzahlJeName_[r.Name];
        nachParent_[r.Parent].append(i);
        const QString& name = r.Name;
        for (qsizetype p = name.indexOf(QLatin1Char('|')); p >= 0 && p + 1 < name.size();
             p = name.indexOf(QLatin1Char('|'), p + 1)) {
            Nummern& nr = nachPraefix_[name.left(p + 1)];
            ++nr.anzahlJeNummer[FuehrendeZahl(QStringView(name).mid(p + 1))];
            ++nr.anzahl;
        }
    }

    const BaumKnoten* daten_ = nullptr;
    std::size_t groesse_ = 0;
    std::pair<const QChar*, const QChar*> namen_{nullptr, nullptr};
    QHash<QString, int> nachName_;
    QHash<QString, int> anzahlJeName_;
    QHash<QString, QList<int>> nachParent_;
    QHash<QString, Nummern> nachPraefix_;
    QHash<QString, int> nachFeld_;   // field → first record binding it
    std::unordered_map<QString, int, byname::CaseInsensitiveHash, byname::CaseInsensitiveEqual>
        nachFeldOhneFall_;           // the same, letter case ignored
    int hoechsterFeldRecord_ = -1;   // the last record binding a field
    int feldAnzahl_ = 0;             // the records when a table without fields was indexed
    std::pair<const QChar*, const QChar*> feldNamen_{nullptr, nullptr};
    bool feldVeraltet_ = true;
};

Index& DasIndex()
{
    static Index index;
    return index;
}

const bool registered = [] {
    modDaten::AddResetHook([] { DasIndex().Vergessen(); });
    return true;
}();

int ScanMitFeld(const QString& field, Qt::CaseSensitivity cs)
{
    const int n = AnzahlBaumKnoten();
    for (int i = 0; i < n; ++i)
        for (const MaskenControl& c : modDaten::MyBaumKnoten[static_cast<std::size_t>(i)].Controls)
            if (c.Variable.compare(field, cs) == 0)
                return i;
    return -1;
}

int ScanFinde(const QString& key)
{
    const int n = AnzahlBaumKnoten();
    for (int i = 0; i < n; ++i)
        if (modDaten::MyBaumKnoten[static_cast<std::size_t>(i)].Name == key)
            return i;
    return -1;
}

QList<int> ScanUnter(const QString& parent)
{
    QList<int> kinder;
    const int n = AnzahlBaumKnoten();
    for (int i = 0; i < n; ++i)
        if (modDaten::MyBaumKnoten[static_cast<std::size_t>(i)].Parent == parent)
            kinder.append(i);
    return kinder;
}

// Highest number and count under a prefix, by a scan.
std::pair<int, int> ScanPraefix(const QString& prefix)
{
    int hoechste = 0;
    int anzahl = 0;
    if (prefix.isEmpty())
        return {0, 0};
    const int n = AnzahlBaumKnoten();
    for (int i = 0; i < n; ++i) {
        const QString& name = modDaten::MyBaumKnoten[static_cast<std::size_t>(i)].Name;
        if (name.size() > prefix.size() && name.startsWith(prefix)) {
            hoechste = std::max(hoechste, FuehrendeZahl(QStringView(name).mid(prefix.size())));
            ++anzahl;
        }
    }
    return {hoechste, anzahl};
}

}  // namespace

int IndexFindeRecord(const QString& key)
{
    const int i = DasIndex().Finde(key);
    return CacheCheck::Served(CacheCheck::Pure::MaskIndex, key, i, [&] { return ScanFinde(key); });
}

QList<int> IndexRecordsUnter(const QString& parent)
{
    const QList<int> kinder = DasIndex().Unter(parent);
    return CacheCheck::Served(CacheCheck::Pure::MaskIndex, parent, kinder, [&] { return ScanUnter(parent); });
}

int IndexHoechsteNummer(const QString& prefix)
{
    const Nummern* nr = prefix.isEmpty() ? nullptr : DasIndex().Praefix(prefix);
    const int hoechste = nr == nullptr || nr->anzahlJeNummer.empty() ? 0 : nr->anzahlJeNummer.rbegin()->first;
    return CacheCheck::Served(CacheCheck::Pure::MaskIndex, prefix, hoechste,
                              [&] { return ScanPraefix(prefix).first; });
}

int IndexAnzahlMitPraefix(const QString& prefix)
{
    const Nummern* nr = prefix.isEmpty() ? nullptr : DasIndex().Praefix(prefix);
    const int anzahl = nr == nullptr ? 0 : nr->anzahl;
    return CacheCheck::Served(CacheCheck::Pure::MaskIndex, prefix, anzahl,
                              [&] { return ScanPraefix(prefix).second; });
}

int IndexRecordMitFeld(const QString& field, Qt::CaseSensitivity cs)
{
    if (!OhneStrich(field))
        return ScanMitFeld(field, cs);
    const int i = DasIndex().MitFeld(field, cs);
    return CacheCheck::Served(CacheCheck::Pure::MaskIndex, field, i, [&] { return ScanMitFeld(field, cs); });
}

int HaengeRecordAn(BaumKnoten&& record)
{
    return DasIndex().Anhaengen(std::move(record));
}

void EntferneRecord(int record)
{
    DasIndex().Entfernen(record);
}

void SetzeParent(int record, const QString& parent)
{
    DasIndex().SetzeParent(record, parent);
}

}  // namespace modMaske
