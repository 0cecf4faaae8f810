/*
 * Writes box tables and supplies the tests and text cuts their rows use. Schreibe checks each
 * row's condition, runs a row without a box as code, and otherwise writes the row's value with the
 * type and zero setting its Art selects. Most tests first unwrap the value with vb::ValueOf.
 */
#include "FormZeilen.h"

#include "Conversion.h"
#include "modAusgabeTexte.h"
#include "modFormulare.h"

namespace formzeilen {

void Schreibe(Kontext& k, long formId, std::span<const Zeile> zeilen)
{
    for (const Zeile& z : zeilen) {
        // The condition comes before the value, so a value expression runs only for a row that is
        // written.
        if (z.wenn && !z.wenn(k))
            continue;
        if (!z.box) {
            z.schritt(k, formId);
            continue;
        }
        const bool betrag = z.art == Art::Betrag || z.art == Art::BetragOhneNull;
        const bool ohneNull = z.art == Art::TextOhneNull || z.art == Art::BetragOhneNull;
        modFormulare::SetFormValue(formId, QString::fromUtf8(z.box), z.wert(k),
                                   betrag ? modFormulare::TypBetrag : modFormulare::TypText, ohneNull);
    }
}

QString Text(const vb::Variant& v)
{
    return vb::TextOf(v);
}

QString Getrimmt(const vb::Variant& v)
{
    return vb::TextOf(v).trimmed();
}

bool IstText(const vb::Variant& v, const char* text)
{
    const vb::Variant w = vb::ValueOf(v);
    if (w.isNull())
        return false;
    return vb::TextOf(w) == QString::fromUtf8(text);
}

bool IstTextEins(const vb::Variant& v)
{
    const vb::Variant w = vb::ValueOf(v);
    if (w.isNumber())
        return vb::CDbl(w) == 1.0;
    // Only the exact text "1" counts here; " 1" does not.
    return w.isString() && w.stringValue() == QLatin1String("1");
}

bool IstZahlEins(const vb::Variant& v)
{
    const vb::Variant w = vb::ValueOf(v);
    if (w.isNumber())
        return vb::CDbl(w) == 1.0;
    if (w.isString()) {
        const auto n = vb::ParseNumber(w.stringValue());
        return n && *n == 1.0;
    }
    return false;
}

bool IstWahr(const vb::Variant& v)
{
    const vb::Variant w = vb::ValueOf(v);
    if (w.isBoolean())
        return w.boolValue();
    if (w.isNumber())
        return vb::CDbl(w) != 0.0;
    if (w.isString()) {
        const auto n = vb::ParseNumber(w.stringValue());
        if (n)
            return *n != 0.0;
        // A text that is no number is decided by vb::IsTicked.
        return vb::IsTicked(w);
    }
    return false;
}

bool NichtLeer(const vb::Variant& v)
{
    const vb::Variant w = vb::ValueOf(v);
    return !vb::IsEmptyText(w) && !w.isNull();
}

QString Links(const QString& s, int n)
{
    return s.left(n);
}

QString Rechts(const QString& s, int n)
{
    return s.right(n);
}

vb::Variant Anschrift(const QString& erster, const QString& zweiter)
{
    // Blankness is tested on the trimmed part, but the part is joined as given: ("Hauptstr. 1", "
    // ") gives "Hauptstr. 1", and two blank parts give an Empty value.
    const bool mitErstem = !erster.trimmed().isEmpty();
    const bool mitZweitem = !zweiter.trimmed().isEmpty();
    if (mitErstem && mitZweitem)
        return erster + QStringLiteral(", ") + zweiter;
    if (mitErstem || mitZweitem)
        return mitErstem ? erster : zweiter;
    return {};
}

QString ZweiStellig(const vb::Variant& v)
{
    return modFormulare::PadRight(vb::TextOf(v), 2, QStringLiteral("0"));
}

double Differenz(const vb::Variant& a, const vb::Variant& b)
{
    // For a = "" and b = 5 the result is 0 − 5 = −5.
    return modFormulare::Variant2Double(modAusgabeTexte::EmptyToZero(a))
           - modFormulare::Variant2Double(modAusgabeTexte::EmptyToZero(b));
}

bool HatWert(const vb::Variant& v)
{
    return !vb::ValueOf(v).isEmpty();
}

}  // namespace formzeilen
