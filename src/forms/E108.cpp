// E108c (form 15), the research, education and apprenticeship premiums, filled only when a
// premium is entered; E108e (form 16), whose premium the program does not compute: its head and
// the taxpayer's name line only.

#include "Anhang.h"
#include "FillRoutines.h"
#include "FormBloecke.h"
#include "FormSektionen.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace formsektionen {

using namespace formzeilen;

namespace {

constexpr long kE108c = 15;
constexpr long kE108e = 16;

// "Name, Titel Vorname" with a title; "Name Vorname" trimmed without one.
QString Namenszeile(Kontext& k)
{
    const QString titel = Getrimmt(k.f.TitelStpfl);
    if (!titel.isEmpty())
        return Getrimmt(k.f.Namestpfl) + QStringLiteral(", ") + titel + QLatin1Char(' ') + Text(k.f.Vornamestpfl);
    return (Text(k.f.Namestpfl) + QLatin1Char(' ') + Text(k.f.Vornamestpfl)).trimmed();
}

// An entered 0 counts as a premium: the test is against the empty text.
bool PraemieErfasst(Kontext& k)
{
    return NichtLeer(k.f.KZ749) || NichtLeer(k.f.KZ750) || NichtLeer(k.f.KZ751) || NichtLeer(k.f.pa);
}

const Zeile kE108cZeilen[] = {
    FZ("Bilanzstichtag", modFormulare::DateDDMMYYYY(k.f.E108cBilanzstichtag), Text),
    FZ_SCHRITT(formbloecke::Finanzamt(k, formId); formbloecke::SteuernummerSeite(k, formId, 1);
               formbloecke::Referat(k, formId)),
    FZ("MandantName", Namenszeile(k), Text),
    FZ("Jahr", static_cast<int>(k.b.SteuerJahr), Text),
    FZ_X("Forschungspraemie", NichtLeer(k.f.KZ749)),
    FZ_X("Bildungspraemie", NichtLeer(k.f.KZ750)),
    FZ_X("Lehrlingsausbildungspraemie", NichtLeer(k.f.KZ751)),
    FZ_X("ForschungspraemieAuftrag", NichtLeer(k.f.pa)),
    FZ_FELD("KZ749", KZ749, BetragOhneNull),
    FZ_FELD("KZ750", KZ750, BetragOhneNull),
    FZ_FELD("KZ751", KZ751, BetragOhneNull),
    FZ_FELD("PA", pa, BetragOhneNull),
    FZ_SCHRITT(formbloecke::Berater1(k, formId); formbloecke::Datum(k, formId, "DatumUnterschrift")),
};

const Zeile kE108eZeilen[] = {
    FZ_SCHRITT(modFormulare::AnhangTitel(
        formId, QStringLiteral("Erläuterung zur Erklärung E108e (Investitionszuwachsprämie) für %1").arg(k.b.SteuerJahr))),
    FZ_SCHRITT(formbloecke::Finanzamt(k, formId); formbloecke::SteuernummerSeite(k, formId, 1);
               formbloecke::Referat(k, formId)),
    FZ("MandantName", Namenszeile(k), Text),
};

}  // namespace

void E108c(Kontext& k)
{
    // Its appendix gets the title style and nothing more.
    modFormulare::AnhangStilTitel(kE108c);
    if (PraemieErfasst(k))
        Schreibe(k, kE108c, kE108cZeilen);
}

void E108e(Kontext& k)
{
    Schreibe(k, kE108e, kE108eZeilen);
}

}  // namespace formsektionen
