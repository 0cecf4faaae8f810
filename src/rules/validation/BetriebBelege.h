#pragma once
// Receipts of a business are never thrown away without asking. A business that keeps receipts
// keeps them on the masks of BetriebBelegCheck; a change that unticks that box (a method other
// than the income-expense account, a flat rate, the full flat rate, the last income kind
// unticked) would take those masks and the receipts with them.

#include <QString>

namespace modValidation {

// Asked before the rule of the trigger runs on business s. True when nothing is lost or the
// user agrees; False when the user declined: the changed box then holds its previous state
// again, and the rule must not run.
bool BelegeVerwerfenBestaetigt(const QString& ausloeser, const QString& s);

// Whether business s ("|2") has income or expense receipts in the journals.
bool HatBelege(const QString& s);

inline constexpr const char16_t* kBelegeVerwerfenFrage =
    u"Wollen Sie wirklich diese Maske(n) ausschalten und alle Daten verwerfen?";

}  // namespace modValidation
