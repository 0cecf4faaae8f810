/*
 * Builds an update's file names from its name and reads package entries out of the definitions
 * XML. PaketName and NameAusPaket undo each other for names NameErlaubt accepts; PaketAngaben
 * validates an entry's size and hash, and EintragFuerPaket finds the entry and adds its
 * description, product and component versions.
 */
#include "Definitionen.h"

#include <QDomDocument>
#include <QRegularExpression>

namespace updater {

namespace {
const QString kVorsilbe = QStringLiteral("Pelnor_");
const QString kPaketEndung = QStringLiteral(".tar.gz");
}  // namespace

QString PaketName(const QString& name)
{
    return kVorsilbe + name + kPaketEndung;
}

QString DefinitionenName(const QString& name)
{
    return kVorsilbe + name + QStringLiteral(".xml");
}

QString SignaturName(const QString& name)
{
    return DefinitionenName(name) + QStringLiteral(".sig");
}

QString AblehnungName(const QString& name)
{
    return kVorsilbe + name + QStringLiteral(".abgelehnt.txt");
}

QString LokalerName(const QDomElement& element)
{
    // The text after the last colon: u:Produkt gives Produkt, a name without a colon stays whole.
    return element.tagName().section(QLatin1Char(':'), -1);
}

bool NameErlaubt(const QString& name)
{
    static const QRegularExpression erlaubt(QStringLiteral("^[A-Za-z0-9._-]+$"));
    // The pattern refuses empty names and path separators; "." and ".." match it and are refused
    // here.
    return erlaubt.match(name).hasMatch() && name != QLatin1String(".") && name != QLatin1String("..");
}

std::optional<QString> NameAusPaket(const QString& dateiname)
{
    if (!dateiname.startsWith(kVorsilbe) || !dateiname.endsWith(kPaketEndung))
        return std::nullopt;
    // Pelnor_abc.tar.gz gives abc; Pelnor_.tar.gz gives the empty name, which NameErlaubt refuses.
    const QString name = dateiname.mid(kVorsilbe.size(), dateiname.size() - kVorsilbe.size() - kPaketEndung.size());
    if (!NameErlaubt(name))
        return std::nullopt;
    return name;
}

std::optional<PaketEintrag> PaketAngaben(const QString& name, const QString& newsid, const QString& sha256,
                                         const QString& groesse)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    bool zahl = false;
    const qint64 bytes = groesse.toLongLong(&zahl);
    // groesse must parse whole as a non-negative integer (12a fails), and sha256 must be exactly
    // 64 hex digits.
    if (!zahl || bytes < 0 || !hex.match(sha256).hasMatch())
        return std::nullopt;
    PaketEintrag eintrag;
    eintrag.name = name;
    eintrag.newsid = newsid;
    // Stored in lowercase whatever case the definitions use.
    eintrag.sha256 = sha256.toLower();
    eintrag.groesse = bytes;
    return eintrag;
}

std::optional<PaketEintrag> EintragFuerPaket(const QByteArray& definitionen, const QString& name,
                                             const QString& produktName)
{
    QDomDocument dokument;
    if (!dokument.setContent(definitionen))
        return std::nullopt;
    for (QDomElement produkt = dokument.documentElement().firstChildElement(); !produkt.isNull();
         produkt = produkt.nextSiblingElement()) {
        // An empty produktName searches every product.
        if (!produktName.isEmpty() && LokalerName(produkt) != produktName)
            continue;
        for (QDomElement eintrag = produkt.firstChildElement(); !eintrag.isNull();
             eintrag = eintrag.nextSiblingElement()) {
            if (LokalerName(eintrag) != name)
                continue;
            auto angaben = PaketAngaben(name, eintrag.attribute(QStringLiteral("newsid")),
                                        eintrag.attribute(QStringLiteral("sha256")),
                                        eintrag.attribute(QStringLiteral("groesse")));
            if (angaben) {
                angaben->beschreibung = eintrag.attribute(QStringLiteral("beschreibung"));
                angaben->produkt = LokalerName(produkt);
                for (QDomElement k = eintrag.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
                    angaben->komponenten.append(
                        {k.attribute(QStringLiteral("name")), k.attribute(QStringLiteral("version"))});
            }
            // The first entry of that name ends the search even when its attributes fail, so a
            // later valid entry of the same name is never reached.
            return angaben;
        }
    }
    return std::nullopt;
}

}  // namespace updater
