#pragma once
// The update package: a gzip tar (ustar) of regular files and folders, paths relative to the
// program folder, read and written with libarchive. Only what this reader accepts is ever
// written: links, devices, absolute paths, "..", an entry twice, a file where a folder is, a
// package that unpacks to more than kPaketHoechstens and a damaged stream are refused. Its entry
// "paket.tsv" names the product and the versions it installs (Versionen.h); it is read, never
// written as a file.
//
// A package is read as a stream, a block at a time, and never held whole in memory: PruefePaket
// reads it through and writes nothing, Entpacken writes each entry as it comes. A refusal can
// therefore come after Entpacken has written entries; the starter checks a package through first
// and unpacks into a fresh folder it throws away on any refusal (Installation.h).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "Versionen.h"

#include <optional>

namespace updater {

struct PaketEintragDatei {
    QString pfad;      // relative, with "/"
    bool ordner = false;
    bool ausfuehrbar = false;
    QByteArray inhalt;
};

// A package read into memory (a small one: the tests' and the maker's look at it).
struct PaketInhalt {
    QList<PaketEintragDatei> eintraege;
    std::optional<PaketVersionen> versionen;  // nothing: the package names none
    QString fehler;  // why the package was refused; "" when it was read
    bool ok() const { return fehler.isEmpty(); }
    QStringList Pfade() const;
};

// What one pass through a package file saw.
struct PaketDurchlauf {
    QStringList pfade;                        // in the package's order, a folder with its "/"
    std::optional<PaketVersionen> versionen;  // nothing: the package names none
    QString sha256;                           // of the file's bytes as this pass read them
    QString fehler;                           // why the package was refused; "" when it was read
    bool schreibfehler = false;               // the package was sound so far; writing it failed
    bool ok() const { return fehler.isEmpty(); }
};

// A package larger than this, packed or unpacked, is no update of ours; the limit is counted as
// the package is read (an entry's size from its header, before its data), so a small package
// that unpacks to gigabytes is refused before it costs memory or disk.
inline constexpr qint64 kPaketHoechstens = 512LL * 1024 * 1024;

// Reads and checks the whole package into memory.
PaketInhalt LiesPaket(const QByteArray& gzipDaten, qint64 hoechstens = kPaketHoechstens);

// Reads the package file through and checks it; writes nothing.
PaketDurchlauf PruefePaket(const QString& paketDatei, qint64 hoechstens = kPaketHoechstens);

// Reads the package file and writes each entry below zielordner as it comes. A link on the way
// to an entry below zielordner is refused, nothing is written through it.
PaketDurchlauf Entpacken(const QString& paketDatei, const QString& zielordner,
                         qint64 hoechstens = kPaketHoechstens);

// A package of the files and folders below quellordner, in name order, with the versions it
// installs (the maker's tool; Packen.cpp, which the starter does not link).
bool Packen(const QString& quellordner, const QString& paketDatei, const PaketVersionen& versionen, QString& fehler);
// The entry that carries the versions.
PaketEintragDatei VersionsDatei(const PaketVersionen& versionen);

}  // namespace updater
