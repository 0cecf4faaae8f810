/*
 * Runs the update starter. It parses its one argument, then stops with a message when no package
 * waits or the program's instance lock stays held past the wait. Otherwise it hands over to the
 * frmUpdates dialog. Neustarten starts the program again, detached.
 */
#include "Starter.h"

#include "Argumente.h"
#include "Instanzsperre.h"
#include "Prompt.h"
#include "frmUpdates.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace updater {

bool Neustarten(const QString& programmPfad, const QDateTime& jetzt)
{
    // One argument: a dash followed by the current date and time in the form dd.MM.yyyy hh:mm:ss.
    const QString argument = QStringLiteral("-") + jetzt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    // Detached, so the program outlives the starter. It runs with its own folder as the working
    // directory.
    if (QProcess::startDetached(programmPfad, {argument}, QFileInfo(programmPfad).absolutePath()))
        return true;
    vb::MsgBox(QStringLiteral("Der Pellinor konnte nicht wieder gestartet werden.\n\nBitte starten Sie ihn selbst: ") +
                   programmPfad,
               prompt::vbOKOnly | prompt::vbExclamation, QStringLiteral("Update"));
    return false;
}

int StarterMain(const QStringList& argumente, const QString& starterOrdner, const QByteArray& schluessel,
                std::chrono::milliseconds wartezeit)
{
    // The separate arguments are joined with blanks back into one string for ZerlegeArgument. A
    // string it cannot parse ends the starter with exit code 1.
    const std::optional<Argumente> a = ZerlegeArgument(argumente.join(QLatin1Char(' ')));
    if (!a) {
        vb::MsgBox(QStringLiteral("Fehler beim Starten des Update-Managers.\n\nBitte starten Sie die \"Update.exe\" "
                                  "nicht vom Explorer aus."),
                   prompt::vbOKOnly | prompt::vbCritical, QStringLiteral("Update"));
        return 1;
    }
    // Plain concatenation, as the argument names the folder relative to the starter's.
    const QString updateOrdner = QDir::cleanPath(starterOrdner + a->UpdateFolder);
    // With nothing waiting, the starter exits with 0 and never waits for the program.
    if (WartendePakete(updateOrdner).isEmpty()) {
        vb::MsgBox(QStringLiteral("Es sind keine Updates zur Installation bereit."),
                   prompt::vbOKOnly | prompt::vbInformation, QStringLiteral("Update"));
        return 0;
    }
    // The program may still be closing; a folder it runs from is never replaced.
    if (!WartenBisFrei(InstanzSperrePfad(QFileInfo(a->ProgramPath).fileName()), wartezeit)) {
        vb::MsgBox(QStringLiteral("Der Pellinor läuft noch. Bitte beenden Sie ihn; das Update wird beim nächsten "
                                  "Beenden wieder angeboten."),
                   prompt::vbOKOnly | prompt::vbExclamation, QStringLiteral("Update"));
        return 1;
    }
    // exec blocks until the window closes. The exit code is 0 whatever the installs did.
    frmUpdates fenster(a->ProgramPath, starterOrdner, updateOrdner, schluessel);
    fenster.exec();
    return 0;
}

}  // namespace updater
