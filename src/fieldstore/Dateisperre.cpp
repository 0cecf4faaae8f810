#include "Dateisperre.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modMain {

Dateisperre::Dateisperre(QString pfad) : pfad_(std::move(pfad)) {}

Dateisperre::~Dateisperre()
{
    // The file goes before the lock: whoever opened it meanwhile finds, once it has the lock, that
    // its file is no longer the one at the path, and starts over with a new one.
    if (fd_ >= 0) {
        ::unlink(QFile::encodeName(pfad_).constData());
        ::close(fd_);
    }
}

namespace {

// Whether the path still names the file the descriptor has open.
bool NochDieDatei(int fd, const QByteArray& name)
{
    struct stat offen {};
    struct stat amPfad {};
    return ::fstat(fd, &offen) == 0 && ::stat(name.constData(), &amPfad) == 0 && offen.st_dev == amPfad.st_dev &&
           offen.st_ino == amPfad.st_ino;
}

}  // namespace

Dateisperre::Ergebnis Dateisperre::Nehmen(std::chrono::milliseconds frist)
{
    if (fd_ >= 0)
        return Ergebnis::Genommen;
    const QByteArray name = QFile::encodeName(pfad_);
    const QDeadlineTimer ende(frist);
    for (;;) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return Ergebnis::Fehler;
        for (;;) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
                break;
            if (errno != EWOULDBLOCK && errno != EINTR) {
                ::close(fd);
                return Ergebnis::Fehler;
            }
            if (ende.hasExpired()) {
                ::close(fd);
                return Ergebnis::Besetzt;
            }
            QThread::msleep(10);
        }
        if (NochDieDatei(fd, name)) {
            fd_ = fd;
            return Ergebnis::Genommen;
        }
        // The holder before removed it as it let go: lock the file that stands there now.
        ::close(fd);
    }
}

}  // namespace modMain
