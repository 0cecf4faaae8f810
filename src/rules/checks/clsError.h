#pragma once
// The message list of the plausibility checks: errors, warnings and hints, each tied to the key of
// the mask (or mask instance) it concerns. The checks of the open client fill the one list in
// modDaten::Fehlerliste; the export views build short-lived lists of their own.
//
// The user's message level applies while the list is filled: at "Nur Fehler" warnings and hints
// are not stored at all, at "Nur Fehler und Warnungen" hints are not. The level is read on every
// Add (and so on every GetByMaskKey), never remembered.
//
// Positions run from 1 to Count; position 0 is an empty placeholder that the getters return but
// nothing counts or searches. Positions are 16-bit: a getter outside 0..Count raises 9, and the
// 32,768th entry raises 6 and leaves the list as it was.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

class clsError {
public:
    enum Art : std::int32_t { Fehler = 0, Warnung = 1, Info = 2 };

    // Text first, then mask key, then kind. Kinds other than 0, 1 and 2 are stored unfiltered.
    void Add(const QString& ErrText, const QString& MaskenKey, std::int32_t ErrInfoWarning);

    QString GetErrText(int Index) const;
    QString GetMaskenKey(int Index) const;
    std::int32_t GetErrInfoWarning(int Index) const;

    // Exact, case-sensitive comparison over the whole key.
    bool IsErr(const QString& MaskKey) const;
    // A new list with this key's entries, in order, each added again under the level of now.
    clsError GetByMaskKey(const QString& MaskKey) const;

    void Clear() { entries_.clear(); }
    std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size()); }

    static constexpr int kMaxEntries = 32767;
    // The message levels of modDaten::Optionen.Meldungsstufe ("FWI_Typ").
    static constexpr int kAlle = 0;                // "Alle Fehler, Warnungen und Hinweise"
    static constexpr int kFehlerUndWarnungen = 1;  // "Nur Fehler und Warnungen"
    static constexpr int kNurFehler = 2;           // "Nur Fehler"

private:
    struct Entry {
        QString MaskenKey;
        std::int32_t ErrInfoWarning = 0;
        QString ErrText;
    };
    // Position 0 gives the placeholder; outside 0..Count raises 9.
    const Entry& At(int index) const;

    QList<Entry> entries_;   // positions 1..Count
};

namespace modDaten {
// The message list of the open client's checks. The start sequence creates it; the checks clear
// and fill it, the tree marks and the message window read it.
extern std::unique_ptr<clsError> Fehlerliste;
// The list, created when there is none yet (a tool or test that did not run the start sequence).
clsError& AktuelleFehlerliste();
}  // namespace modDaten
