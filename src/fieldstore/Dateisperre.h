#pragma once
// A lock that keeps two programs from writing one shared file at the same time: the system's
// advisory lock on a lock file beside it, removed again as the lock is let go. The system drops
// the lock when its holder ends, so a crash leaves at most an empty file that holds nobody back;
// and taking it writes nothing, so it costs no wait for the disk (a lock file that carries its
// holder's name is flushed to the disk each time it is taken). It honours a QLockFile on the same
// path and the other way round: Qt takes the same system lock on the files it makes.

#include <QString>
#include <chrono>

namespace modMain {

class Dateisperre {
public:
    enum class Ergebnis { Genommen, Besetzt, Fehler };

    explicit Dateisperre(QString pfad);
    ~Dateisperre();
    Dateisperre(const Dateisperre&) = delete;
    Dateisperre& operator=(const Dateisperre&) = delete;

    // Tries for at most `frist`. Besetzt: another holds it all the while; Fehler: the lock file
    // cannot be made or opened there (a folder that cannot be written).
    Ergebnis Nehmen(std::chrono::milliseconds frist);

private:
    QString pfad_;
    int fd_ = -1;
};

}  // namespace modMain
