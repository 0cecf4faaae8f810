#pragma once
// The standard-taxation boxes of the VAT return follow the turnover: the first-time excess is
// open only within 15 % above the small-business limit, the two opt-in boxes only up to the
// limit, and they exclude each other.

#include <QString>

namespace modValidation {

// name: the box that changed ("URegelbesteuerung" or "URegelbest"), or "" when none of the two
// did (a changed amount, the start, an opened client).
void RegelbesteuerungLock(const QString& name);

}  // namespace modValidation
