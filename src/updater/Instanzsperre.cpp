#include "Instanzsperre.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace updater {

QString InstanzSperrePfad(const QString& programmName)
{
    // The lock lies in the user's runtime folder, a memory file system on a Linux desktop that
    // empties at logout: QLockFile flushes each lock it writes to disk, which held the start up
    // for 40-80 ms on a busy disk in the data folder. A session without one (XDG_RUNTIME_DIR
    // unset) keeps it in the per-user data folder: asked for a runtime folder then, Qt would make
    // one under the temporary folder with a warning.
    QString ordner;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        ordner = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (!QCoreApplication::organizationName().isEmpty())
            ordner = QDir(ordner).filePath(QCoreApplication::organizationName());
        ordner = QDir(ordner).filePath(programmName);
    } else {
        ordner = QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(programmName);
    }
    QDir().mkpath(ordner);
    return QDir(ordner).filePath(QStringLiteral("Pelnor.lock"));
}

bool WartenBisFrei(const QString& sperrPfad, std::chrono::milliseconds frist)
{
    QLockFile sperre(sperrPfad);
    // Only a living process holds the lock; the lock of a run that crashed is taken over.
    sperre.setStaleLockTime(0);
    const QDeadlineTimer ende(frist);
    for (;;) {
        if (sperre.tryLock(100)) {
            sperre.unlock();
            return true;
        }
        if (ende.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
}

}  // namespace updater
