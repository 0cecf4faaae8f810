// The section of extraordinary burdens in the explanation appendix of E1 and L1: those with a
// deductible, each with expense, reimbursement and remainder, then the disaster damages.

#include "Anhang.h"
#include "FillHelpers.h"
#include "FillRoutines.h"
#include "clsEingabefelder.h"
#include "modAusgabeTexte.h"
#include "modFormulare.h"

namespace modFormulare {

// The two sections are independent: either, both or neither may be written, each only when it has
// content.
void AnhangAussergBelastungen(FormBuildKontext& k, const QString& formIdText)
{
    clsEingabefelder& ef = k.f;
    const long id = formIdText.toLong();

    const clsKeys keys = ef.ArtDerBelastung.GetMaskKeys();
    if (keys.Count() > 0) {
        double summe = 0;
        AnhangStilUeberschrift(id);
        AnhangZeile(id, 1, {QStringLiteral("\r\nAußergewöhnliche Belastungen mit Selbstbehalt:")});
        AnhangNeueZeile(id);
        AnhangStilKlein(id);
        // Positions 4600, 5800, 7000 and 8300 twips; the second value of each pair has no effect.
        AnhangTabulatoren(id, {4600, 1, 5800, 1, 7000, 1, 8300, 1});
        AnhangZeile(id, 2, {QStringLiteral("Beschreibung (Art)"), QStringLiteral("Aufwendung"),
                            QString(9, QLatin1Char(' ')) + QStringLiteral("Ersatz"),
                            QString(8, QLatin1Char(' ')) + QStringLiteral("Betrag")});
        AnhangNeueZeile(id);
        for (const QString& key : keys.Items()) {
            // Inside the loop k is the burden's key as a Variant, not the build context, which is
            // why the fields are reached through ef.
            const vb::Variant k(key);
            const QString text = formzeilen::Text(ef.AgBelArtDBel.item(k)) + QStringLiteral(" (") +
                                 formzeilen::Text(ef.ArtDerBelastung.item(k)) + QLatin1Char(')');
            const vb::Variant rest = ef.AgBelAufw.item(k);
            // The first entry is measured bold: the bold heading line left the format bold, and
            // the blank line after it restored that.
            AnhangZeile(id, 1,
                        {AnhangKuerzen(id, text, 3500), AnhangBetrag(ef.AgBelErs.item(k)), AnhangBetrag(ef.AgBelErErs.item(k)),
                         AnhangBetrag(rest)});
            // The total adds the value shown in the last column of each line.
            summe += Variant2Double(rest);
        }
        // The three omitted cells write only their tabs, so the rule starts at the fourth column
        // (stop 7000).
        AnhangZeile(id, 1, {Ausgelassen, Ausgelassen, Ausgelassen, AnhangStrich + QStringLiteral("\r\n")});
        // Four omitted cells place the sum at stop 8300.
        AnhangZeile(id, 2, {QStringLiteral("Summe :"), Ausgelassen, Ausgelassen, Ausgelassen,
                            AnhangBetrag(summe) + QStringLiteral("\r\n")});
        AnhangNeueZeile(id);
    }

    // An empty field reads as 0, so the section appears only for a non-zero amount.
    const vb::Variant katastrophe = modAusgabeTexte::EmptyToZero(ef.KatastropheH);
    if (Variant2Double(katastrophe) != 0) {
        AnhangStilUeberschrift(id);
        AnhangZeile(id, 1, {QStringLiteral("\r\nAußergewöhnliche Belastungen ohne Selbstbehalt:")});
        AnhangNeueZeile(id);
        AnhangStilKlein(id);
        AnhangTabulatoren(id, {7000, 1, 8300, 1});
        AnhangZeile(id, 2, {QStringLiteral("Beschreibung (Art)"), QString(8, QLatin1Char(' ')) + QStringLiteral("Betrag")});
        AnhangZeile(id, 1, {QStringLiteral("Katastrophenschäden"), AnhangBetrag(ef.KatastropheH)});
        AnhangZeile(id, 1, {Ausgelassen, AnhangStrich + QStringLiteral("\r\n")});
        AnhangZeile(id, 2, {QStringLiteral("Summe :"), Ausgelassen, AnhangBetrag(ef.KatastropheH) + QStringLiteral("\r\n")});
        AnhangNeueZeile(id);
    }
}

}  // namespace modFormulare
