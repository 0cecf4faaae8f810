#pragma once
// The update package: a gzip tar (ustar) of regular files and folders, paths relative to the
// program folder, read and written with libarchive. Only what this reader accepts is ever
// written: a package with links, devices, absolute paths or ".." is refused whole before a byte of
// it is written, and so is one that unpacks to more than kPaketHoechstens. Its entry "paket.tsv"
// names the product and the versions it installs (Versionen.h); it is read, never written as a
// file.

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

struct PaketInhalt {
    QList<PaketEintragDatei> eintraege;
    std::optional<PaketVersionen> versionen;  // nothing: the package names none
    QString fehler;  // why the package was refused; "" when it was read
    bool ok() const { return fehler.isEmpty(); }
    QStringList Pfade() const;
};

// A package larger than this, packed or unpacked, is no update of ours; the limit keeps a broken
// or hostile stream from filling the memory.
inline constexpr qint64 kPaketHoechstens = 512LL * 1024 * 1024;

// Reads and checks the whole package.
PaketInhalt LiesPaket(const QString& paketDatei);
PaketInhalt LiesPaket(const QByteArray& gzipDaten, qint64 hoechstens = kPaketHoechstens);

// Writes the checked entries below zielordner. False with the reason when a write fails.
bool SchreibeInhalt(const PaketInhalt& inhalt, const QString& zielordner, QString& fehler);

// Reads and checks, then writes: the starter's unpack.
bool Entpacken(const QString& paketDatei, const QString& zielordner, QString& fehler);

// A package of the files and folders below quellordner, in name order, with the versions it
// installs (the maker's tool).
bool Packen(const QString& quellordner, const QString& paketDatei, const PaketVersionen& versionen, QString& fehler);
// The entry that carries the versions.
PaketEintragDatei VersionsDatei(const PaketVersionen& versionen);
// A package of the given entries; arten gives an entry's tar type letter ('0' file, '5' folder,
// '1', '2', '3', '4', '6' the kinds a package may not hold): tests build packages a packer would
// never write. Empty when the library refuses an entry.
QByteArray PackeEintraege(const QList<PaketEintragDatei>& eintraege, const QList<char>& arten = {});

}  // namespace updater
