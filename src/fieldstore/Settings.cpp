#include "Settings.h"

#include <QSettings>

namespace vb {

namespace {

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

void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value)
{
    QSettings store = Store(appName);
    store.beginGroup(section);
    store.setValue(key, value);
    store.endGroup();
    store.sync();
}

void DeleteSetting(const QString& appName, const QString& section, const QString& key)
{
    QSettings store = Store(appName);
    store.beginGroup(section);
    if (key.isEmpty())
        store.remove(QString());
    else
        store.remove(key);
    store.endGroup();
    store.sync();
}

}  // namespace vb
