#pragma once
// The box tables of the form build. A section of a form is a table of rows in the order of the
// form, each "box ← value, kind, condition", or a step of code where the form computes (a
// common block, an appendix section, a sum). The values and conditions are small functions of
// the build's state; the macros below keep a row on one line, so that a table reads like the
// form.

#include "FormBuildKontext.h"
#include "Variant.h"

#include <QString>
#include <span>

namespace formzeilen {

using Kontext = FormBuildKontext;

// Text (type 1) or amount (type 2), zero written or suppressed.
enum class Art { Text, TextOhneNull, Betrag, BetragOhneNull };

struct Zeile {
    const char* box;                         // nullptr for a step of code
    vb::Variant (*wert)(Kontext&);
    Art art;
    bool (*wenn)(Kontext&);                  // nullptr: always
    void (*schritt)(Kontext&, long formId);  // the step of a row without box
};

// Writes the rows in order into the form formId.
void Schreibe(Kontext& k, long formId, std::span<const Zeile> zeilen);

// --- values as the forms compare and cut them ---

// The value as text ("" for Empty and Null).
QString Text(const vb::Variant& v);
// The value's text without blanks at either end.
QString Getrimmt(const vb::Variant& v);
// Exact comparison with a text (letter case counts); Empty counts as "".
bool IstText(const vb::Variant& v, const char* text);
// The stored mark of a ticked check box compared with "1" as a text: the text "1" or the number 1.
bool IstTextEins(const vb::Variant& v);
// Compared with 1 as a number: 1, or a text that reads as 1.
bool IstZahlEins(const vb::Variant& v);
// The value as a Boolean: True, a non-zero number or a text reading as one; everything else
// (Empty, "", 0, a text that is no number) is False.
bool IstWahr(const vb::Variant& v);
// Differs from the empty text: Empty and "" do not, any other value (0 included) does.
bool NichtLeer(const vb::Variant& v);
// The first / last n characters of a text (fewer when it is shorter).
QString Links(const QString& s, int n);
QString Rechts(const QString& s, int n);
// Two parts of an address joined by ", ": a blank part is left out with its separator, and an
// address without either is no value, so that the box stays empty instead of showing ",".
vb::Variant Anschrift(const QString& erster, const QString& zweiter);
// A count or month number as two characters: "3" → "03", "123" → "12", "" stays "".
QString ZweiStellig(const vb::Variant& v);
// a − b, each with an empty text counted 0 (modAusgabeTexte::EmptyToZero).
double Differenz(const vb::Variant& a, const vb::Variant& b);
// Whether a value of a repeatable field is stored for the key (the empty text counts).
bool HatWert(const vb::Variant& v);

inline vb::Variant X()
{
    return vb::Variant("X");
}

}  // namespace formzeilen

// One row of a box table. W: the value; the kind without "Art::"; the condition.
#define FZ_WERT(expr) [](formzeilen::Kontext & k) -> vb::Variant { (void)k; return vb::Variant(expr); }
#define FZ_WENN(expr) [](formzeilen::Kontext & k) -> bool { (void)k; return (expr); }
// Box from a registry field (Variant or Boolean member).
#define FZ_FELD(box, feld, art) {box, FZ_WERT(k.f.feld), formzeilen::Art::art, nullptr, nullptr}
// Box from a value expression, always / under a condition.
#define FZ(box, expr, art) {box, FZ_WERT(expr), formzeilen::Art::art, nullptr, nullptr}
#define FZ_IF(box, expr, art, cond) {box, FZ_WERT(expr), formzeilen::Art::art, FZ_WENN(cond), nullptr}
// An amount written only when it is not 0.
#define FZ_NICHT0(box, expr) {box, FZ_WERT(expr), formzeilen::Art::Betrag, FZ_WENN((expr) != 0), nullptr}
// The mark "X" under a condition.
#define FZ_X(box, cond) {box, FZ_WERT(formzeilen::X()), formzeilen::Art::Text, FZ_WENN(cond), nullptr}
// A step of code at its place in the table (k: the build, formId: the form at hand).
#define FZ_SCHRITT(...) {nullptr, nullptr, formzeilen::Art::Text, nullptr, [](formzeilen::Kontext & k, long formId) { (void)k; (void)formId; __VA_ARGS__; }}
