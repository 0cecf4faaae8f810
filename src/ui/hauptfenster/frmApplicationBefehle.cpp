// The commands that check the client, compute its assessment and show the result: "&Prüfen",
// "S&teuererklärung anzeigen", "B&erechnung anzeigen" and "&Berechnung drucken". Each command
// that computes works on a new engine, so no result of an earlier run survives into its run.

#include "CheckDriver.h"
#include "FillTaxForms.h"
#include "MaskData.h"
#include "MaskTree.h"
#include "Prompt.h"
#include "ScopeGuards.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "frmApplication.h"
#include "frmBerechnung.h"
#include "frmFormulare.h"
#include "modDaten.h"
#include "modMaskeFenster.h"


void frmApplication::Mnu_Pruefen_Click()
{
    modMaske::AktualisiereStatusleiste(false);
    // With nothing found the check says so in the words of the message level.
    modPlausible::Check_Plausible_All(true, true);
}

void frmApplication::Mnu_SteuererklaerungAnzeigen_Click()
{
    clsWaitCursor warten;
    warten.Show();
    if (!modPlausible::Check_Plausible_All(true, false))
        return;
    modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder()).BerechnungHauptebene();
    // Forms built on partial content are never shown: the build has said what stopped it.
    if (const modFormulare::FormBuildErgebnis e = modFormulare::FillTaxForms(); !e.Erfolg) {
        vb::MsgBox(e.Meldung(), prompt::vbOKOnly | prompt::vbExclamation);
        return;
    }
    frmFormulare::Zeige(this);
}

void frmApplication::Mnu_BerechnungAnzeigen_Click()
{
    clsWaitCursor warten;
    warten.Show();
    // The run comes before the check and stays when the check stops the command.
    modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder()).BerechnungHauptebene();
    if (!modPlausible::Check_Plausible_All(true, false))
        return;
    AskFavourableCapitalTaxation();
    modMaske::AktualisiereStatusleiste(false);
    frmBerechnung fenster(modDaten::Berechnung.get(), this);
    fenster.SetzeHauptbaum([] { return modDaten::MaskenBaum().SelectedKey(); },
                           [this] {
                               const QString key = modDaten::MaskenBaum().SelectedKey();
                               if (!key.isEmpty())
                                   trvTree_NodeClick(key);
                           });
    fenster.exec();
}

void frmApplication::Mnu_BerechnungDrucken_Click()
{
    clsWaitCursor warten;
    warten.Show();
    clsLockWindowUpd sperre;
    sperre.Form(this);
    // No check and no question: the run chooses the capital-income variant itself.
    modDaten::NeueBerechnung(modDaten::AktuelleEingabefelder());
    modMaske::AktualisiereStatusleiste(false);
    frmBerechnung fenster(modDaten::Berechnung.get(), this);
    fenster.Drucken();
}

void frmApplication::AskFavourableCapitalTaxation()
{
    clsBerechnung& b = *modDaten::Berechnung;
    if (!b.bolWarnungKapEKGuenstigkeit)
        return;
    if (b.bolKapEKTarifDefault) {
        const int antwort = vb::MsgBox(QStringLiteral("Soll der Quandor die günstigere Berechnung (Endbesteuerung bzw zu "
                                                      "festen Sätzen) durchführen?"),
                                       prompt::vbYesNo);
        b.strOptKapEKBerechnung = antwort == prompt::vbYes ? QStringLiteral("End") : QStringLiteral("Tarif");
    } else {
        const int antwort = vb::MsgBox(
            QStringLiteral("Nach Ihren Eingaben würde eine Regelbesteuerung für Kapitaleinkünfte und Substanzgewinne "
                           "aus Kapitalanlagen günstiger sein als die Besteuerung mit dem besonderen Steuersatz von 25%. "
                           "Die Regelbesteuerung muss auf der Maske 'Einkünfte' indiziert werden. Sie setzt allerdings "
                           "voraus, dass Sie auch sämtliche durch den KESt-Abzug endbesteuerungsfähige betriebliche und "
                           "private Kapitalerträge (Dividenden auf Inlandsdepot, GmbH-Ausschüttungen, Spar- und & "
                           "Wertpapierzinsen uä) und Substanzgewinne (Gewinne aus Verkauf privater Aktien oder "
                           "Investmentanteile) deklarieren. Wenn Sie eine Vergleichsrechnung wünschen, machen Sie alle "
                           "diese Eingaben nachdem Sie das Kästchen 'Regelbesteuerung nach § 27a Abs. 5' auf der Maske "
                           "Einkünfte aktiviert haben. Sollte die Endbesteuerungsvariante letztlich günstiger sein, "
                           "brauchen Sie nur das Kästchen wieder zu deaktivieren."),
            prompt::vbYesNo);
        b.strOptKapEKBerechnung = antwort == prompt::vbYes ? QStringLiteral("Tarif") : QStringLiteral("End");
    }
    b.BerechnungHauptebene();
}
