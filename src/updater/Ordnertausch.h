#pragma once
// A folder replaced whole: a fresh copy beside it takes the new files, then the two are switched in
// one step. Whoever reads the folder sees the old one or the new one, never a half-written one.

#include <QString>

namespace updater {

// A copy of the folder with its files, folders and links as they are; grund tells a failure.
bool OrdnerKopieren(const QString& von, const QString& nach, QString& grund);

// Puts neu in the place of ziel; the old folder ends as alt. grund tells a failure, or, on
// success, an old folder that kept its interim name.
bool OrdnerTauschen(const QString& neu, const QString& ziel, const QString& alt, QString& grund);

}  // namespace updater
