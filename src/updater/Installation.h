#pragma once
// The install of one waiting package into the program folder. Nothing from the network runs: the
// package is checked (the signature of its definitions with the built-in key, its entry under
// this program's product, its size and SHA-256) and read through once, writing nothing (its
// paths, its kinds of entries, its size unpacked, the gzip stream); a package of another product,
// without its versions, older than what is installed or of the very versions installed is
// refused, however well signed (an old update played back must not take the program back). Then
// a fresh folder beside the program folder starts as a copy of it (the database, the date file,
// the log and the data come along), takes the package's files as they are unpacked and records
// its versions in "komponenten.tsv", and is switched into place in one step. The old program
// stays as "<folder>.alt": an install that stops halfway leaves it whole, and going back is one
// switch.

#include <QByteArray>
#include <QString>

namespace updater {

struct Installationsergebnis {
    bool ok = false;
    // The package itself was refused (not a write that failed): it has left the queue for
    // Updates/Abgelehnt, with its reason beside it.
    bool abgelehnt = false;
    QString meldung;  // for the user, when not ok
    QString grund;    // for the log
};

// Checks the package paketDatei (in Updates/ToDo beside its definitions) against schluessel.
Installationsergebnis PaketPruefen(const QString& paketDatei, const QByteArray& schluessel);

// Checks, unpacks into a copy of programmordner and switches it into place. On success the
// package and its definitions move from Updates/ToDo to Updates in the new folder (replacing one
// of that name). A refused package moves with its definitions to Updates/Abgelehnt, beside a
// text that says why ("Pelnor_<name>.abgelehnt.txt"), so that it is neither offered at every
// close nor in the way of the packages after it, and the check may fetch a sound copy. One whose
// install failed on writing waits on, untouched, for the next close.
Installationsergebnis Installieren(const QString& programmordner, const QString& paketDatei,
                                   const QByteArray& schluessel);

// "<programmordner>.alt": the program before the last install.
QString AlterOrdner(const QString& programmordner);

}  // namespace updater
