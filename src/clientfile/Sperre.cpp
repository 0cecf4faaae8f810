#include "Sperre.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace clientfile {

namespace {

// A program writes its lock file right after creating it; a lock file that is still empty or
// unreadable after this long was left by a program killed in between, and names no one.
constexpr qint64 kLeereSperreAlterMs = 5'000;

bool LeerUndAlt(const QString& datei)
{
    const QFileInfo info(datei);
    if (!info.exists())
        return false;
    QLockFile lesen(datei);
    qint64 pid = 0;
    QString rechner;
    QString programm;
    if (lesen.getLockInfo(&pid, &rechner, &programm) && pid > 0)
        return false;
    const qint64 alter = info.lastModified().msecsTo(QDateTime::currentDateTime());
    return alter > kLeereSperreAlterMs || alter < -kLeereSperreAlterMs;
}

// Qt takes ".rmlock" beside a lock while it removes a stale one; left empty by a kill, Qt waits
// 30 s for it. Ours go at the age of an empty lock.
void LeereSperreEntfernen(const QString& datei)
{
    const QString rm = datei + QStringLiteral(".rmlock");
    if (LeerUndAlt(rm))
        QFile::remove(rm);
    if (!LeerUndAlt(datei))
        return;
    // Two programs that find the same empty lock must not both remove it: the second would
    // remove the lock the first has just taken.
    QLockFile entfernen(rm);
    if (!entfernen.tryLock(0))
        return;
    if (LeerUndAlt(datei)) {
        QLockFile alt(datei);
        alt.removeStaleLockFile();
    }
}

}  // namespace

QString SperrDatei(const QString& path)
{
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".lock");
}

Sperrversuch Sperren(const QString& path)
{
    Sperrversuch v;
    const QString datei = SperrDatei(path);
    LeereSperreEntfernen(datei);
    auto sperre = std::make_unique<QLockFile>(datei);
    // A live program may keep a client open for days: only a lock whose process has ended, or
    // one that names no process at all, is stale.
    sperre->setStaleLockTime(0);
    if (sperre->tryLock(0)) {
        v.sperre = std::move(sperre);
        return v;
    }
    switch (sperre->error()) {
    case QLockFile::LockFailedError:
        v.belegt = true;
        break;
    case QLockFile::PermissionError:
        v.grund = QStringLiteral("keine Berechtigung für die Sperrdatei");
        break;
    default:
        v.grund = QStringLiteral("die Sperrdatei lässt sich nicht anlegen");
        break;
    }
    return v;
}

}  // namespace clientfile
