#pragma once
// Helpers the rules of a business instance share.

#include <QString>

class WWCol;
class clsEingabefelder;

namespace modValidation {

// A box of the business mask: its name (the control and the field) and its field.
struct BetriebBox {
    const char16_t* name;
    WWCol clsEingabefelder::*feld;
};

// Drops box X of business s: a ticked box is cleared and the masks it switched on go.
void Abwaehlen(WWCol& feld, const QString& name, const QString& s);

}  // namespace modValidation
