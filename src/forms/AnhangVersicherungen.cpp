// The section of insurance premiums, voluntary insurance and housing in the explanation appendix
// of E1 and L1: every entry with its amount and the sum of the listed amounts.

#include "Anhang.h"
#include "FillHelpers.h"
#include "FillRoutines.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace modFormulare {

namespace {

// One list of the voluntary insurances: kind, fund and amount, added to the block's sum.
void FreiwilligeVersicherungen(long id, WWCol& art, WWCol& kasse, WWCol& zahl, double& summe)
{
    // Writes one row per key in the order fill::Schluessel gives. The sum is passed by reference,
    // so two lists can add to the same total.
    for (const QString& key : fill::Schluessel(art)) {
        const vb::Variant k(key);
        AnhangZeile(id, 1,
                    {AnhangKuerzen(id, formzeilen::Text(art.item(k)), 4000), AnhangKuerzen(id, formzeilen::Text(kasse.item(k)), 2300),
                     AnhangBetrag(zahl.item(k))});
        summe += Variant2Double(zahl.item(k));
    }
}

}  // namespace

void AnhangVersicherungen(FormBuildKontext& k, long id)
{
    clsEingabefelder& ef = k.f;
    clsBerechnung& b = k.b;
    // The heading is padded with 11 spaces so that it sits toward the right of its cell.
    const QString betragKopf = QString(11, QLatin1Char(' ')) + QStringLiteral("Betrag");

    // The block appears only when the calculation's KZ455 is non-zero. The total printed below is
    // the sum of the listed rows, not KZ455 itself.
    if (b.KZ455() != 0) {
        double summe = 0;
        AnhangStilUeberschrift(id);
        AnhangNeueZeile(id);
        AnhangZeile(id, 1, {QStringLiteral("Versicherungsprämien und -beiträge:")});
        AnhangNeueZeile(id);
        AnhangStilKlein(id);
        AnhangTabulatoren(id, {4600, 0, 7000, 1, 8300, 1});
        AnhangZeile(id, 2, {QStringLiteral("Versicherung (Polizzen-Nr)"), QStringLiteral("Art d. Vers."), betragKopf});
        AnhangNeueZeile(id);
        for (const QString& key : fill::Schluessel(ef.VersAnst)) {
            const vb::Variant k(key);
            // Policy numbers are shown in brackets after the insurer, and the whole text is cut to
            // fit 4000.
            const QString name =
                formzeilen::Text(ef.VersAnst.item(k)) + QStringLiteral(" (") + formzeilen::Text(ef.VersPolizze.item(k)) + QLatin1Char(')');
            AnhangZeile(id, 1,
                        {AnhangKuerzen(id, name, 4000), AnhangKuerzen(id, formzeilen::Text(ef.VersArt.item(k)), 2300),
                         AnhangBetrag(ef.VersPraem.item(k))});
            summe += Variant2Double(ef.VersPraem.item(k));
        }
        // The higher-insurance row appears only when a fund name is entered, and only then does
        // its amount join the sum.
        if (!formzeilen::Text(ef.VersKasse).isEmpty()) {
            AnhangZeile(id, 1,
                        {AnhangKuerzen(id, formzeilen::Text(ef.VersKasse), 4000), QStringLiteral("Höherversicherung"),
                         AnhangBetrag(ef.VersHoeherV)});
            summe += Variant2Double(ef.VersHoeherV);
        }
        AnhangZeile(id, 1, {Ausgelassen, Ausgelassen, AnhangStrich});
        AnhangZeile(id, 2, {QStringLiteral("Summe [KZ455]:"), Ausgelassen, Ausgelassen, AnhangBetrag(summe)});
        AnhangNeueZeile(id);
        AnhangNeueZeile(id);
        AnhangNeueZeile(id);
    }

    // The KZ450 block lists both voluntary-insurance lists under one heading and one sum.
    if (b.KZ450() != 0) {
        double summe = 0;
        AnhangStilUeberschrift(id);
        AnhangNeueZeile(id);
        AnhangZeile(id, 1, {QStringLiteral("Freiwillige Weiterversicherung, Renten:")});
        AnhangNeueZeile(id);
        AnhangStilKlein(id);
        AnhangTabulatoren(id, {4600, 0, 7000, 1, 8300, 1});
        AnhangZeile(id, 2, {QStringLiteral("Art der Verpflichtung"), QStringLiteral("Kasse/Empfänger"), betragKopf});
        AnhangNeueZeile(id);
        // The second list is written before the first, and both add to the same summe.
        FreiwilligeVersicherungen(id, ef.FreiwVersArt2, ef.FreiwVersKasse2, ef.FreiwVersZahl2, summe);
        FreiwilligeVersicherungen(id, ef.FreiwVersArt, ef.FreiwVersKasse, ef.FreiwVersZahl, summe);
        AnhangZeile(id, 1, {Ausgelassen, Ausgelassen, AnhangStrich});
        AnhangZeile(id, 2, {QStringLiteral("Summe [KZ450]:"), Ausgelassen, Ausgelassen, AnhangBetrag(summe)});
        AnhangNeueZeile(id);
        AnhangNeueZeile(id);
    }

    // The KZ456 heading carries its own line breaks, so unlike the blocks above it needs no
    // separate new-line call.
    if (b.KZ456() != 0) {
        double summe = 0;
        AnhangStilUeberschrift(id);
        AnhangZeile(id, 1,
                    {QStringLiteral("\r\nBeiträge/Rückzahlung von Darlehen zur Schaffung/Sanierung von Wohnraum:\r\n\r\n")});
        AnhangStilKlein(id);
        AnhangTabulatoren(id, {4600, 0, 6400, 0, 7000, 1, 8300, 1});
        AnhangZeile(id, 2, {QStringLiteral("Unternehmer/Darlehensgeber"), QStringLiteral("Art"), Ausgelassen, betragKopf});
        AnhangNeueZeile(id);
        for (const QString& key : fill::Schluessel(ef.WohnrFirma)) {
            const vb::Variant k(key);
            AnhangZeile(id, 1,
                        {AnhangKuerzen(id, formzeilen::Text(ef.WohnrFirma.item(k)), 4000),
                         AnhangKuerzen(id, formzeilen::Text(ef.WohnrArt.item(k)), 2000), Ausgelassen,
                         AnhangBetrag(ef.WohnrZahl.item(k))});
            summe += Variant2Double(ef.WohnrZahl.item(k));
        }
        // Loan repayments name only the bank, so the kind cell and the spare cell are skipped.
        for (const QString& key : fill::Schluessel(ef.DWohnrBank)) {
            const vb::Variant k(key);
            AnhangZeile(id, 1,
                        {AnhangKuerzen(id, formzeilen::Text(ef.DWohnrBank.item(k)), 4000), Ausgelassen, Ausgelassen,
                         AnhangBetrag(ef.DWohnrRueckz.item(k))});
            summe += Variant2Double(ef.DWohnrRueckz.item(k));
        }
        AnhangZeile(id, 1, {Ausgelassen, Ausgelassen, Ausgelassen, AnhangStrich});
        AnhangZeile(id, 2, {QStringLiteral("Summe [KZ456]:"), Ausgelassen, Ausgelassen, Ausgelassen,
                            AnhangBetrag(summe) + QStringLiteral("\r\n")});
        AnhangNeueZeile(id);
        AnhangNeueZeile(id);
        AnhangNeueZeile(id);
    }
}

}  // namespace modFormulare
