#include "Sperre.h"

#include <QFileInfo>
#include <QLockFile>

namespace clientfile {

QString SperrDatei(const QString& path)
{
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".lock");
}

Sperrversuch Sperren(const QString& path)
{
    Sperrversuch v;
    auto sperre = std::make_unique<QLockFile>(SperrDatei(path));
    // A live program may keep a client open for days: only a lock whose process has ended is stale.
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
