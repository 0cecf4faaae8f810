#pragma once
// The primitives every writer of an explanation appendix ("Erläuterungen") goes through. A form
// is addressed by its form id (form number, or form number × 1000 + instance); every primitive
// writes at the end of that form's appendix, in the format current there (AnhangDokument.h).

#include "Variant.h"

#include <QString>
#include <initializer_list>
#include <optional>

namespace modFormulare {

// A cell of an appendix line. An omitted cell (Ausgelassen) writes its Tab alone, so that the
// columns behind it keep their places.
using AnhangZelle = std::optional<vb::Variant>;
inline const AnhangZelle Ausgelassen = std::nullopt;

// Writes the cells as one line joined by Tab and ended by CR LF, bold when stil is 2 and
// regular for any other value; the bold flag stays so for what follows. Sets the form's
// UseAnhang. A cell is written as its text (a Null cell fails to the caller).
void AnhangZeile(long formId, int stil, std::initializer_list<AnhangZelle> zellen);
// A line break that keeps the current format.
void AnhangNeueZeile(long formId);
// Inserts text and then restores the bold flag, size, font name and tab stops read before it.
void AnhangAnfuegen(long formId, const QString& text);
// Inserts text unchanged: no line break, no format change, no UseAnhang.
void AnhangText(long formId, const QString& text);

// The five styles: bold, size in points, left indent in twips (font name and italic stay).
void AnhangStilTitel(long formId);          // bold, 14, 0
void AnhangStilUeberschrift(long formId);   // bold, 10, 0
void AnhangStilText(long formId);           // regular, 10, 500
void AnhangStilKlein(long formId);          // regular, 8, 500
void AnhangStilKleinFett(long formId);      // bold, 8, 500

// The rule of twelve underscores under an amount column before a sum line.
inline const QString AnhangStrich = QStringLiteral("____________");
// An amount right-aligned in its column; an empty or unreadable one shows 0,00.
QString AnhangBetrag(const vb::Variant& v);

// Tab stops from pairs: position in twips, then a value that has no effect on the appendix.
void AnhangTabulatoren(long formId, std::initializer_list<double> paare);

// The text shortened at its end until it fits `breite` twips in the appendix's current font;
// no mark is added. A text that fits is returned unchanged.
QString AnhangKuerzen(long formId, const QString& text, long breite);

}  // namespace modFormulare
