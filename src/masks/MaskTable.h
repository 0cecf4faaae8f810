#pragma once
// The mask table: one record per mask and mask instance, in load order, with instances appended
// as they are made. The table owns its records and their index (by name, by parent, by the
// fields their controls bind, and the instance numbers in use under each key prefix); records
// are added, removed, renamed, re-parented and changed only through its methods, which keep the
// index as they change the records. With the index, making the n-th instance of a mask costs what
// the first costs: a scan of the whole table per instance made a client of a few thousand
// instances take minutes. With PELLINOR_CACHE_CHECK=1 every answer of the index is compared with
// a scan of the records.

#include "BaumKnoten.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "ByName.h"

class MaskTable {
public:
    // --- reading ---------------------------------------------------------------------------
    int Count() const { return static_cast<int>(records_.size()); }
    // The record at an index 0..Count()-1.
    const BaumKnoten& operator[](int record) const { return records_[static_cast<std::size_t>(record)]; }
    // The same; an index outside the table raises 9.
    const BaumKnoten& At(int record) const;
    const std::vector<BaumKnoten>& Records() const { return records_; }
    std::vector<BaumKnoten>::const_iterator begin() const { return records_.cbegin(); }
    std::vector<BaumKnoten>::const_iterator end() const { return records_.cend(); }

    // The first record named key exactly; -1 for none.
    int Finde(const QString& key) const;
    // The records whose Parent is parent exactly, in table order.
    QList<int> RecordsUnter(const QString& parent) const;
    // Over the records whose Name begins with prefix and is longer than it: the highest number the
    // rest of the Name begins with (0 for none, a rest without leading digits counts 0, a number
    // beyond 32767 counts 32768), and how many such records there are. An empty prefix has none.
    int HoechsteNummer(const QString& prefix) const;
    int AnzahlMitPraefix(const QString& prefix) const;
    // The first record with a control bound to the field, letter case counting or not; -1 for none.
    int RecordMitFeld(const QString& field, Qt::CaseSensitivity cs) const;

    // --- changing --------------------------------------------------------------------------
    // The loaded mask definitions replace every record.
    void Laden(std::vector<BaumKnoten> records);
    // Appends the record; returns its index.
    int Anhaengen(BaumKnoten record);
    // Removes the record (an index outside the table raises 9); the records behind it move up by
    // one.
    void Entfernen(int record);
    // Removes every instance record (a Name with "|"), for a new client.
    void InstanzenEntfernen();
    // Sets the Name or the Parent of a record (an index outside the table raises 9).
    void Umbenennen(int record, const QString& name);
    void SetzeParent(int record, const QString& parent);
    // The run-time flag "a value of the mask was changed"; an index outside the table is ignored.
    void SetzeGesehen(int record, bool gesehen);
    void GesehenLoeschen();
    // The run-time element of the main window's arrays that shows a control (an index outside the
    // table raises 9).
    void SetzeElement(int record, int control, std::int16_t controlIndex, const QString& labelControl);
    // Any other change of a record (an index outside the table raises 9); the index is built
    // again afterwards.
    void Aendern(int record, const std::function<void(BaumKnoten&)>& aenderung);

private:
    struct Nummern {
        std::map<int, int> anzahlJeNummer;
        int anzahl = 0;
    };
    void Pruefen(int record) const;   // raises 9 outside the table
    void Aufbauen();
    void Aufnehmen(int i);
    void FelderAufnehmen(int i);
    void NamenAustragen(int i);

    std::vector<BaumKnoten> records_;
    QHash<QString, int> nachName_;       // name → first record of that name
    QHash<QString, int> anzahlJeName_;
    QHash<QString, QList<int>> nachParent_;
    QHash<QString, Nummern> nachPraefix_;
    // Fields without "|" only, the mask definitions' fields: an instance's controls carry its
    // suffix on every field, and the definitions come before every instance.
    QHash<QString, int> nachFeld_;       // field → first record binding it
    std::unordered_map<QString, int, byname::CaseInsensitiveHash, byname::CaseInsensitiveEqual>
        nachFeldOhneFall_;               // the same, letter case ignored
    int letzterFeldRecord_ = -1;         // the last record binding such a field
};

namespace modDaten {

// The program's mask table.
MaskTable& Maskentabelle();

}  // namespace modDaten
