/*
 * Reads and writes text settings through QSettings in INI format. Each call opens its own store
 * for the application name, enters the section as a group and works on one key or on all keys of
 * it. Saving and deleting end with Pruefen, which flushes the store and logs when the file cannot
 * be written.
 */
#include "Settings.h"

#include "modDaten.h"

#include <QSettings>

namespace vb {

namespace {

// A store that cannot be written keeps the options only in memory until the program ends; the
// log says so once per run and file, not at every saved option.
void Pruefen(QSettings& store)
{
    // sync() writes the change to disk now, so status() below tells whether this write failed.
    store.sync();
    static QString gemeldet;
    if (store.status() != QSettings::NoError && gemeldet != store.fileName()) {
        gemeldet = store.fileName();
        modDaten::ErrorLog.AddToLog(QStringLiteral("The settings cannot be written to ") + store.fileName() +
                                    QStringLiteral("; they last until the program ends."));
    }
}

// Organization and application are both appName, so the file is appName.ini in an appName folder
// of the user's configuration folder. QSettings cannot be copied, so returning it by value relies
// on guaranteed copy elision.
QSettings Store(const QString& appName)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, appName, appName);
}

}  // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    QSettings store = Store(appName);
    store.beginGroup(section);
    return store.value(key, defaultValue).toString();
}

QHash<QString, QString> GetAllSettings(const QString& appName, const QString& section)
{
    QSettings store = Store(appName);
    store.beginGroup(section);
    QHash<QString, QString> alle;
    for (const QString& key : store.childKeys())
        alle.insert(key, store.value(key).toString());
    return alle;
}

void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value)
{
    QSettings store = Store(appName);
    store.beginGroup(section);
    store.setValue(key, value);
    store.endGroup();
    Pruefen(store);
}

void DeleteSetting(const QString& appName, const QString& section, const QString& key)
{
    QSettings store = Store(appName);
    store.beginGroup(section);
    // Inside a group, remove() with an empty key drops every key of that section.
    if (key.isEmpty())
        store.remove(QString());
    else
        store.remove(key);
    store.endGroup();
    Pruefen(store);
}

QString SettingsDatei(const QString& appName)
{
    return Store(appName).fileName();
}

}  // namespace vb
