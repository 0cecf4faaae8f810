#include "Sperre.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <signal.h>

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

// A lock file that names a process of this machine that has ended.
bool VonTotemProzess(const QString& datei)
{
    QLockFile lesen(datei);
    qint64 pid = 0;
    QString rechner;
    QString programm;
    if (!lesen.getLockInfo(&pid, &rechner, &programm) || pid <= 0 || rechner != QSysInfo::machineHostName())
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Qt takes ".rmlock" beside a lock while it removes a stale one, and ".rmlock.rmlock" while it
// removes a stale ".rmlock"; left by a kill, Qt waits 30 s for each. Ours go, deepest first, when
// they are empty and old or name a process that has ended; a live program's stays.
void RmlockResteEntfernen(const QString& datei)
{
    constexpr int kTiefe = 16;
    QStringList kette;
    for (QString rm = datei + QStringLiteral(".rmlock"); kette.size() < kTiefe && QFileInfo::exists(rm);
         rm += QStringLiteral(".rmlock"))
        kette.append(rm);
    for (auto it = kette.crbegin(); it != kette.crend(); ++it) {
        if (!LeerUndAlt(*it) && !VonTotemProzess(*it))
            return;
        QFile::remove(*it);
    }
}

void LeereSperreEntfernen(const QString& datei)
{
    RmlockResteEntfernen(datei);
    const QString rm = datei + QStringLiteral(".rmlock");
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
