#pragma once
// The frame every XML file of the program shares: an element tree, written in one layout (one
// element a line, one tab per level, CR LF, an element holding only text on one line, "<X/>"
// for an element without content), and the header block INFO_DATEN of the root
// ERKLAERUNGS_UEBERMITTLUNG. Every text and attribute value is escaped, so a value can never
// break the file.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <list>
#include <utility>
#include <vector>

namespace xmlschreiber {

// Words of the portal's files, spelt as the portal spells them.
inline const QString kXmlArt = QStringLiteral("art");
inline const QString kXmlTypDatum = QStringLiteral("datum");
inline const QString kXmlTypUhrzeit = QStringLiteral("uhrzeit");
inline const QString kXmlTypBetrag = QStringLiteral("kz");
inline const QString kXmlTypJahrMonat = QStringLiteral("jahrmonat");
inline const QString kXmlTypMonat = QStringLiteral("monat");
inline const QString kXmlTypMonatTag = QStringLiteral("monattag");

// One element: either text or child elements. The children are a list, so that a reference to
// a child stays valid while its siblings are added.
struct Element {
    QString Name;
    std::vector<std::pair<QString, QString>> Attribute;
    QString Text;
    std::list<Element> Kinder;

    Element() = default;
    explicit Element(QString name, QString text = QString()) : Name(std::move(name)), Text(std::move(text)) {}

    Element& Attribut(const QString& name, const QString& wert)
    {
        Attribute.emplace_back(name, wert);
        return *this;
    }
    // A child with text and, when typ is not empty, the attribute "type".
    Element& Kind(const QString& name, const QString& text = QString(), const QString& typ = QString());
};

// The laid-out text of an element at a depth, every line ended by CR LF. A text has its CR LF
// pairs and tabs made blanks and is trimmed of blanks; what remains empty leaves "<X/>".
QString Layout(const Element& e, int ebene = 0);

// Text and attribute values with the markup characters as references. A character that XML 1.0
// does not allow is left out: the checks report it on its field, the file stays readable.
QString Maskiere(const QString& text, bool attribut = false);

// Whether the layout keeps anything of a text: not when only blanks and characters XML 1.0 does
// not allow are in it. An element of such a text would stand empty in the file.
bool HatInhalt(const QString& text);

// The document as UTF-8 bytes, with or without the declaration line.
QByteArray Utf8(const Element& wurzel, bool deklaration);
// The document in ISO-8859-1 with its declaration; a character outside it as "&#x…;".
QByteArray Latin1(const Element& wurzel);

// The clock of the header's creation date and time; tests and the tools fix it.
using Uhr = std::function<QDateTime()>;
void SetzeUhr(Uhr uhr);
QDateTime Jetzt();

struct InfoDaten {
    QString IDENTIFIKATIONSBEGRIFF;
    QString PAKET_NR = QStringLiteral("1");
    QString DATUM_ERSTELLUNG;     // yyyy-MM-dd
    QString UHRZEIT_ERSTELLUNG;   // HH:mm:ss
    QString ANZAHL_ERKLAERUNGEN = QStringLiteral("1");
    // The library leaves an empty identification out; the program's own writers write every
    // header element, empty or not.
    bool LeereIdentifikationWeglassen = false;
};

// The root with its INFO_DATEN; the caller adds its ERKLAERUNG elements.
Element Wurzel(const InfoDaten& info);

}  // namespace xmlschreiber
