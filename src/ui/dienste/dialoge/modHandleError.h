#pragma once
// The error box of a command that failed in a way the user must hear of: the command's own
// message, then the error's number, source and description, titled with the module and the
// procedure. The forms window's PDF command and the update check and its download use it.

#include <QString>

namespace modHandleError {

// The text of the box: strMessage, a blank line, "Fehlernummer:", "Quelle:", a blank line and
// "Beschreibung:" with the description below.
QString FehlerText(const QString& strSource, int lngNumber, const QString& strDescription, const QString& strMessage);

// Sets the normal mouse pointer (a command that fails may have left the hourglass), then shows a
// critical box with an OK button, titled "Fehler in " & strModule & "." & strProcedure.
void ShowErrorMessage(const QString& strSource, int lngNumber, const QString& strProcedure,
                      const QString& strDescription, const QString& strMessage, const QString& strModule);

}  // namespace modHandleError
