#include "Anhang.h"

#include "AnhangDokument.h"
#include "Conversion.h"
#include "TextMessung.h"
#include "VbError.h"
#include "clsTaxFormsContent.h"
#include "modFormulare.h"

#include <QTextDocument>

namespace modFormulare {

namespace {

clsTaxFormSpecific& Formular(long formId)
{
    clsTaxFormSpecific* form =
        modDaten::AktuellerTaxFormsContent().GetSpecificFormObject(FormNoOf(formId), InstanceNoOf(formId));
    if (form == nullptr)
        vb::Raise(91);
    return *form;
}

QTextDocument& Dokument(long formId)
{
    return Formular(formId).RTF();
}

void Stil(long formId, bool fett, double punkt, double einzug)
{
    QTextDocument& doc = Dokument(formId);
    anhang::Zeichen z = anhang::AktuellesZeichen(doc);
    z.fett = fett;
    z.punkt = punkt;
    anhang::SetzeZeichen(doc, z);
    anhang::SetzeEinzug(doc, einzug);
}

}  // namespace

void AnhangZeile(long formId, int stil, std::initializer_list<AnhangZelle> zellen)
{
    clsTaxFormSpecific& form = Formular(formId);
    form.UseAnhang = true;
    QString zeile;
    bool erste = true;
    for (const AnhangZelle& zelle : zellen) {
        if (!erste)
            zeile += QLatin1Char('\t');
        erste = false;
        if (zelle)
            zeile += vb::CStr(vb::ValueOf(*zelle));
    }
    zeile += QStringLiteral("\r\n");
    QTextDocument& doc = form.RTF();
    anhang::Zeichen z = anhang::AktuellesZeichen(doc);
    z.fett = stil == 2;
    anhang::SetzeZeichen(doc, z);
    anhang::Einfuegen(doc, zeile);
}

void AnhangNeueZeile(long formId)
{
    AnhangAnfuegen(formId, QStringLiteral("\r\n"));
}

void AnhangAnfuegen(long formId, const QString& text)
{
    QTextDocument& doc = Dokument(formId);
    const anhang::Zeichen vorher = anhang::AktuellesZeichen(doc);
    const QList<double> tabs = anhang::Tabulatoren(doc);
    anhang::Einfuegen(doc, text);
    // Indent and italic flag are not restored: what the style set before stays as it is.
    anhang::Zeichen z = anhang::AktuellesZeichen(doc);
    z.fett = vorher.fett;
    z.punkt = vorher.punkt;
    z.schrift = vorher.schrift;
    anhang::SetzeZeichen(doc, z);
    anhang::SetzeTabulatoren(doc, tabs);
}

void AnhangText(long formId, const QString& text)
{
    anhang::Einfuegen(Dokument(formId), text);
}

void AnhangStilTitel(long formId)
{
    Stil(formId, true, 14, 0);
}

void AnhangStilUeberschrift(long formId)
{
    Stil(formId, true, 10, 0);
}

void AnhangStilText(long formId)
{
    Stil(formId, false, 10, 500);
}

void AnhangStilKlein(long formId)
{
    Stil(formId, false, 8, 500);
}

void AnhangStilKleinFett(long formId)
{
    Stil(formId, true, 8, 500);
}

void AnhangTabulatoren(long formId, std::initializer_list<double> paare)
{
    QList<double> positionen;
    const auto* p = paare.begin();
    for (std::size_t i = 0; i + 1 < paare.size(); i += 2)
        positionen.append(p[i]);
    anhang::SetzeTabulatoren(Dokument(formId), positionen);
}

QString AnhangBetrag(const vb::Variant& v)
{
    return FormatAmountAligned(v, false);
}

QString AnhangKuerzen(long formId, const QString& text, long breite)
{
    // Measured in the format current now: right after bold column headings that is bold,
    // although the entry line is then written regular.
    try {
        const anhang::Zeichen z = anhang::AktuellesZeichen(Dokument(formId));
        return FitTextToWidth(z.schrift, z.punkt, z.fett, z.kursiv, text, breite);
    } catch (const vb::VbError&) {
        return text;
    }
}

}  // namespace modFormulare
