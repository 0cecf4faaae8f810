#pragma once
// The check of a text typed into a text box of a mask: by the field's validation type, the rules
// of single fields and the limits of the box's control row. What it refuses a user can never
// enter; the tools that enter a client from text refuse the same, so that no client file or test
// fixture carries a value the masks would not take.

#include "BaumKnoten.h"

#include <QString>

namespace modFeldValidierung {

struct Textpruefung {
    bool abgelehnt = false;
    QString meldung;   // the German message of a refusal (or the note on a short SV number)
    QString text;      // the text after the check, as the box shows and stores it
};

// key is the field key ("KZ245", "KindECard|2"), typ the field's validation type as text
// (modDaten::VariableValidationType), zeile the control row with its limits (nullptr for none).
Textpruefung PruefeTextfeld(const QString& key, const QString& typ, const QString& text, const MaskenControl* zeile);

}  // namespace modFeldValidierung
