#pragma once
// Writing box texts into the form content, and the small text helpers that the form build, the
// explanation appendix, printing and the exports share. modFormulare::Variant2Double lives with
// the value helpers (modFormeln.h); FitTextToWidth with the text measure (TextMessung.h).

#include "Variant.h"
#include "modFormeln.h"

#include <QString>
#include <cstdint>

namespace modFormulare {

// Type code of SetFormValue: an amount, written "#,##0.00" when the value is a number. Every
// other code writes the value's text.
inline constexpr int TypBetrag = 2;
inline constexpr int TypText = 1;

// Writes one box into the form FormId (number, or number × 1000 + instance) of
// modDaten::TaxFormsContent.
// - An Empty value writes nothing; so does a value that counts as zero when SuppressZero is set
//   (a number or Boolean equal to 0, or a text reading as 0 such as "0,00"). The boxes
//   "K1KZ827" and "K1KZ726" are written with a zero whatever SuppressZero says.
// - An empty text is a value: it writes a box with empty text.
// - Type 2 with a numeric value writes "#,##0.00"; a text that is no number goes in unchanged.
// - A Null value, or an empty box name, writes nothing and logs one line: a box the form cannot
//   show must not end the build.
// - A form without content object raises 91.
void SetFormValue(long FormId, const QString& Box, const vb::Variant& Value, int Type, bool SuppressZero);

long FormNoOf(long FormId);
long InstanceNoOf(long FormId);

// Right-aligned in width characters: cut to width, "" stays "", else filled in front with the
// first character of fill ("5", 2, "0" → "05"). 5 for a negative width or an empty fill that
// is needed.
QString PadRight(const QString& text, int width, const QString& fill);
// Left-aligned: cut to width, "" becomes width fill characters, else filled after the text.
QString PadLeft(const QString& text, int width, const QString& fill);

// "ddmmyy" / "ddmmyyyy" of a date value or date text; "" when it is no date or its year has
// not four digits.
QString DateDDMMYY(const vb::Variant& value);
QString DateDDMMYYYY(const vb::Variant& value);

// An amount "#,##0.00" right-aligned with blanks for the appendix's proportional font (a blank
// is about half a digit wide). EmptyStaysEmpty keeps an empty value empty; a value that is no
// number gives the aligned "0,00".
QString FormatAmountAligned(const vb::Variant& value, bool EmptyStaysEmpty);
// A whole number right-aligned the same way; a value that is no number gives the aligned "0".
QString FormatIntAligned(const vb::Variant& value);
// A box text spread over the character cells of a printed box: each character followed by the
// separator (the last one dropped), thousands points left out of "Dezimalzahl" and
// "Geldbetrag" boxes, upper-cased; "" and a tick "X" unchanged.
QString FormatByFieldType(const QString& text, const QString& fieldType, const QString& unused,
                          const QString& separator);

// The two address lines of a tax office (the entry of combo list 1 whose Text equals office
// exactly); "" when it is not found or has no address.
QString GetFAAdresse(const QString& office);

// "dd.mm. - dd.mm.": the employment period of the n-th wage slip that claims an
// occupational-group flat rate; "" when there is no n-th.
QString GetPeriodText(int n);

// The office number of a tax-office text: its first two characters.
QString GetFaNr(const QString& text);
// first: the text before the first comma, unchanged; rest: the text after it without blanks at
// either end. Without a comma first is the whole text and rest "".
void SplitAtComma(const QString& text, QString& first, QString& rest);

}  // namespace modFormulare
