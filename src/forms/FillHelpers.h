#pragma once
// What the fill routines of the further forms share beyond the box tables (FormZeilen.h): box
// writes from a step of code, the check-box test of the annexes, the parts of the insurance
// number, and the key of the instance at hand.

#include "FormZeilen.h"
#include "Variant.h"
#include "WWCol.h"
#include "clsWF.h"

#include <QString>

namespace fill {

using formzeilen::Kontext;

// Box writes: a text (type 1, zero kept), an amount (type 2), the mark "X" when set.
void Text(long formId, const QString& box, const vb::Variant& wert);
void Betrag(long formId, const QString& box, const vb::Variant& wert, bool nullUnterdrueckt);
void Marke(long formId, const QString& box, bool gesetzt);

// A ticked check box of an annex: a number other than 0, or True. A text that is no number
// counts as not ticked, with the log line of the number conversion.
bool Angekreuzt(const vb::Variant& v);

// The value of a repeatable field for the instance at hand (k.Schluessel).
inline vb::Variant Von(const WWCol& feld, const Kontext& k)
{
    return feld.item(vb::Variant(k.Schluessel));
}
inline vb::Variant Von(clsWFmultiple& feld, const Kontext& k)
{
    return feld.item(vb::Variant(k.Schluessel));
}

// The instance keys of a repeatable field's mask, in tree order, as a list that a loop can hold.
inline QStringList Schluessel(const WWCol& feld)
{
    return feld.GetMaskKeys().Items();
}

// The insurance number's parts in the annexes' headers: the date part (the last 6 characters of
// the trimmed number) and, for a number of exactly 10 characters, its first 4.
struct SvNummer {
    QString datum;
    QString nummer;
    bool hatNummer = false;
};
SvNummer SvTeile(const vb::Variant& svNr);

}  // namespace fill

// A box table row of the instance at hand: its repeatable field (or computed field per instance).
#define FZ_INST(box, feld, art) FZ(box, k.f.feld.item(vb::Variant(k.Schluessel)), art)
// The mark "X" when the instance's check box is ticked.
#define FZ_INST_X(box, feld) FZ_X(box, fill::Angekreuzt(k.f.feld.item(vb::Variant(k.Schluessel))))
