#pragma once
// The value check of the export library: a box text, as the forms show it, becomes the text the
// document holds, or it is refused with a German message. Amounts are read by the one amount
// rule the boxes take them by ("1.234,50", "60.000,-"), years by the one year rule, dates as
// TT.MM.JJJJ.

#include "Elementtabellen.h"

#include <QString>

namespace xmlexport {

struct Wertpruefung {
    bool Gueltig = false;
    // The text the document holds; "" for a valid value that writes no element (an empty box,
    // an amount of zero).
    QString Ausgabe;
    QString Meldung;   // why the value was refused
};

// Checks one value of an element by the type its row gives.
Wertpruefung PruefeWert(const ElementZeile& zeile, const QString& wert);

// Whether every character may stand in an XML 1.0 document.
bool XmlZeichenErlaubt(const QString& text);

inline const QString kMeldungZeichen =
    QStringLiteral("Die Eingabe enthält ein Steuerzeichen oder ein anderes Zeichen, das in der Datei nicht stehen darf.");
// The two messages the message list rewrites for display keep their exact wording.
inline const QString kMeldungEinheitswert = QStringLiteral(
    "Fehlerhafte Eingabe bei \"Einheitswert-Aktenzeichen\". Format: 99 999-9-9999/9. Gegebenenfalls mit 0 auf das Format auffüllen.");
inline const QString kMeldungZeitraum =
    QStringLiteral("Eingabe entspricht nicht dem vorgeschriebenen Format: TT.MM. - TT.MM.");

}  // namespace xmlexport
