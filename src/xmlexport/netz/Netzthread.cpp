#include "Netzthread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace netz {

namespace {

// Qt names the manager's thread "QNetworkAccessManager thread"; the system keeps the first 15
// characters of a thread's name.
constexpr char kName[] = "QNetworkAccessM";

bool NetzThreadLaeuft()
{
    const QDir aufgaben(QStringLiteral("/proc/self/task"));
    for (const QString& id : aufgaben.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(aufgaben.filePath(id + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith(kName))
            return true;
    }
    return false;
}

}  // namespace

void NetzThreadsAbwarten()
{
    QElapsedTimer uhr;
    uhr.start();
    while (NetzThreadLaeuft() && uhr.elapsed() < 30'000)
        QThread::msleep(10);
}

}  // namespace netz
