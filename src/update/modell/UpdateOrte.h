#pragma once
// The addresses of the maker's update server, section "Update" of the program's settings: the
// signed definitions ("Definitionen", with the signature at the same address followed by ".sig")
// and the download page ("Downloadseite"). Shipped as placeholders under ".invalid", which the
// check refuses without any traffic until the maker's addresses are set.

#include <QString>
#include <QUrl>

namespace update {

inline const QString kUpdateSection = QStringLiteral("Update");

QUrl DefinitionenAdresse();
QUrl Downloadseite();

// True for an address that names no server of ours: empty, no https, or under ".invalid".
bool IstPlatzhalter(const QUrl& url);

// "Die Adresse des Update-Servers ist nicht eingestellt."
QString AdresseFehltText();

}  // namespace update
