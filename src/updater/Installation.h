#pragma once
// The install of one waiting package into the program folder. Nothing from the network runs: the
// package is checked (the signature of its definitions with the built-in key, its entry under
// this program's product, its size and SHA-256) and read whole; a package of another product,
// without its versions, or older than what is installed is refused, however well signed (an old
// update played back must not take the program back). Then a fresh folder beside the program
// folder starts as a copy of it (the database, the date file, the log and the data come along),
// takes the package's files and records its versions in "komponenten.tsv", and is switched into
// place in one step. The old program stays as "<folder>.alt": an install that stops halfway
// leaves it whole, and going back is one switch.

#include <QByteArray>
#include <QString>

namespace updater {

struct Installationsergebnis {
    bool ok = false;
    QString meldung;  // for the user, when not ok
    QString grund;    // for the log
};

// Checks the package paketDatei (in Updates/ToDo beside its definitions) against schluessel.
Installationsergebnis PaketPruefen(const QString& paketDatei, const QByteArray& schluessel);

// Checks, unpacks into a copy of programmordner and switches it into place. On success the
// package and its definitions move from Updates/ToDo to Updates in the new folder (replacing one
// of that name). A package that can never go in (another product's, or older) moves to
// Updates/Abgelehnt; one that failed otherwise waits on.
Installationsergebnis Installieren(const QString& programmordner, const QString& paketDatei,
                                   const QByteArray& schluessel);

// "<programmordner>.alt": the program before the last install.
QString AlterOrdner(const QString& programmordner);

}  // namespace updater
