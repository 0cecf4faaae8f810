#include "Anhang.h"

#include "AnhangDokument.h"
#include "Conversion.h"
#include "TextMessung.h"
#include "VbError.h"
#include "clsTaxFormsContent.h"
#include "modFormulare.h"

#include <QTextDocument>
#include <algorithm>
#include <cmath>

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

// Room kept before the next tab stop: the screen draws the font a little larger than it is
// measured here (its pixel size is rounded), and a cell that reaches the stop jumps past it.
constexpr double kSpaltenLuft = 150;

// A cell padded with blanks in front (an amount set right in its column) that reaches past the
// next tab stop pushes every cell behind it one column on: in the appendix font the padding is
// wider than the column, and the reimbursement of a burden stood under "Betrag". Such a cell
// gives up the fewest blanks in front that let it end before the next stop (all of them when
// none do).
//
// A measurement shapes the whole text, and an amount can be sixteen blanks too wide: giving up
// one blank at a time, measuring was half the build of the forms. The first blank's width tells
// how many must go; that count is checked by measuring it and the one before, and stepped from
// where a check disagrees. Measured with bench_fillforms (both builds in turns): the benchmark
// client's forms built in 18.6-20.5 ms one blank at a time, in 14.3-16.9 ms so.
QString InDieSpalte(const QString& zelle, double spalte, const Schrift& schrift)
{
    const TextMessung& messung = Textmessung();
    const double grenze = spalte - kSpaltenLuft;
    qsizetype blanks = 0;
    while (blanks < zelle.size() && zelle[blanks] == QLatin1Char(' '))
        ++blanks;
    if (blanks == 0)
        return zelle;
    const auto breite = [&](qsizetype weg) { return messung.BreiteTwips(schrift, zelle.sliced(weg)); };
    const double ganz = breite(0);
    if (ganz <= grenze)
        return zelle;
    if (blanks == 1)
        return zelle.sliced(1);
    const double ohneEinen = breite(1);
    if (ohneEinen <= grenze)
        return zelle.sliced(1);
    // Without all its blanks a cell ends where it ends: it gives them all up.
    const auto passt = [&](qsizetype weg) { return weg >= blanks || breite(weg) <= grenze; };
    const double blank = ganz - ohneEinen;
    const double mehr = blank > 0 ? std::ceil((ohneEinen - grenze) / blank) : 1;
    qsizetype weg =
        mehr >= static_cast<double>(blanks - 1) ? blanks : std::max<qsizetype>(2, 1 + static_cast<qsizetype>(mehr));
    if (passt(weg)) {
        while (weg > 2 && passt(weg - 1))
            --weg;
    } else {
        do
            ++weg;
        while (!passt(weg));
    }
    return zelle.sliced(weg);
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
    QTextDocument& doc = form.RTF();
    anhang::Zeichen z = anhang::AktuellesZeichen(doc);
    z.fett = stil == 2;
    const QList<double> tabs = anhang::Tabulatoren(doc);
    const Schrift schrift{z.schrift, z.punkt, z.fett, z.kursiv};
    QString zeile;
    // Cell i (from 1) starts at tab stop i - 1; one with a cell behind it ends before stop i.
    const qsizetype anzahl = static_cast<qsizetype>(zellen.size());
    qsizetype i = 0;
    for (const AnhangZelle& zelle : zellen) {
        if (i > 0)
            zeile += QLatin1Char('\t');
        if (zelle) {
            QString text = vb::CStr(vb::ValueOf(*zelle));
            if (i > 0 && i < tabs.size() && i + 1 < anzahl)
                text = InDieSpalte(text, tabs[i] - tabs[i - 1], schrift);
            zeile += text;
        }
        ++i;
    }
    zeile += QStringLiteral("\r\n");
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
