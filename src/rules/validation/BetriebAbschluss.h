#pragma once
// The closing pass of the business mask: after any change while a business is shown, the fields
// that depend on its profit method and flat rates, and the states of its codes, are derived
// again from all of its boxes.

#include <QString>

namespace modValidation {

// s: the suffix of the changed key ("" for a plain key). True when the shown mask must be
// redrawn for a state this pass changed.
bool BetriebAbschluss(const QString& s);

}  // namespace modValidation
