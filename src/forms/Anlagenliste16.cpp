// Form 16's list of premium-eligible assets: the assets of the four registers acquired in the
// tax year, in the rows of the form or, for more than ten, in its explanation appendix.

#include "Anhang.h"
#include "FillHelpers.h"
#include "FillRoutines.h"
#include "FormTextHelpers.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"
#include "modMain.h"

namespace modFormulare {

namespace {

constexpr long kE108e = 16;
constexpr int kZeilenImFormular = 10;

// Reads a field of the register by name ("ZZZ_" + code + field) with the asset's key. The
// registers "LF", "SA" and "GW" have no premium flag and no supplier: those reads are logged
// with their tag and read as empty.
vb::Variant Lies(FormBuildKontext& k, const Anlagenregister& r, const char* feld, const QString& key, const QString& routine, int schritt)
{
    const vb::Variant schluessel(key);
    return modMain::MyCallByName(&k.f,
                                 QStringLiteral("ZZZ_") + QLatin1String(r.code) + QLatin1String(feld), 2,
                                 routine + QLatin1Char(' ') + QString::number(schritt), &schluessel);
}

bool Gelistet(FormBuildKontext& k, const Anlagenregister& r, const QString& key, const QString& routine)
{
    const vb::Variant datum = Lies(k, r, "Anschaffungsdatum", key, routine, 1);
    const vb::Variant praemie = Lies(k, r, "IZP", key, routine, 2);
    return AnlageGelistet(datum, praemie, Ausgeschlossen(k.f, r, key), k.b.SteuerJahr, routine);
}

QString Bezeichnung(FormBuildKontext& k, const Anlagenregister& r, const QString& key, const QString& routine)
{
    return formzeilen::Text(Lies(k, r, "Wirtschaftsgut", key, routine, 4)) + QStringLiteral(", ") +
           formzeilen::Text(Lies(k, r, "Lieferant", key, routine, 5));
}

}  // namespace

void WriteLnvWG(FormBuildKontext& k)
{
    clsEingabefelder& ef = k.f;
    const QString routine = QStringLiteral("WriteLnvWG");
    int zeile = 0;
    for (const Anlagenregister& r : kAnlagenregister) {
        for (const QString& key : fill::Schluessel((ef.*r.bezeichnung))) {
            if (!Gelistet(k, r, key, routine))
                continue;
            ++zeile;
            const QString n = QString::number(zeile);
            fill::Text(kE108e, QStringLiteral("WGDatum") + n, Lies(k, r, "Anschaffungsdatum", key, routine, 3));
            fill::Text(kE108e, QStringLiteral("WGBezeichnung") + n, Bezeichnung(k, r, key, routine));
            fill::Text(kE108e, QStringLiteral("WGKosten") + n, Lies(k, r, "Anschaffungskosten", key, routine, 6));
        }
    }
}

void AnhangIZP(FormBuildKontext& k, const QString& formIdText, const QString& incomeType, double* summe)
{
    const Anlagenregister* r = FindeAnlagenregister(incomeType);
    if (r == nullptr)
        return;
    clsEingabefelder& ef = k.f;
    const clsKeys keys = (ef.*r->bezeichnung).GetMaskKeys();
    if (keys.Count() == 0)
        return;
    const long id = formIdText.toLong();
    const QString routine = QStringLiteral("AnhangIZP");
    AnhangTabulatoren(id, {1800, 0, 7000, 1, 8300, 1});
    AnhangStilKlein(id);
    for (const QString& key : keys.Items()) {
        if (!Gelistet(k, *r, key, routine))
            continue;
        const vb::Variant kosten = Lies(k, *r, "Anschaffungskosten", key, routine, 6);
        AnhangZeile(id, 1,
                    {AnhangKuerzen(id, formzeilen::Text(Lies(k, *r, "Anschaffungsdatum", key, routine, 3)), 2000),
                     AnhangKuerzen(id, Bezeichnung(k, *r, key, routine), 4800), FormatAmountAligned(kosten, false)});
        if (summe != nullptr)
            *summe += Variant2Double(kosten);
    }
}

void FillAnlagenliste16(FormBuildKontext& k)
{
    if (CountEntries(k) <= kZeilenImFormular) {
        WriteLnvWG(k);
        return;
    }
    fill::Text(kE108e, QStringLiteral("WGBezeichnung1"), QStringLiteral("Siehe Erläuterungen"));
    // The list stands under the appendix's title, which ends without a line break.
    AnhangNeueZeile(kE108e);
    AnhangNeueZeile(kE108e);
    AnhangStilKlein(kE108e);
    AnhangTabulatoren(kE108e, {1800, 0, 7000, 1, 8300, 1});
    AnhangZeile(kE108e, 2,
                {QStringLiteral("Ansch.Datum"), QStringLiteral("Bezeichnung, Lieferant"),
                 QStringLiteral("Betrag")});
    AnhangNeueZeile(kE108e);
    double summe = 0;
    for (const Anlagenregister& r : kAnlagenregister)
        AnhangIZP(k, QString::number(kE108e), QLatin1String(r.code), &summe);
    AnhangZeile(kE108e, 1, {Ausgelassen, Ausgelassen, QStringLiteral("____________")});
    AnhangZeile(kE108e, 2, {QStringLiteral("Summe:"), Ausgelassen, Ausgelassen, FormatAmountAligned(summe, false)});
}

}  // namespace modFormulare
