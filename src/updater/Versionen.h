#pragma once
// The versions of an installation and of a package. The program folder lists its components in
// "komponenten.tsv" ("name<TAB>version"): the check compares the versions the definitions offer
// with it. A package names the product it belongs to and the versions it installs in its entry
// "paket.tsv", which the maker's tool writes; after a good install the starter records them in
// the new folder's list, so that the check does not offer the same update again.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace updater {

// "Pellinor2015": the product this program and its starter are, as the definitions name it.
QString Produkt();

inline const QString kKomponentenDatei = QStringLiteral("komponenten.tsv");
inline const QString kVersionsEintrag = QStringLiteral("paket.tsv");

// Versions compare part by part as numbers (15.0.2.7 is newer than 15.0.1.12); a missing part
// counts as 0. nullopt when a part is no number.
std::optional<int> VergleicheVersionen(const QString& a, const QString& b);
bool VersionGueltig(const QString& version);
// A component's name as the lists hold it: no blank, tab or line break, not empty.
bool KomponenteGueltig(const QString& name);

// The components of the installation in programmordner, by name; empty when it has no list.
QHash<QString, QString> InstallierteVersionen(const QString& programmordner);

// What a package installs.
struct PaketVersionen {
    QString produkt;
    QList<QPair<QString, QString>> komponenten;  // name, version, in the package's order
};

// The text of "paket.tsv": "produkt<TAB>…", then one "komponente<TAB>name<TAB>version" a line.
QByteArray VersionsText(const PaketVersionen& versionen);
// Reads that text; nullopt with the reason for a text that is not exactly of that form.
std::optional<PaketVersionen> LiesVersionen(const QByteArray& text, QString& fehler);

// Enters the package's versions into the list of programmordner (written whole or not at all);
// components the package does not name keep theirs.
bool VersionenEintragen(const QString& programmordner, const PaketVersionen& versionen, QString& fehler);

}  // namespace updater
