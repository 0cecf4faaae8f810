#pragma once
// SQLite's rollback journal beside a client file ("NAME.qdr-journal"). A write into the file
// itself (the forms window's boxes) that is cut short leaves it there, and the next connection
// that may write plays it back into the file. A save does not write into the file: it renames a
// new file over it, and the old file's journal must not be played into the new one. The save
// therefore writes the journal's mark into the new file (its header field user_version) in the
// same transaction as the client; a journal whose mark the file carries belongs to a file state
// that is gone, and no connection plays it.

#include <QString>
#include <optional>

namespace clientfile {

// The mark of the journal beside the file at `path` (through links): the nonce SQLite writes
// into the journal's header, when there is a journal that SQLite would play back (a header of
// its own with a first byte that is not zero). Nothing for no journal or one of another kind.
std::optional<qint32> JournalMarke(const QString& path);

// The mark a save wrote into the file (0 when none); nothing when the file has no SQLite header.
std::optional<qint32> DateiMarke(const QString& path);

// Removes the journal beside the file when the file carries its mark: the file replaced the
// state that journal belongs to. True when the journal went.
bool AbgeloestesJournalEntfernen(const QString& path);

}  // namespace clientfile
