/*
 * Formats a failed command's error text and shows it as a critical box with one OK button through
 * prompt::Current(), titled with module and procedure.
 */
#include "modHandleError.h"

#include "Prompt.h"
#include "ScopeGuards.h"

namespace modHandleError {

QString FehlerText(const QString& strSource, int lngNumber, const QString& strDescription, const QString& strMessage)
{
    // With message "Speichern fehlgeschlagen", number 53 and source "modDaten" the text starts
    // with that message, a blank line, then "Fehlernummer:" a tab and "53".
    return strMessage + QStringLiteral("\n\nFehlernummer:\t") + QString::number(lngNumber) + QStringLiteral("\nQuelle:\t")
        + strSource + QStringLiteral("\n\nBeschreibung:\n") + strDescription;
}

void ShowErrorMessage(const QString& strSource, int lngNumber, const QString& strProcedure,
                      const QString& strDescription, const QString& strMessage, const QString& strModule)
{
    Bildschirm::SetMousePointer(Bildschirm::vbDefault);
    // Module "frmMain" and procedure "Drucken" give the title "Fehler in frmMain.Drucken".
    prompt::Current().MsgBox(FehlerText(strSource, lngNumber, strDescription, strMessage),
                             prompt::vbOKOnly | prompt::vbCritical,
                             QStringLiteral("Fehler in ") + strModule + QLatin1Char('.') + strProcedure);
}

}  // namespace modHandleError
