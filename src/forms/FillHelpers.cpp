/*
 * Writes single boxes through SetFormValue with a fixed type, tests annex check boxes and splits
 * insurance numbers. The fill routines call these from their own steps, outside the box tables.
 */
#include "FillHelpers.h"

#include "Conversion.h"
#include "modFormulare.h"

namespace fill {

void Text(long formId, const QString& box, const vb::Variant& wert)
{
    modFormulare::SetFormValue(formId, box, wert, modFormulare::TypText, false);
}

void Betrag(long formId, const QString& box, const vb::Variant& wert, bool nullUnterdrueckt)
{
    modFormulare::SetFormValue(formId, box, wert, modFormulare::TypBetrag, nullUnterdrueckt);
}

void Marke(long formId, const QString& box, bool gesetzt)
{
    if (gesetzt)
        Text(formId, box, formzeilen::X());
}

bool Angekreuzt(const vb::Variant& v)
{
    const vb::Variant w = vb::ValueOf(v);
    // A non-numeric text is converted only for the log line; the result is thrown away and the box
    // counts as not ticked.
    if (w.isString() && !vb::IsNumeric(w)) {
        modFormulare::Variant2Double(w);   // logs a text that is no number
        return false;
    }
    return formzeilen::IstWahr(w);
}

SvNummer SvTeile(const vb::Variant& svNr)
{
    const QString sv = formzeilen::Getrimmt(svNr);
    SvNummer s;
    // Example: "1234010180" gives date part "010180" and number "1234". An 8-character number
    // gives only its last 6 characters, and hatNummer stays false.
    s.datum = sv.right(6);
    s.hatNummer = sv.size() == 10;
    if (s.hatNummer)
        s.nummer = sv.left(4);
    return s;
}

}  // namespace fill
