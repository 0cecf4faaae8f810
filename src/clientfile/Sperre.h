#pragma once
// The lock a program holds on the client file it has open: a lock file ".<name>.lock" beside it.
// A second program (or user) that tries to open or save onto a locked file is refused; a lock
// left by a process that has ended is taken over.

#include <QString>
#include <memory>

class QLockFile;

namespace clientfile {

// The lock file of a client file.
QString SperrDatei(const QString& path);

struct Sperrversuch {
    std::unique_ptr<QLockFile> sperre;   // held when set
    bool belegt = false;                 // another live process holds the file
    QString grund;                       // why no lock could be made (not belegt)
};

Sperrversuch Sperren(const QString& path);

}  // namespace clientfile
