// The forms window's commands around printing: the notice on page setup.

#include "Prompt.h"
#include "frmFormulare.h"
#include "modMandant.h"
#include "modPrinter.h"

// Shows the page-setup notice for forms; no page-setup dialog opens here, only one of two message
// boxes.
void frmFormulare::Mnu_SeiteEinrichten_Click()
{
    // Without a printer, only the no-printer text shows and the notice about page size is skipped.
    if (!modPrinter::Umgebung().DruckerVorhanden()) {
        prompt::Current().MsgBox(modPrinter::KeinDruckerText(), prompt::vbOKOnly, modMandant::ProgrammTitel());
        return;
    }
    prompt::Current().MsgBox(
        QStringLiteral("Um eine optimale Verarbeitung Ihres Formulars zu gewährleisten beachten Sie bitte, dass der "
                       "Ausdruck ohne Anpassung der Seitengröße erfolgen muss (Seiteneinstellungen im Drucken-Dialog) "
                       "und nach dem Ausdruck keine händischen Ergänzungen mehr vorgenommen werden dürfen. "),
        prompt::vbInformation, modMandant::ProgrammTitel());
}
