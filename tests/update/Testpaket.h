#pragma once
// Packages a packer of ours would never write, made by the tests to see the starter refuse them:
// links (one to "/etc/passwd"), hard links, devices, fifos, any path at all, entries twice. The
// program's own writer (updater::Packen) writes files and folders only; this one lives with the
// tests so that the starter carries none of it.

#include "Paket.h"

#include <QByteArray>
#include <QList>

namespace testpaket {

// A gzip tar (ustar) of the given entries; arten gives an entry's tar type letter ('0' file, '5'
// folder, '1' hard link, '2' symbolic link, '3' character device, '4' block device, '6' fifo),
// else its kind follows the entry. Empty when the library refuses an entry.
QByteArray Packe(const QList<updater::PaketEintragDatei>& eintraege, const QList<char>& arten = {});

// Bytes in a gzip of their own, as a broken packer might leave them.
QByteArray Gzip(const QByteArray& roh);

}  // namespace testpaket
