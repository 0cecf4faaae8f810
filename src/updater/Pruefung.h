#pragma once
// The checks that stand between the network and the program folder: the Ed25519 signature of
// the update definitions and the size and SHA-256 of a package. The program checks after the
// download, the starter again before it unpacks; both call these functions with the key built
// into the program. Tests pass a key of their own to the same functions.

#include <QByteArray>
#include <QString>

namespace updater {

// The maker's public key (PEM), built in from data/update/schluessel.pem. No setting, argument
// or environment variable replaces it.
QByteArray EingebauterSchluessel();

// True when signatur is a valid Ed25519 signature of daten under the PEM public key.
bool SignaturGueltig(const QByteArray& daten, const QByteArray& signatur, const QByteArray& schluesselPem);

// The Ed25519 signature of daten under the PEM private key; empty when the key is unusable. The
// maker's publishing tool signs with it; the program never holds a private key.
QByteArray Signieren(const QByteArray& daten, const QByteArray& privatPem);

// A new Ed25519 pair in PEM (the maker's publishing tool); false when the library fails.
bool SchluesselErzeugen(QByteArray& privatPem, QByteArray& oeffentlichPem);

// The SHA-256 of a file in lower-case hexadecimal; "" when it cannot be read.
QString Sha256Datei(const QString& pfad);
QString Sha256(const QByteArray& daten);

// True when the file has exactly groesse bytes and the SHA-256 sha256 (hexadecimal, either case).
bool DateiPasst(const QString& pfad, qint64 groesse, const QString& sha256);

}  // namespace updater
