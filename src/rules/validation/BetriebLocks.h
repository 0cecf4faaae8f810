#pragma once
// The states of one business instance set in one go (s is its suffix, "|2"). The business rules,
// the closing pass of the business mask and the rebuild of the states of an opened client call
// them; none redraws the mask.

#include <QString>

namespace modValidation {

// Takes the whole block of profit methods and flat rates out of use: every ticked box of it is
// cleared and the masks it switched on go (their data with them), every box is disabled. A
// ticked net-receipts box is cleared and the business shares of the receipts computed anew.
void BetriebGewinnLock(const QString& s);
// The same block disabled only, no box cleared and no mask taken away (for an opened client,
// whose stored data must not be thrown away because it breaks a rule); logs the business's key.
void BetriebGewinnNurSperren(const QString& s);
// The fields of a change of the profit method and of a sale follow their two boxes; only the
// value "0" closes them, an empty box leaves them open.
void BetriebGewErmLock(const QString& s);
// The application of § 4 Abs. 10 Z 3 lit. b is open to a trade only.
void Antr4103bLock(const QString& s);
// The 21 income and expense codes: "0" locked (their amounts come from the receipts), "1"
// entered by hand. Another mode writes a warning line and changes nothing.
void BetriebsEinAusgabenLock(const QString& s, const QString& mode);
// The codes the base flat rate covers: "0" locks and empties them; the codes that stay open
// under the flat rate are opened. Another mode writes a warning line and changes nothing.
void BasisPauschalierungLock(const QString& s, const QString& mode);

// The income and expense codes of a business, in their order.
const QStringList& BetriebsCodes();

}  // namespace modValidation
