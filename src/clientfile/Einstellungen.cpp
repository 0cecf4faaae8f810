/*
 * Reads and writes the user's options under the program's settings section, with a switch that can
 * silence every write made through EinstellungSpeichern. LoadSettings and SaveSettings handle the
 * options and the recent-files list together.
 */
#include "Einstellungen.h"
#include "MandantIntern.h"
#include "ProgrammEinstellungen.h"
#include "Settings.h"
#include "ZuletztGeoeffnet.h"

namespace modMandant::intern {

// Shared by every EinstellungSpeichern call; EinstellungenSchreiben(false) makes writes do
// nothing, while reads still work.
bool schreiben = true;

QString Einstellung(const QString& key)
{
    return vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, key);
}

void EinstellungSpeichern(const QString& key, const QString& value)
{
    if (schreiben)
        vb::SaveSetting(modMain::kAppName, modMain::kSettingsSection, key, value);
}

}  // namespace modMandant::intern

namespace modMandant {

void EinstellungenSchreiben(bool ja)
{
    intern::schreiben = ja;
}

}  // namespace modMandant

namespace modMain {

void LoadSettings()
{
    OptionenLaden();
    ZuletztGeoeffnet::Programm().Laden();
}

void SaveSettings()
{
    OptionenSpeichern();
    const ZuletztGeoeffnet& liste = ZuletztGeoeffnet::Programm();
    liste.Speichern();
    // An empty entry 1 is not written, so the stored client to reopen stays as it was.
    if (!liste.Pfad(1).isEmpty())
        modMandant::intern::EinstellungSpeichern(QStringLiteral("MandantZuleztOpen"), liste.Pfad(1));
}

}  // namespace modMain
