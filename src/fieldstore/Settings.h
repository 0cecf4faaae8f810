#pragma once
// The program's settings store: one INI file per application name in the user's configuration
// folder ("Pelnor15" for the program's own settings), sections and keys as the program names them.
// Values are texts; a key that was never written reads as the default.

#include <QHash>
#include <QString>

namespace vb {

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);
// Every key of a section with its text, read from the store at once (for a reader of many keys).
QHash<QString, QString> GetAllSettings(const QString& appName, const QString& section);
// Removes one key, or the whole section when key is empty.
void DeleteSetting(const QString& appName, const QString& section, const QString& key = QString());
// The file that holds the settings of appName, for a message that tells the user where to set one.
QString SettingsDatei(const QString& appName);

}  // namespace vb

namespace modMain {

// The program's own settings file, and its section "Settings" that holds the options.
inline const QString kAppName = QStringLiteral("Pelnor15");
inline const QString kSettingsSection = QStringLiteral("Settings");

}  // namespace modMain
