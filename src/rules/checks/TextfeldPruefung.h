#pragma once
// The check of a text typed into a text box of a mask: by the field's validation type, the rules
// of single fields and the limits of the box's control row. The main window's text boxes run it
// when the focus leaves them; the tools that enter a client from text run the same, so that no
// client file or test fixture carries a value the masks would not take.

#include "BaumKnoten.h"

#include <QString>
#include <QStringList>

namespace modFeldValidierung {

struct Textpruefung {
    bool abgelehnt = false;
    // The German messages in the order the box shows them: the refusal (the industry code may
    // give two), or the note on a short SV number for a text that passes.
    QStringList meldungen;
    int symbol = 0;          // prompt::vbCritical, vbExclamation or vbInformation of the messages
    bool markieren = false;  // a refusal that selects the whole text
    QString text;            // the text after the check, as the box shows and stores it

    QString Meldung() const { return meldungen.join(QLatin1Char(' ')); }
};

// key is the field key ("KZ245", "KindECard|2"), typ the field's validation type as text
// (modDaten::VariableValidationType), zeile the control row with its limits and its most
// characters (nullptr for none).
Textpruefung PruefeTextfeld(const QString& key, const QString& typ, const QString& text, const MaskenControl* zeile);

// The value the start of a text reads as, with "." as the only decimal point, as the whole-number
// checks read it: "12abc" → 12, "1.5x" → 1.5, "abc" → 0.
double FuehrenderWert(const QString& text);

// The most characters a text box of the row takes: its MaxLength, else what a box holds at all.
int HoechstZeichen(const MaskenControl* zeile);

}  // namespace modFeldValidierung
