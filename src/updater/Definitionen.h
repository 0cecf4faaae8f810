#pragma once
// The names of an update's files and the entry of its definitions that vouches for its package.
// A package waits in Updates/ToDo as "Pelnor_<name>.tar.gz" beside the signed definitions that
// named it ("Pelnor_<name>.xml" and "Pelnor_<name>.xml.sig").

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class QDomElement;

namespace updater {

QString PaketName(const QString& name);        // "Pelnor_" + name + ".tar.gz"
QString DefinitionenName(const QString& name); // "Pelnor_" + name + ".xml"
QString SignaturName(const QString& name);     // "Pelnor_" + name + ".xml.sig"
QString AblehnungName(const QString& name);    // "Pelnor_" + name + ".abgelehnt.txt": why it was refused
// The update's name of a package file name; nullopt for a name not made by PaketName.
std::optional<QString> NameAusPaket(const QString& dateiname);
// Only letters, digits, ".", "_" and "-": a name from the network becomes a file name.
bool NameErlaubt(const QString& name);

// An element's name without its namespace prefix: the definitions are read by local names.
QString LokalerName(const QDomElement& element);

// What an update entry of the definitions says about its package.
struct PaketEintrag {
    QString name;      // the entry's element name
    QString newsid;
    QString sha256;    // hexadecimal
    qint64 groesse = -1;
    QString beschreibung;  // the attribute "beschreibung": what the update brings, shown before a manual install
    QString produkt;       // the product element the entry lies in
    QList<QPair<QString, QString>> komponenten;  // name and version of each component it offers
};

// The attributes sha256 and groesse of an update entry; nullopt when one is missing or no number.
std::optional<PaketEintrag> PaketAngaben(const QString& name, const QString& newsid, const QString& sha256,
                                         const QString& groesse);

// The first update entry (an element below a product below the document element) named name,
// with its package's size and hash; only below the product element named produkt when that is
// given. nullopt when there is none or the text is no XML.
std::optional<PaketEintrag> EintragFuerPaket(const QByteArray& definitionen, const QString& name,
                                             const QString& produkt = QString());

}  // namespace updater
