// The note on participations (annex E11) and the section of occupational-group flat rates in
// the explanation appendix of E1 and L1.

#include "Anhang.h"
#include "FillRoutines.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace modFormulare {

// Counts the participation rows of the given income type, where only "LF", "SA" and "GW" select a
// list, and then adds the rental participations. The note is written at most once per build,
// because the flag in the context stays set for later calls.
void NoteBeteiligungenE11(FormBuildKontext& k, long formId, const QString& incomeType)
{
    clsEingabefelder& ef = k.f;
    int anzahl = 0;
    if (incomeType == QLatin1String("LF"))
        anzahl = ef.EinkLfGeName.GetMaskKeys().Count();
    else if (incomeType == QLatin1String("SA"))
        anzahl = ef.EinkSaGeName.GetMaskKeys().Count();
    else if (incomeType == QLatin1String("GW"))
        anzahl = ef.EinkGwGeName.GetMaskKeys().Count();
    // Participations in rental income count for every type.
    anzahl += ef.EinkVvMitAdr.GetMaskKeys().Count();

    // The heading style is set even when no note follows, so the next section that sets no style
    // of its own writes in it.
    AnhangStilUeberschrift(formId);
    if (anzahl > 0 && !k.E11HinweisGeschrieben) {
        k.E11HinweisGeschrieben = true;
        AnhangZeile(formId, 1, {QStringLiteral("Einkünfte aus Beteiligungen: siehe Beilage E11")});
        AnhangNeueZeile(formId);
    }
}

void AnhangBerufsgruppe(FormBuildKontext& k, long formId)
{
    clsBerechnung& b = k.b;
    // With no flat rates the section is left out entirely, and the appendix format is not touched.
    const int anzahl = b.BerufPauschAnz();
    if (anzahl <= 0)
        return;
    AnhangStilUeberschrift(formId);
    AnhangNeueZeile(formId);
    AnhangZeile(formId, 1, {QStringLiteral("Angaben zur Geltendmachung einer Berufsgruppenpauschale:")});
    AnhangNeueZeile(formId);
    AnhangNeueZeile(formId);
    AnhangStilKlein(formId);
    AnhangTabulatoren(formId, {1500, 0, 7000, 1});
    AnhangZeile(formId, 2, {QStringLiteral("Kurzbez."), QStringLiteral("Zeitraum"), QStringLiteral("Kostenersätze")});
    AnhangNeueZeile(formId);
    AnhangStilKlein(formId);
    // Rows are numbered from 1 to the count. The calculation's accessors take the number as int16,
    // and GetPeriodText takes it as a plain int.
    for (int n = 1; n <= anzahl; ++n) {
        const auto nr = static_cast<std::int16_t>(n);
        AnhangZeile(formId, 1,
                    {b.BerufPauschKubez(nr), GetPeriodText(n), FormatAmountAligned(b.BerufPauschKostenErs(nr), false)});
    }
    AnhangNeueZeile(formId);
    AnhangNeueZeile(formId);
    AnhangNeueZeile(formId);
}

}  // namespace modFormulare
