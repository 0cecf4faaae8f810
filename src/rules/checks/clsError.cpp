/*
 * Stores check messages in a list filtered by the user's message level at each Add, and serves
 * them by position from 1, with position 0 as an empty placeholder. The shared list of the open
 * client is created on first use and dropped by the reset hook.
 */
#include "clsError.h"

#include "VbError.h"
#include "modDaten.h"

void clsError::Add(const QString& ErrText, const QString& MaskenKey, std::int32_t ErrInfoWarning)
{
    // The level as the user has it now: a change of level never alters entries already stored.
    const int stufe = modDaten::Optionen.Meldungsstufe;
    if ((ErrInfoWarning == Warnung || ErrInfoWarning == Info) && stufe == kNurFehler)
        return;
    if (ErrInfoWarning == Info && stufe == kFehlerUndWarnungen)
        return;
    if (entries_.size() >= kMaxEntries)
        vb::Raise(vb::ErrOverflow);
    entries_.append(Entry{MaskenKey, ErrInfoWarning, ErrText});
}

const clsError::Entry& clsError::At(int index) const
{
    static const Entry placeholder;
    if (index < 0 || index > entries_.size())
        vb::Raise(vb::ErrSubscript);
    // Positions shift by one onto the list: with three entries, index 3 reads entries_[2], and
    // index 4 has already raised above.
    return index == 0 ? placeholder : entries_[index - 1];
}

QString clsError::GetErrText(int Index) const
{
    return At(Index).ErrText;
}

QString clsError::GetMaskenKey(int Index) const
{
    return At(Index).MaskenKey;
}

std::int32_t clsError::GetErrInfoWarning(int Index) const
{
    return At(Index).ErrInfoWarning;
}

bool clsError::IsErr(const QString& MaskKey) const
{
    for (const Entry& e : entries_)
        if (e.MaskenKey == MaskKey)
            return true;
    return false;
}

clsError clsError::GetByMaskKey(const QString& MaskKey) const
{
    clsError result;
    for (const Entry& e : entries_)
        if (e.MaskenKey == MaskKey)
            result.Add(e.ErrText, e.MaskenKey, e.ErrInfoWarning);
    return result;
}

namespace modDaten {

std::unique_ptr<clsError> Fehlerliste;

clsError& AktuelleFehlerliste()
{
    // After the reset hook has dropped the list, the next call creates a fresh empty one.
    if (!Fehlerliste)
        Fehlerliste = std::make_unique<clsError>();
    return *Fehlerliste;
}

namespace {
[[maybe_unused]] const bool kResetAngemeldet = [] {
    AddResetHook([] { Fehlerliste.reset(); });
    return true;
}();
}  // namespace

}  // namespace modDaten
