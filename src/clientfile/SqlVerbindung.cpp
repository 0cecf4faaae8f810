#include "SqlVerbindung.h"

#include "Journal.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlError>

namespace clientfile {

namespace {
QAtomicInteger<quint64> zaehler;
}

SqlVerbindung::SqlVerbindung(const QString& path, bool nurLesen)
    : name_(QStringLiteral("clientfile-%1").arg(++zaehler))
{
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    if (!QFileInfo(path).isFile()) {
        fehler_ = QStringLiteral("Die Datei %1 gibt es nicht.").arg(path);
        return;
    }
    // The journal of a file state a save replaced would be played into the new file by the
    // first connection that may write, and refuses a connection that may not.
    AbgeloestesJournalEntfernen(path);
    db_.setDatabaseName(path);
    // A damaged or foreign file fails its statements instead of waiting for a lock; busy waits
    // stay short because every operation is short.
    db_.setConnectOptions(nurLesen ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000")
                                   : QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    offen_ = db_.open();
    if (!offen_)
        fehler_ = db_.lastError().text();
}

SqlVerbindung::~SqlVerbindung()
{
    if (db_.isOpen())
        db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

}  // namespace clientfile
