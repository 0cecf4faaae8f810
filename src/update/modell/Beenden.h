#pragma once
// What the program does with a waiting update when it closes: it offers to install it and, on
// "Ja", starts the starter beside it, which waits until the program has ended.

#include <QString>

namespace modUpdate {

// Asks when Updates/ToDo below programmordner holds a package; on "Ja" starts
// programmordner/Update with its one argument and does not wait for it. A start that fails
// tells the user; the package then stays.
void UpdateBeimBeenden(const QString& programmordner);

}  // namespace modUpdate
