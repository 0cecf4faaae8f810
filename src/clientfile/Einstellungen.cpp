#include "MandantIntern.h"

#include "Settings.h"

namespace modMandant::intern {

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
