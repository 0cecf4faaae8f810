#include "Updatepruefung.h"

#include "Prompt.h"
#include "Support.h"
#include "UpdateDaten.h"
#include "clsUpdate.h"
#include "modDaten.h"
#include "modMain.h"
#include "modMandant.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstdlib>

namespace modUpdate {

namespace {

const QString kDatumsFormat = QStringLiteral("dd.MM.yyyy hh:mm:ss");

void FehlerBeimUpdate(int nummer, const QString& text)
{
    const QString meldung =
        nummer == 53 ? QStringLiteral("Der Update-Manager ist nicht ordnungsgemäß installiert. Bitte laden Sie auf "
                                      "unserer Homepage \n") +
                           update::SupportText(QStringLiteral("Homepage")) +
                           QStringLiteral(" das aktuelle Service Pack herunter und installieren Sie dieses manuell.")
                     : QStringLiteral("Fehler beim Aufruf des automatischen Updates.\n\n") + QString::number(nummer) +
                           QStringLiteral(" - ") + text;
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modUpdate.RunUpdateCheck: ") + QString::number(nummer) +
                                QStringLiteral(" - ") + text);
    vb::MsgBox(meldung, prompt::vbOKOnly | prompt::vbInformation, QStringLiteral("Fehler beim Update"));
}

}  // namespace

QString ToDoOrdner()
{
    return QDir(modMain::ProgramFolder()).filePath(QStringLiteral("Updates/ToDo"));
}

QString ErledigtOrdner()
{
    return QDir(modMain::ProgramFolder()).filePath(QStringLiteral("Updates"));
}

QString DatumsDatei()
{
    return QDir(modMain::WritableFolder()).filePath(QStringLiteral("d"));
}

QString DatumText(const QDateTime& zeit)
{
    return zeit.toString(kDatumsFormat);
}

QDateTime DatumAusText(const QString& text)
{
    QDateTime zeit = QDateTime::fromString(text.trimmed(), kDatumsFormat);
    if (!zeit.isValid())  // a date without its time
        zeit = QDateTime::fromString(text.trimmed() + QStringLiteral(" 00:00:00"), kDatumsFormat);
    return zeit;
}

QString ReadLastCheckDate(const QString& path)
{
    QFile datei(path);
    if (!datei.open(QIODevice::ReadOnly))
        return DatumText(QDateTime::currentDateTime());
    const QString text = QString::fromUtf8(datei.readAll());
    if (!DatumAusText(text).isValid())
        return DatumText(QDateTime::currentDateTime());
    return text;
}

bool PutString(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile datei(path);
    if (datei.open(QIODevice::WriteOnly) && datei.write((text + QStringLiteral("\r\n")).toUtf8()) >= 0 &&
        datei.commit())
        return true;
    modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modUpdate.PutString: ") + path + QStringLiteral(" - ") +
                                datei.errorString());
    vb::MsgBox(QStringLiteral("\n\nFehlernummer:\t75\nQuelle:\t") + path + QStringLiteral("\n\nBeschreibung:\n") +
                   datei.errorString(),
               prompt::vbOKOnly | prompt::vbCritical, QStringLiteral("Fehler in modUpdate.PutString"));
    return false;
}

QString GetTempFolder()
{
    // A folder of our own below the user's runtime or temporary folder, readable by the user alone:
    // the definitions lie there between their download and their check.
    const QString basis = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
                              ? QDir::tempPath()
                              : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString ordner = QDir(basis).filePath(QStringLiteral("pelnor15-") + qEnvironmentVariable("USER", QStringLiteral("update")));
    QDir().mkpath(ordner);
    QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return ordner + QLatin1Char('/');
}

bool Faellig(bool manual, const QVariant& intTage, const QDateTime& letzte, const QDateTime& jetzt)
{
    if (manual || update::JederStart(intTage) || !letzte.isValid())
        return true;
    // Calendar days crossed, not periods of 24 hours; a date in the future counts by its distance.
    const qint64 tage = std::llabs(letzte.date().daysTo(jetzt.date()));
    return intTage.toLongLong() <= tage;
}

void RunUpdateCheck(bool manual, const Pruefumgebung& umgebung)
{
    update::UpdateDaten daten;
    QString fehler;
    const QString bts = update::BtsPfad();
    if (!update::LiesUpdateDaten(bts, daten, fehler)) {
        FehlerBeimUpdate(QFileInfo::exists(bts) ? 3146 : 53, fehler);
        return;
    }
    if (!daten.vorhanden || (!manual && !update::IstAn(daten.bolAuto)))
        return;
    const QString datumsDatei = DatumsDatei();
    const QDateTime jetzt = QDateTime::currentDateTime();
    // Without a date file no check has run here yet, so one is due.
    const QDateTime letzte =
        QFileInfo::exists(datumsDatei) ? DatumAusText(ReadLastCheckDate(datumsDatei)) : QDateTime();
    if (!Faellig(manual, daten.intTage, letzte, jetzt))
        return;
    // Written before anything can fail, so that a check that fails counts as the last one.
    PutString(datumsDatei, DatumText(jetzt));

    if (umgebung.offline ? umgebung.offline() : IsOffline()) {
        vb::MsgBox(QStringLiteral("Es besteht keine Internetverbindung.\n\nBitte stellen Sie eine Verbindung her und "
                                  "starten Sie das Update nochmals."),
                   prompt::vbOKOnly | prompt::vbInformation, modMandant::ProgrammTitel());
        return;
    }
    clsUpdate pruefung(umgebung.caDatei, umgebung.schluessel);
    if (!pruefung.Update())
        return;
    // The starter installs into the program folder; where the user may not write, it could not.
    if (!QFileInfo(modMain::ProgramFolder()).isWritable()) {
        vb::MsgBox(QStringLiteral("Es ist ein neues Update verfügbar. Es kann aber nicht installiert werden, weil Sie "
                                  "im Programmordner keine Schreibrechte haben.\n\nBitte wenden Sie sich an Ihren "
                                  "Systemverwalter."),
                   prompt::vbOKOnly | prompt::vbInformation, modMandant::ProgrammTitel());
        return;
    }
    const QString name = pruefung.SP();
    const QString paket = updater::PaketName(name);
    if (QFileInfo::exists(QDir(ErledigtOrdner()).filePath(paket))) {
        // Its package was installed here before, though the installed versions do not say so (a
        // package of the time before packages carried their versions). Moved back into the queue,
        // it was offered at every close and installed again and again: an installed update is
        // not offered again.
        modDaten::ErrorLog.AddToLog(QStringLiteral("modUpdate.RunUpdateCheck: ") + paket +
                                    QStringLiteral(" ist bereits installiert (Updates)"));
        vb::MsgBox(QStringLiteral("Es wurden keine verfügbaren Updates gefunden."),
                   prompt::vbOKOnly | prompt::vbInformation, modMandant::ProgrammTitel());
        return;
    }
    if (QFileInfo::exists(QDir(ToDoOrdner()).filePath(paket)))
        return;
    if (vb::MsgBox(QStringLiteral("Es wurden Updates gefunden.\n\nWollen Sie diese Updates nun herunterladen?"),
                   prompt::vbYesNo | prompt::vbQuestion, modMandant::ProgrammTitel()) != prompt::vbYes)
        return;
    const DownloadAuftrag auftrag{pruefung.URL(), QDir(ToDoOrdner()).filePath(paket), pruefung.Paket(),
                                  pruefung.Definitionen(), pruefung.Signatur(), umgebung.caDatei};
    if (umgebung.herunterladen)
        umgebung.herunterladen(auftrag);
    else
        modDaten::ErrorLog.AddToLog(QStringLiteral("modUpdate.RunUpdateCheck: kein Download für ") + paket);
}

}  // namespace modUpdate
