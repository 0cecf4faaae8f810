#pragma once
// When the program looks for an update, and what it does with one it finds: the check at the
// start (by the user's schedule) and on demand, the date file of the last check, and the way an
// update's package reaches Updates/ToDo. Nothing is installed here: the starter does that when
// the program closes.

#include "Definitionen.h"
#include "modUpdate.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>

namespace modUpdate {

// A package to fetch: its address, where it goes, what it must be, and the checked definitions
// that are kept beside it.
struct DownloadAuftrag {
    QString url;
    QString ziel;  // Updates/ToDo/Pelnor_<name>.tar.gz
    updater::PaketEintrag paket;
    QByteArray definitionen, signatur;
    QString caDatei;
};

// What a check uses from outside. The program runs with the defaults and its download window
// (MitDownloadfenster, frmDownload.h); tests hand in their test authority, their key, a
// connection state and a download of their own.
struct Pruefumgebung {
    QString caDatei;
    QByteArray schluessel;  // empty: the key built into the program
    std::function<bool()> offline = &IsOffline;
    std::function<void(const DownloadAuftrag&)> herunterladen;  // fetches the package the user accepted
};

// The check; manual: asked for by the user. Every failure ends in a message, none is raised.
void RunUpdateCheck(bool manual, const Pruefumgebung& umgebung);

// The date file "d": in the program folder when it is writable, else in the per-user data folder.
QString DatumsDatei();
// The text of the date file, or the current date and time when it is missing or no date.
QString ReadLastCheckDate(const QString& path);
// Writes text as the file's only line (whole or not at all), making its folder first.
bool PutString(const QString& path, const QString& text);
// A private temporary folder of the user (mode 0700), with a closing "/".
QString GetTempFolder();

// Dates as the date file holds them: "dd.MM.yyyy hh:mm:ss".
QString DatumText(const QDateTime& zeit);
QDateTime DatumAusText(const QString& text);

// Whether a check runs now. letzte: the last check, invalid when the date file is missing.
bool Faellig(bool manual, const QVariant& intTage, const QDateTime& letzte, const QDateTime& jetzt);

// Updates/ToDo and Updates below the program folder.
QString ToDoOrdner();
QString ErledigtOrdner();

}  // namespace modUpdate
