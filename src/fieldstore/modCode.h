#pragma once
// The keyed scrambler of the adviser's participant id. It is obfuscation, not encryption: it
// keeps the id from being read at a glance in the database, nothing more. It works on the codes
// of the Windows-1252 code page (1..254), one character at a time, the key repeating along the
// text; a scrambled text holds codes 1..255, kept as the characters U+0001..U+00FF.

#include <QString>
#include <optional>

namespace modCode {

// Each code plus the key's code, 255 taken off above 255. Nothing (and a log line) for a text
// with a character the scrambler cannot carry: one outside Windows-1252, NUL, or the code 255,
// which would come back as NUL.
std::optional<QString> EncodeKeyed(const QString& text, const QString& key);
// The reverse; nothing (and a log line) for a text that no encoding gives.
std::optional<QString> DecodeKeyed(const QString& text, const QString& key);

// The participant-id key of this installation: 8 lower-case letters and digits, made at random
// the first time it is needed and kept as the setting "TeilnIDSchluessel" of "Settings".
QString TeilnehmerSchluessel();

}  // namespace modCode
