#pragma once
// How many instances a repeatable mask may have: its MultipleMax from the mask database (0 or
// less sets no limit). The add command, the file open and the tools that enter a client by
// field keys all create instances through MyBaumKnotenNewEntry, which refuses one beyond the
// limit; the tools check a whole run of instances before they make the first.

#include <QString>

namespace masks {

// An instance beyond its mask's MultipleMax.
inline constexpr int ErrMultipleMax = 20001;

}  // namespace masks

namespace modMaske {

// The German refusal for the mask whose record is templateKey: names its caption and the limit.
QString MultipleMaxText(const QString& templateKey);

// Raises masks::ErrMultipleMax with MultipleMaxText when making `neue` further instances under
// the key prefix ("Kind|", "Inner|2|") of the mask whose record templateKey is would leave more
// instances than its MultipleMax. Records that are no instance of a repeatable mask have no limit.
void PruefeInstanzAnzahl(const QString& templateKey, const QString& prefix, int neue);

// The check for one new record newKey copied from templateKey: only an instance of a repeatable
// mask (Kind|3, Inner|2|1) counts; a per-instance template (Inner|2|) and a sub-mask do not.
void PruefeMultipleMax(const QString& templateKey, const QString& newKey);

}  // namespace modMaske
