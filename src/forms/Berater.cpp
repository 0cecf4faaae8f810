/*
 * Holds the program's adviser source and the switch that decides which source the form build
 * reads. IsStb reads one entry of the settings store, and GetStbData opens "bts.dll" as a
 * read-only SQLite file under a connection of its own, takes the first row of tabStb and removes
 * the connection again. Berater hands out the installed source, or else one shared program source;
 * SetzeBerater replaces the installed source, and a reset hook empties it so later calls fall back
 * to the program's source.
 */
#include "Berater.h"

#include "modDaten.h"
#include "Settings.h"
#include "modCode.h"
#include "modMain.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

QString ProgrammBeraterQuelle::IsStb() const
{
    return vb::GetSetting(modMain::kAppName, modMain::kSettingsSection, QStringLiteral("IsStb"));
}

StbDaten ProgrammBeraterQuelle::GetStbData() const
{
    StbDaten daten;
    const QString pfad = QDir(modMain::ProgramFolder()).filePath(QStringLiteral("bts.dll"));
    auto fehler = [](const QString& text) {
        modDaten::ErrorLog.AddToLog(QStringLiteral("Error in modMain.GetStbData: ") + text);
    };
    if (!QFileInfo::exists(pfad)) {
        fehler(QStringLiteral("53 - Datei nicht gefunden: ") + pfad);
        return daten;
    }
    // A new UUID name on every call keeps this connection apart from any other registered
    // connection, so repeated reads never pick up or clash with an earlier one.
    const QString verbindung = QStringLiteral("bts-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbindung);
        db.setDatabaseName(pfad);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            fehler(db.lastError().text());
        } else {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral(
                    "SELECT StbIdent, StbName, StbPlzOrt, StbStrasse, StbTelefon, StbWSTeilnID FROM tabStb")))
                fehler(q.lastError().text());
            else if (q.next()) {
                // A Null in a text column reads as "".
                daten.StbIdent = q.value(0).toString().trimmed();
                daten.StbName = q.value(1).toString().trimmed();
                daten.StbPlzOrt = q.value(2).toString().trimmed();
                daten.StbStrasse = q.value(3).toString().trimmed();
                daten.StbTelefon = q.value(4).toString().trimmed();
                const QString teilnId = q.value(5).toString();
                // An empty column skips decoding; a decode that yields no value also leaves
                // StbWSTeilnID "".
                if (!teilnId.isEmpty())
                    daten.StbWSTeilnID = modCode::DecodeKeyed(teilnId, modCode::TeilnehmerSchluessel()).value_or(QString());
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(verbindung);
    return daten;
}

namespace modDaten {

namespace {
// A function-local static is built on first call, so the initializer of registriert below may use
// it whatever the order of static initialization.
std::shared_ptr<const BeraterQuelle>& Installiert()
{
    static std::shared_ptr<const BeraterQuelle> quelle;
    return quelle;
}
// Runs once at static initialization and registers a hook that drops the installed source; after
// that reset, Berater() answers with the program's source again.
const bool registriert = [] {
    AddResetHook([] { Installiert().reset(); });
    return true;
}();
}  // namespace

const BeraterQuelle& Berater()
{
    // An empty pointer, the state before any SetzeBerater and after a reset, selects the program
    // source.
    if (const auto& q = Installiert())
        return *q;
    static const ProgrammBeraterQuelle programm;
    return programm;
}

void SetzeBerater(std::shared_ptr<const BeraterQuelle> quelle)
{
    // Passing an empty pointer uninstalls the source. A reference taken from Berater() earlier
    // refers to the old source and dangles once its last owner lets it go.
    Installiert() = std::move(quelle);
}

}  // namespace modDaten
