#include "MandantIntern.h"

#include <QSettings>

namespace modMandant::intern {

bool schreiben = true;

namespace {


QSettings& Store()
{
    static QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pelnor15"),
                              QStringLiteral("Pelnor15"));
    return settings;
}

}  // namespace

QString Einstellung(const QString& key)
{
    return Store().value(QStringLiteral("Settings/") + key).toString();
}

void EinstellungSpeichern(const QString& key, const QString& value)
{
    if (!schreiben)
        return;
    Store().setValue(QStringLiteral("Settings/") + key, value);
}

}  // namespace modMandant::intern

namespace modMandant {

void EinstellungenSchreiben(bool ja)
{
    intern::schreiben = ja;
}

}  // namespace modMandant
