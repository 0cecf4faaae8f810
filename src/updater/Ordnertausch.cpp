#include "Ordnertausch.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace updater {

bool OrdnerKopieren(const QString& von, const QString& nach, QString& grund)
{
    if (!QDir().mkpath(nach)) {
        grund = QStringLiteral("Ordner nicht angelegt: ") + nach;
        return false;
    }
    QDirIterator it(von, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir quelle(von), ziel(nach);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QFileInfo info = it.fileInfo();
        const QString neu = ziel.filePath(quelle.relativeFilePath(pfad));
        bool ok = true;
        if (info.isSymLink())
            ok = QFile::link(info.symLinkTarget(), neu);
        else if (info.isDir())
            ok = QDir().mkpath(neu) && QFile::setPermissions(neu, info.permissions());
        else
            ok = QFile::copy(pfad, neu);
        if (!ok) {
            grund = QStringLiteral("Kopie nicht möglich: ") + pfad;
            return false;
        }
    }
    return true;
}

// The two folders are exchanged in one step where the file system can; else two renames, between
// which the folder is missing for a moment but never half written.
bool OrdnerTauschen(const QString& neu, const QString& ziel, const QString& alt, QString& grund)
{
    const QByteArray a = QFile::encodeName(neu), b = QFile::encodeName(ziel);
    if (::syscall(SYS_renameat2, AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE) == 0) {
        // The new folder is in place; an old one that keeps its interim name is only untidy.
        if (!QDir().rename(neu, alt))
            grund = QStringLiteral("alter Ordner bleibt als ") + neu;
        return true;
    }
    if (!QDir().rename(ziel, alt)) {
        grund = QStringLiteral("Ordner nicht umbenannt: ") + ziel;
        return false;
    }
    if (!QDir().rename(neu, ziel)) {
        QDir().rename(alt, ziel);
        grund = QStringLiteral("neuer Ordner nicht eingesetzt: ") + neu;
        return false;
    }
    return true;
}

}  // namespace updater
