/*
 * Opens the mask database as a read-only SQLite connection. It first checks that the file exists,
 * then opens it, then runs a first query to see whether it can be read. Any failure closes what
 * was opened and raises masks::ErrMaskDatabase with a German text that names the file. The
 * destructor closes the connection as well.
 */
#include "MaskDatabase.h"

#include "MaskErrors.h"
#include "VbError.h"
#include "modMain.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

QString MaskDatabase::Path()
{
    return QDir(modMain::ProgramFolder()).filePath(QString::fromLatin1(kFileName));
}

MaskDatabase::MaskDatabase(const QString& path) : path_(path)
{
    static std::atomic<int> counter{0};
    // Each object gets its own connection name from a process-wide counter ("vareri-1",
    // "vareri-2", …), so two open databases never share one Qt connection.
    connectionName_ = QStringLiteral("vareri-%1").arg(++counter);
    const QString shown = QStringLiteral("Die Datei \"") + QDir::toNativeSeparators(path) + QStringLiteral("\"");
    if (!QFileInfo(path).isFile())
        vb::Raise(masks::ErrMaskDatabase, shown + QStringLiteral(" wurde nicht gefunden."));

    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db_.setDatabaseName(path);
    db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    QString problem;
    if (!db_.open()) {
        problem = shown + QStringLiteral(" lässt sich nicht öffnen: ") + db_.lastError().text();
    } else {
        // SQLite opens any file; the first read tells whether it is a database at all.
        QSqlQuery probe(db_);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
            problem = shown + QStringLiteral(" ist keine lesbare Datenbank: ") + probe.lastError().text();
    }
    if (!problem.isEmpty()) {
        Close();
        vb::Raise(masks::ErrMaskDatabase, problem);
    }
}

void MaskDatabase::Close()
{
    if (db_.isValid())
        db_.close();
    // db_ drops its handle before removeDatabase, because Qt warns if a connection is removed
    // while a QSqlDatabase still refers to it.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

MaskDatabase::~MaskDatabase()
{
    Close();
}
