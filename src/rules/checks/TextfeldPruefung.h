#pragma once
// The check of a text typed into a text box of a mask: by the field's validation type, the rules
// of single fields and the limits of the box's control row; and of a value for a combo box: an
// entry of its list, or a text its editable field takes. The main window's boxes run them when
// the focus leaves them; the tools that enter a client from text run the same, so that no client
// file or test fixture carries a value the masks would not take.

#include "BaumKnoten.h"

#include <QString>
#include <QStringList>
#include <cstdint>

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

// The texts a combo box of list number `liste` offers, in the order of the mask database's combo
// table (sorted by ItemData): the entries of that list, without the spare slot after the last
// entry. The mask builder fills the boxes from it; the check of combo values below reads the same.
QStringList ComboTexte(std::int16_t liste);

// The check of a value for a combo box of a mask (zeile: its control row, typ: the field's
// validation type as text). A list-only box holds the empty text or one of its list's texts,
// exactly as listed: the user can only pick, and the box finds a stored text by exact match, so
// letter case and blanks count. An editable box takes any text it can hold, and with validation
// type "3" only a whole number, as its validate handler checks it when the focus leaves.
Textpruefung PruefeCombo(const QString& typ, const QString& text, const MaskenControl& zeile);

// The value the start of a text reads as, with "." as the only decimal point, as the whole-number
// checks read it: "12abc" → 12, "1.5x" → 1.5, "abc" → 0.
double FuehrenderWert(const QString& text);

// The most characters a text box of the row takes: its MaxLength, else what a box holds at all.
int HoechstZeichen(const MaskenControl* zeile);

}  // namespace modFeldValidierung
