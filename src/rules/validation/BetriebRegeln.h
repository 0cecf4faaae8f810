#pragma once
// Helpers the rules of a business instance share.

#include <QString>

class WWCol;

namespace modValidation {

// Drops box X of business s: a ticked box is cleared and the masks it switched on go.
void Abwaehlen(WWCol& feld, const QString& name, const QString& s);

}  // namespace modValidation
