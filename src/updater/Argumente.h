#pragma once
// The one argument with which the program starts the starter when it closes, and its reading:
// "-", the program's path without extension, " #" and the update folder relative to the starter's
// folder ("/Updates/ToDo"). No "#" may stand in the program's path.

#include <QString>
#include <QStringList>

#include <optional>

namespace updater {

inline const QString kToDoRelativ = QStringLiteral("/Updates/ToDo");

QString StarterArgument(const QString& programmOhneEndung);

struct Argumente {
    QString ProgramPath;   // the main program, without extension
    QString UpdateFolder;  // relative to the starter's folder
};

// nullopt for a text without "#" or of at most one character.
std::optional<Argumente> ZerlegeArgument(const QString& text);

// The packages waiting in a folder ("Pelnor_*.tar.gz"), by name.
QStringList WartendePakete(const QString& ordner);

}  // namespace updater
