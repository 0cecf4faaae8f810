#include "Beenden.h"

#include "Argumente.h"
#include "Prompt.h"
#include "modDaten.h"
#include "modMandant.h"

#include <QDir>
#include <QProcess>

namespace modUpdate {

void UpdateBeimBeenden(const QString& programmordner)
{
    const QDir ordner(programmordner);
    // With no waiting package the user is not asked at all; a declined question also leaves the
    // package where it is.
    if (updater::WartendePakete(ordner.filePath(QStringLiteral("Updates/ToDo"))).isEmpty())
        return;
    if (vb::MsgBox(QStringLiteral("Ein neues Update steht zur Installation bereit.\n\nMöchten Sie dieses Update jetzt "
                                  "installieren?"),
                   prompt::vbYesNo | prompt::vbQuestion, modMandant::ProgrammTitel()) != prompt::vbYes)
        return;
    const QString starter = ordner.filePath(QStringLiteral("Update"));
    const QString argument = updater::StarterArgument(ordner.filePath(QStringLiteral("Pelnor15")));
    // An argument list, no shell: the path may hold blanks.
    if (!QProcess::startDetached(starter, {argument}, programmordner)) {
        // Nothing is removed on failure, so the package is found again and offered at the next
        // close.
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in frmApplication.Form_Unload: cannot start ") + starter);
        vb::MsgBox(QStringLiteral("Der Update-Manager konnte nicht gestartet werden. Das Update wird beim nächsten "
                                  "Beenden erneut angeboten."),
                   prompt::vbOKOnly | prompt::vbExclamation, modMandant::ProgrammTitel());
    }
}

}  // namespace modUpdate
