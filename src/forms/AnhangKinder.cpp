// The appendix sections of the children annex: the children with maintenance abroad, and the
// burdens of children with a disability or in training away from home, when the annex has no
// room for them.

#include "Anhang.h"
#include "FillHelpers.h"
#include "FillRoutines.h"
#include "Kinderlisten.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace modFormulare {

// Does nothing when no child has maintenance abroad. Otherwise it writes one row per child and
// closes with the calculation's KZ753 amount.
void AnhangUnterhaltAusland(FormBuildKontext& k, const QString& formIdText)
{
    const clsKeys liste = KinderMitUnterhaltImAusland(k.f);
    if (liste.Count() == 0)
        return;
    clsEingabefelder& ef = k.f;
    const long id = formIdText.toLong();

    AnhangStilUeberschrift(id);
    AnhangZeile(id, 1, {QStringLiteral("\r\nUnterhaltszahlungen für im Ausland lebende Kinder:")});
    AnhangNeueZeile(id);
    AnhangStilKlein(id);
    AnhangTabulatoren(id, {3000, 0, 4600, 0, 5800, 0, 7000, 1, 8300, 1});
    AnhangZeile(id, 2, {QStringLiteral("Name"), QStringLiteral("SV-Nr"), QStringLiteral("Geb.-Datum"),
                        QStringLiteral("Monate"), QStringLiteral("      Betrag")});
    AnhangNeueZeile(id);
    for (const QString& key : liste.Items()) {
        // This k shadows the build context for the body of the loop only, so k.b after the loop
        // still means the context.
        const vb::Variant k(key);
        AnhangStilKlein(id);
        // Four cells: the rows carry no months, so the amount stands in the months' column.
        AnhangZeile(id, 1,
                    {AnhangKuerzen(id, formzeilen::Text(ef.NameKind.item(k)), 3000), ef.KindVersNr.item(k),
                     ef.GebJahrKind.item(k), AnhangBetrag(ef.UnterhaltsleistgBetrag.item(k))});
    }
    AnhangStilKleinFett(id);
    AnhangZeile(id, 1, {Ausgelassen, Ausgelassen, Ausgelassen, Ausgelassen, AnhangStrich});
    // The total shown is the calculation's KZ753, not a sum of the amounts listed above.
    AnhangZeile(id, 2, {QStringLiteral("Zu berücksichtigende Unterhaltsleistungen [KZ753]:"), Ausgelassen, Ausgelassen,
                        AnhangBetrag(k.b.KZ753())});
    AnhangNeueZeile(id);
}

// Writes a block for each child with a burden: its name in bold, a fixed set of labelled rows, and
// the costs that count.
void AnhangKinder(FormBuildKontext& k, const QString& formIdText)
{
    const clsKeys liste = KinderMitBelastung(k.f);
    if (liste.Count() == 0)
        return;
    clsEingabefelder& ef = k.f;
    const long id = formIdText.toLong();

    AnhangStilUeberschrift(id);
    AnhangZeile(id, 1, {QStringLiteral("\r\nAußergewöhnliche Belastungen bei Kindern:")});
    AnhangNeueZeile(id);
    AnhangStilKlein(id);
    AnhangTabulatoren(id, {5200, 1, 6400, 1, 7600, 1, 9000, 1});
    for (const QString& key : liste.Items()) {
        const vb::Variant k(key);
        // Reads the given field's text for the current child.
        const auto t = [&k](WWCol& feld) { return formzeilen::Text(feld.item(k)); };
        AnhangStilKleinFett(id);
        AnhangZeile(id, 1, {ef.NameKind.item(k)});
        AnhangNeueZeile(id);
        AnhangStilKlein(id);
        // Every label is printed for every child, even when its field is empty. Empty ranges then
        // show as just " - ".
        const std::pair<const char*, QString> zeilen[] = {
            {"SV-Nr Geb-Datum", t(ef.KindVersNr) + QLatin1Char(' ') + t(ef.GebJahrKind)},
            {"Kostentragung in %", t(ef.KindKostentragungProz) + QLatin1Char('%')},
            {"Auswärtige Berufsausbildung von - bis", t(ef.AusbKinVom) + QStringLiteral(" - ") + t(ef.AusbKinBis)},
            {"Berufsausbildung  Ort (PLZ)", t(ef.AusbKinOrt)},
            {"Grad der Behinderung", t(ef.AgBelKiGrad) + QStringLiteral(" %")},
            {"Nummer des Behindertenpasses", t(ef.AgBelKiPassNr)},
            {"Freibetrag wegen Diätverpflegung wegen", t(ef.AgBelKiDiaet)},
            {"Erhöhte Familienbeihilfe von - bis", t(ef.AgBelKieFB) + QStringLiteral(" - ") + t(ef.AgBelKieFBBis)},
            {"Pflegebedingte Geldleistung in Höhe von", AnhangBetrag(ef.AgBelKiPflGH.item(k))},
            {"für den Zeitraum von - bis", t(ef.AgBelKiPflG) + QStringLiteral(" - ") + t(ef.AgBelKiPFlgBis)},
            // "Schuldgeld" as the appendix has always printed it.
            {"Schuldgeld", AnhangBetrag(ef.AgBelKiSchul.item(k))},
            {"Hilfsmittel und Heilbehandlungen", AnhangBetrag(ef.AgBelKiRoll.item(k))},
            {"abzgl Kostenersätze", AnhangBetrag(ef.AgBelKiErs.item(k))},
            {"Kosten statt (Pausch)Beträge", AnhangBetrag(ef.AgBelKiKost.item(k))},
            {"Abzüglich Geldleistungen", AnhangBetrag(ef.AgBelKiGeld.item(k))},
        };
        // Each pair becomes a two-cell row, label and value.
        for (const auto& [label, wert] : zeilen)
            AnhangZeile(id, 1, {QString::fromUtf8(label), wert});
        // Cost = school fees + aids − refunds + costs instead of flat amounts − money benefits.
        // For example, 1000 + 500 − 200 + 0 − 100 = 1200.
        const double kosten = Variant2Double(ef.AgBelKiSchul.item(k)) + Variant2Double(ef.AgBelKiRoll.item(k)) -
                              Variant2Double(ef.AgBelKiErs.item(k)) + Variant2Double(ef.AgBelKiKost.item(k)) -
                              Variant2Double(ef.AgBelKiGeld.item(k));
        AnhangStilKleinFett(id);
        AnhangZeile(id, 1, {Ausgelassen, AnhangStrich});
        // The result stands in the fifth cell, after three skipped ones.
        AnhangZeile(id, 1, {QStringLiteral("Zu berücksichtigende Kosten:"), Ausgelassen, Ausgelassen, Ausgelassen,
                            AnhangBetrag(kosten)});
        AnhangNeueZeile(id);
    }
}

}  // namespace modFormulare
