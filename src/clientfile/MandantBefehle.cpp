// The File commands over the client: New, Open, Save, Save as, the recent files and the fixed
// client slots, with the save question that each asks before it replaces the client.

#include "ClientFile.h"
#include "MandantDaten.h"
#include "MandantIntern.h"
#include "Prompt.h"
#include "RegistryAccess.h"
#include "clsEingabefelder.h"
#include "Sperre.h"
#include "ZuletztGeoeffnet.h"
#include "Dokumentenordner.h"
#include "modDaten.h"
#include "modMain.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace modMandant {

namespace {

MandantAnsicht* ansicht_ = nullptr;

constexpr const char* kFilter = "*.qdr|*.qdr";

// The folder of a chosen path, with the closing separator, as the settings keep it.
QString Ordner(const QString& path)
{
    return QFileInfo(path).absolutePath() + QLatin1Char('/');
}

QString Kanonisch(const QString& path)
{
    // The file a link leads to, then its folder's canonical path: the file itself may not exist
    // yet (Save as). A client reached through a link or an alias folder is locked as itself.
    const QFileInfo info(clientfile::Ziel(path));
    const QString ordner = QFileInfo(info.absolutePath()).canonicalFilePath();
    return ordner.isEmpty() ? info.absoluteFilePath() : ordner + QLatin1Char('/') + info.fileName();
}

// Where the choosers of Open and Save as start: with the user's clients, that is the folder of
// the client last opened or saved, else where this chooser was left last time, else the user's
// documents. Never the program folder, which a chooser without a start shows.
QString StartOrdner(const QString& key)
{
    const QString letzter = intern::Einstellung(QStringLiteral("MandantZuleztOpen"));
    const QString programm = QFileInfo(modMain::ProgramFolder()).canonicalFilePath();
    for (const QString& ordner : {letzter.isEmpty() ? QString() : QFileInfo(letzter).absolutePath(), intern::Einstellung(key)}) {
        const QFileInfo info(ordner);
        if (!ordner.isEmpty() && info.isDir() && info.canonicalFilePath() != programm)
            return info.absoluteFilePath() + QLatin1Char('/');
    }
    return modMain::DocumentsFolder() + QLatin1Char('/');
}

}  // namespace

namespace intern {

MandantAnsicht* Ansicht()
{
    return ansicht_;
}

std::unique_ptr<QLockFile>& Sperre()
{
    static std::unique_ptr<QLockFile> sperre;
    return sperre;
}

std::optional<std::unique_ptr<QLockFile>> SperreFuer(const QString& path)
{
    clientfile::Sperrversuch v = clientfile::Sperren(Kanonisch(path));
    if (v.belegt) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in modMandant: ") + path + QStringLiteral(" ist gesperrt"));
        Meldung(QStringLiteral("Die Datei ") + path
                    + QStringLiteral(" wird bereits von einem anderen Programm oder Benutzer bearbeitet."),
                prompt::vbOKOnly | prompt::vbExclamation);
        return std::nullopt;
    }
    if (!v.sperre)
        modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in modMandant: keine Sperre für ") + path
                                    + QStringLiteral(": ") + v.grund);
    else
        ResteEntfernen(path);
    return std::move(v.sperre);
}

void ResteEntfernen(const QString& path)
{
    if (const int n = clientfile::ResteEntfernen(path); n > 0)
        modDaten::ErrorLog.AddToLog(QStringLiteral("Warning in modMandant: %1 Reste abgebrochener Speichervorgänge zu ")
                                        .arg(n)
                                    + path + QStringLiteral(" entfernt"));
}

bool HaeltSperre(const QString& path)
{
    return Sperre() && Sperre()->isLocked() && Sperre()->fileName() == clientfile::SperrDatei(Kanonisch(path));
}

bool IstOffeneDatei(const QString& path)
{
    return !modDaten::MandantDatei.isEmpty() && Kanonisch(path) == Kanonisch(modDaten::MandantDatei);
}

void AlsUnveraendertMarkieren()
{
    modDaten::SetzeDatenGeaendert(false);
    if (clsEingabefelder* registry = CurrentPlainRegistry())
        registry->Changed = false;
}

void ZuletztVerwendet(const QString& path)
{
    ZuletztGeoeffnet& liste = ZuletztGeoeffnet::Programm();
    liste.ChangeMnuFile(path);
    // The client last opened or saved under a name is the one the next start opens again.
    EinstellungSpeichern(QStringLiteral("MandantZuleztOpen"), path);
    if (ansicht_ != nullptr)
        ansicht_->ZuletztGeoeffnet(liste.Pfade());
}

int Meldung(const QString& text, int style)
{
    return vb::MsgBox(text, style, ProgrammTitel());
}

}  // namespace intern

void SetAnsicht(MandantAnsicht* ansicht)
{
    ansicht_ = ansicht;
}

QString ProgrammTitel()
{
    return QStringLiteral("Pellinor 2015");
}

QString Vorlage()
{
    return modMain::ProgramFolder() + QStringLiteral("/rire.dll");
}

bool DatenGeaendert()
{
    const clsEingabefelder* registry = CurrentPlainRegistry();
    return modDaten::DatenGeaendert() || (registry != nullptr && registry->Changed);
}

void SetfrmApplicationCaption()
{
    if (ansicht_ == nullptr)
        return;
    ansicht_->Titel(modDaten::MandantDatei.isEmpty() ? ProgrammTitel()
                                                     : ProgrammTitel() + QStringLiteral(" - ") + modDaten::MandantDatei);
}

bool Speicherfrage()
{
    if (!DatenGeaendert())
        return true;
    const int antwort = intern::Meldung(QStringLiteral("Die Daten wurden verändert. Wollen Sie diese vorher speichern?"),
                                        prompt::vbYesNoCancel | prompt::vbQuestion);
    if (antwort == prompt::vbCancel)
        return false;
    if (antwort == prompt::vbNo)
        return true;
    // Yes: the asking command goes on only when the client was saved; otherwise the input the
    // user wanted to keep would be thrown away.
    Mnu_Speichern_Click();
    return !DatenGeaendert();
}

namespace {

// The empty template is never opened as a client, whatever it holds.
bool IstVorlage(const QString& path)
{
    return QFileInfo(path).fileName().compare(QLatin1String("rire.dll"), Qt::CaseInsensitive) == 0;
}

}  // namespace

bool IsValidMandFile(const QString& path)
{
    return !IstVorlage(path) && clientfile::SechsTabellenLesbar(path);
}

void Mnu_Neu_Click()
{
    if (!Speicherfrage())
        return;
    if (ansicht_ != nullptr) {
        ansicht_->MaskenbereichZeigen(false);
        ansicht_->Titel(ProgrammTitel());
    }
    Mandant_Neu(false);
    intern::Sperre().reset();
    SetfrmApplicationCaption();
    if (ansicht_ != nullptr)
        ansicht_->MaskenbereichZeigen(true);
    modDaten::LadeVorgang = false;
}

void Mnu_Laden_Click()
{
    if (!Speicherfrage())
        return;
    const QString path = prompt::Current().OpenFileName(QStringLiteral("Öffnen"),
                                                        StartOrdner(QStringLiteral("LoadPath")),
                                                        QLatin1String(kFilter));
    if (!path.isEmpty()) {
        intern::EinstellungSpeichern(QStringLiteral("LoadPath"), Ordner(path));
        // The opener reads and checks the file itself and says what is the matter with it (not
        // found, unreadable, damaged, of another version); a probe before it had only "keine
        // gültige Datei" for all of these. The template is no client, whatever it holds.
        if (IstVorlage(path))
            intern::Meldung(QStringLiteral("Dies ist keine gültige ") + ProgrammTitel() + QStringLiteral(" Datei."),
                            prompt::vbOKOnly | prompt::vbExclamation);
        else
            Mandant_Oeffnen(path);
    }
    modDaten::LadeVorgang = false;
}

void Mnu_Speichern_Click()
{
    if (ansicht_ != nullptr && !ansicht_->EingabeAbschliessen())
        return;
    if (modDaten::MandantDatei.isEmpty())
        Mnu_SpeichernUnter_Click();
    else
        Mandant_Speichern();
}

void Mnu_SpeichernUnter_Click()
{
    if (ansicht_ != nullptr && !ansicht_->EingabeAbschliessen())
        return;
    for (;;) {
        const QString path = prompt::Current().SaveFileName(QStringLiteral("Speichern unter"),
                                                            StartOrdner(QStringLiteral("SavePath")),
                                                            QLatin1String(kFilter), QString());
        if (path.isEmpty())
            return;
        intern::EinstellungSpeichern(QStringLiteral("SavePath"), Ordner(path));
        if (QFileInfo::exists(path)
            && intern::Meldung(QStringLiteral("Diese Datei existiert bereits. Soll die Datei überschrieben werden ?"),
                               prompt::vbYesNo)
                   == prompt::vbNo)
            continue;
        SpeichernUnter(path);
        return;
    }
}

void Mnu_File_1_Click(int index)
{
    if (!Speicherfrage())
        return;
    const QString path = ZuletztGeoeffnet::Programm().Pfad(index);
    if (path.size() <= 3)
        return;
    if (modMain::FileExists(path))
        Mandant_Oeffnen(path);
    else
        intern::Meldung(QStringLiteral("Die Datei ") + path + QStringLiteral(" konnte nicht gefunden werden."),
                        prompt::vbOKOnly);
    modDaten::LadeVorgang = false;
}

QString FesterMandant(int nummer)
{
    const QString name = QStringLiteral("LMandant%1.qdr").arg(nummer);
    for (const QString& ordner :
         {modMain::ProgramFolder(), QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)}) {
        const QString path = QDir(ordner).filePath(name);
        if (!ordner.isEmpty() && QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

namespace {

void FesterMandantOeffnen(int nummer)
{
    if (!Speicherfrage())
        return;
    const QString path = FesterMandant(nummer);
    if (path.isEmpty())
        intern::Meldung(QStringLiteral("Die Datei ") + QStringLiteral("LMandant%1.qdr").arg(nummer)
                            + QStringLiteral(" konnte nicht gefunden werden."),
                        prompt::vbOKOnly);
    else
        Mandant_Oeffnen(path);
    modDaten::LadeVorgang = false;
}

}  // namespace

void Mnu_Mandant1_Click()
{
    FesterMandantOeffnen(1);
}

void Mnu_Mandant2_Click()
{
    FesterMandantOeffnen(2);
}

void Freigeben()
{
    intern::Sperre().reset();
}

}  // namespace modMandant
